/*
 * Keeps the console's cells row by row in Cells with one dirty flag per row, and every change to
 * cells marks its rows so a view can repaint only those. The cursor X, Y stays inside the grid:
 * GotoXY clamps it, and the cursor moves wrap to the next or previous row, scrolling the whole
 * grid at the bottom or top. WriteChar is where control codes are interpreted. KeyPressed hands
 * keys to OnKey or to EditLine, which echoes them through WriteChar.
 */
#include "emulator/console.h"

#include <algorithm>
#include <cassert>

namespace quor {

namespace {

constexpr uint16_t Space = ' ';
constexpr int CarriageReturn = 13;

}  // namespace

TConsole::TConsole() { Resize(DefaultWidth, DefaultHeight); }

void TConsole::Resize(int NewWidth, int NewHeight) {
  // At least one cell each way keeps Width - 1 and Height - 1 valid clamp bounds and keeps Width
  // safe as a divisor.
  Width = std::max(1, NewWidth);
  Height = std::max(1, NewHeight);
  Cells.assign(static_cast<size_t>(Width) * Height, TChar{Space, Attr});
  Dirty.assign(static_cast<size_t>(Height), 1);
  // A smaller grid must not leave the cursor on a cell that no longer exists.
  GotoXY(X, Y);
}

void TConsole::SetcWidth(int NewWidth) { Resize(NewWidth, Height); }

void TConsole::SetcHeight(int NewHeight) { Resize(Width, NewHeight); }

void TConsole::SetcAttr(const TAttr& NewAttr) {
  Attr = NewAttr;
  Clear();
}

void TConsole::GotoXY(int NewX, int NewY) {
  X = std::clamp(NewX, 0, Width - 1);
  Y = std::clamp(NewY, 0, Height - 1);
}

void TConsole::MarkAll() { std::fill(Dirty.begin(), Dirty.end(), 1); }

void TConsole::Clear() {
  std::fill(Cells.begin(), Cells.end(), TChar{Space, Attr});
  MarkAll();
}

void TConsole::ClearLine(int Row) {
  if (Row < 0 || Row >= Height) return;
  std::fill_n(&At(0, Row), Width, TChar{Space, Attr});
  MarkRow(Row);
}

void TConsole::WriteAtCursor(uint16_t Ch) {
  if (!InGrid(X, Y)) return;
  At(X, Y) = TChar{Ch, Attr};
  MarkRow(Y);
}

void TConsole::WriteChar(int Ch) {
  // Only the low byte counts, so 0x141 acts as 'A'.
  const int Code = Ch & 0xFF;
  switch (Code) {
    case 1: MoveCursorUp(); break;
    case 2: MoveCursorDown(); break;
    case 3: MoveCursorLeft(); break;
    case 4: MoveCursorRight(); break;
    // With A right of B, the cells from the cursor on move one place right, which inserts a blank
    // at the cursor.
    case 5: ScrollRegion(Width - 1, X, Y); break;  // the row's last cell is pushed out
    case 8: MoveCursorBS(); break;
    case 10: MoveCursorDown(); break;
    case 12:
    case 128:
      Clear();
      MoveCursorHome();
      break;
    case 13: MoveCursorCRET(); break;
    case 15:
    case 22: MoveCursorDel(); break;
    case 23: {
      int End = Width;
      while (End > 0 && At(End - 1, Y).Char == Space) --End;
      GotoXY(End, Y);  // a full row leaves the cursor on its last column
      break;
    }
    case 27:
      ClearLine(Y);
      MoveCursorCRET();
      break;
    default:
      // Codes below 32 or above 127 that have no case of their own are dropped.
      if (Code >= 32 && Code <= 127) {
        WriteAtCursor(static_cast<uint16_t>(Code));
        MoveCursorRight();
      }
      break;
  }
}

void TConsole::Write(std::string_view S) {
  for (const char c : S) WriteChar(static_cast<unsigned char>(c));
}

void TConsole::WriteString(int Col, int Row, const TAttr& CharAttr, std::string_view S) {
  if (Row < 0 || Row >= Height) return;
  if (Col < 0) {
    const size_t Dropped = static_cast<size_t>(-static_cast<int64_t>(Col));
    if (Dropped >= S.size()) return;
    S.remove_prefix(Dropped);
    Col = 0;
  }
  // A column past the row's end continues on the following rows.
  const int64_t RowsSkipped = Col / Width;
  if (RowsSkipped >= Height - Row) return;
  Row += static_cast<int>(RowsSkipped);
  Col %= Width;
  for (const char c : S) {
    // Text that runs past the bottom row is dropped; nothing scrolls.
    if (Row >= Height) break;
    At(Col, Row) = TChar{static_cast<unsigned char>(c), CharAttr};
    MarkRow(Row);
    if (++Col == Width) {
      Col = 0;
      ++Row;
    }
  }
}

std::string TConsole::ReadScreenLine(int Row) const {
  if (Row < 0 || Row >= Height) return {};
  std::string Text;
  Text.reserve(static_cast<size_t>(Width));
  for (int Col = 0; Col < Width; ++Col) {
    const uint16_t Ch = Cell(Col, Row).Char;
    Text.push_back(static_cast<char>(Ch > 0xFF ? '?' : Ch));
  }
  Text.erase(Text.find_last_not_of(' ') + 1);  // npos + 1 clears a blank row
  return Text;
}

void TConsole::MoveCursorUp() {
  if (Y > 0)
    --Y;
  else
    ScrollDown();
}

void TConsole::MoveCursorDown() {
  if (Y < Height - 1)
    ++Y;
  else
    ScrollUp();
}

void TConsole::MoveCursorLeft() {
  if (X > 0) {
    --X;
    return;
  }
  // From column 0 the cursor wraps to the end of the row above, and on the top row MoveCursorUp
  // scrolls the grid down.
  X = Width - 1;
  MoveCursorUp();
}

void TConsole::MoveCursorRight() {
  if (X < Width - 1) {
    ++X;
    return;
  }
  X = 0;
  MoveCursorDown();
}

void TConsole::MoveCursorCRET() { X = 0; }

void TConsole::MoveCursorHome() { GotoXY(0, 0); }

void TConsole::MoveCursorBS() {
  MoveCursorLeft();
  // The cursor stays on the cell it blanked.
  WriteAtCursor(Space);
}

void TConsole::MoveCursorDel() { ScrollRegion(X, Width - 1, Y); }

void TConsole::MoveCursorIns() { MoveCursorHome(); }

void TConsole::ScrollUp() {
  // Every row moves, so all of them are marked before the bottom row is blanked.
  std::move(Cells.begin() + Width, Cells.end(), Cells.begin());
  MarkAll();
  ClearLine(Height - 1);
}

void TConsole::ScrollDown() {
  std::move_backward(Cells.begin(), Cells.end() - Width, Cells.end());
  MarkAll();
  ClearLine(0);
}

void TConsole::ScrollRegion(int A, int B, int Row) {
  Row = std::clamp(Row, 0, Height - 1);
  A = std::clamp(A, 0, Width - 1);
  B = std::clamp(B, 0, Width - 1);
  if (A == B) return;
  TChar* Line = &At(0, Row);
  // A < B shifts cells A+1 to B left onto A to B-1; A > B shifts B to A-1 right onto B+1 to A;
  // equal ends return before anything is blanked.
  if (A < B)
    std::move(Line + A + 1, Line + B + 1, Line + A);
  else
    std::move_backward(Line + B, Line + A, Line + A + 1);
  Line[B] = TChar{Space, Attr};
  MarkRow(Row);
}

void TConsole::KeyPressed(int Code) {
  if (OnKey) {
    OnKey(Code);
    return;
  }
  EditLine(Code);
}

void TConsole::EditLine(int Code) {
  WriteChar(Code);
  if (Code != CarriageReturn) return;
  // The row is read before moving down: at the bottom the move scrolls it up one row.
  const std::string Command = ReadScreenLine(Y);
  MoveCursorDown();
  // The cursor's new row is blanked so the next command starts empty even when the move did not
  // scroll.
  ClearLine(Y);
  if (OnCommand) OnCommand(Command);
}

const TConsole::TChar& TConsole::Cell(int Col, int Row) const {
  // The assert checks only in builds without NDEBUG.
  assert(InGrid(Col, Row));
  return Cells[static_cast<size_t>(Row) * Width + Col];
}

bool TConsole::RowDirty(int Row) const { return Row >= 0 && Row < Height && Dirty[static_cast<size_t>(Row)]; }

void TConsole::ClearDirty() { std::fill(Dirty.begin(), Dirty.end(), 0); }

}  // namespace quor
