#pragma once
// The character-cell console: a grid of cells, each a character with a foreground and a
// background colour, a text cursor, a small set of control codes, scrolling, and keyboard
// input that is either passed on or echoed locally. The emulator's terminal, the register
// panel and the target link's consoles are instances of it; a view draws it from Cell and
// repaints only the rows marked dirty. Pixel metrics, fonts and the caret belong to the view.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

class TConsole {
 public:
  struct TAttr {
    uint32_t Fore = 0x000000;  // $BBGGRR
    uint32_t Back = 0xFFFFFF;  // $BBGGRR
    friend bool operator==(const TAttr&, const TAttr&) = default;
  };

  struct TChar {
    uint16_t Char = ' ';
    TAttr Attr;
    friend bool operator==(const TChar&, const TChar&) = default;
  };

  // The codes a key delivers when it types nothing; the view maps its keys to these.
  enum TKey : int {
    kUp = 1,
    kDown = 2,
    kLeft = 3,
    kRight = 4,
    kPageUp = 5,
    kPageDown = 6,
    kInsert = 14,
    kDelete = 15,
    kHome = 22,
    kEnd = 23,
    kF1 = 128,
    kF2,
    kF3,
    kF4,
    kF5,
    kF6,
    kF7,
    kF8,
    kF9,
    kF10,
    kF11,
    kF12,
  };

  static constexpr int DefaultWidth = 80;
  static constexpr int DefaultHeight = 25;
  static const TAttr DefaultAttr;  // black on white

  TConsole();

  // Grid size and attribute: each clears the screen (the cursor is kept inside the grid).
  int cWidth() const { return Width; }
  int cHeight() const { return Height; }
  void SetcWidth(int NewWidth);
  void SetcHeight(int NewHeight);
  const TAttr& cAttr() const { return Attr; }
  void SetcAttr(const TAttr& NewAttr);

  int CaretX() const { return X; }
  int CaretY() const { return Y; }
  void SetCaretX(int NewX) { GotoXY(NewX, Y); }
  void SetCaretY(int NewY) { GotoXY(X, NewY); }
  void GotoXY(int NewX, int NewY);

  void Clear();
  void ClearLine(int Row);

  // Ch with the current attribute at the cursor; the cursor stays.
  void WriteAtCursor(uint16_t Ch);
  // Interprets the low 8 bits of Ch as a control code or a printable character.
  void WriteChar(int Ch);
  void Write(std::string_view S);
  // Places S from (Col, Row) with Attr, continuing on the following rows, without moving the
  // cursor or interpreting control codes; a negative Col drops that many leading characters.
  void WriteString(int Col, int Row, const TAttr& CharAttr, std::string_view S);
  // The text of a row without its trailing spaces (characters above $FF read as '?').
  std::string ReadScreenLine(int Row) const;

  void MoveCursorUp();
  void MoveCursorDown();
  void MoveCursorLeft();
  void MoveCursorRight();
  void MoveCursorCRET();
  void MoveCursorHome();
  void MoveCursorBS();
  void MoveCursorDel();
  void MoveCursorIns();
  void MoveCursorPgUp() {}
  void MoveCursorPgDn() {}

  void ScrollUp();
  void ScrollDown();
  // On row Row, moves the cells between columns A and B one place towards A and blanks B.
  void ScrollRegion(int A, int B, int Row);

  // A key typed or pressed: goes to OnKey when assigned, else to EditLine.
  void KeyPressed(int Code);
  // The console's own line editing: the key is echoed here; a carriage return passes the
  // cursor's row to OnCommand and starts an empty row below.
  void EditLine(int Code);

  // Precondition: 0 <= Col < cWidth, 0 <= Row < cHeight.
  const TChar& Cell(int Col, int Row) const;

  // Set by every change to a row's cells; rows outside the grid read false.
  bool RowDirty(int Row) const;
  void ClearDirty();

  std::function<void(int)> OnKey;
  std::function<void(const std::string&)> OnCommand;

 private:
  TChar& At(int Col, int Row) { return Cells[static_cast<size_t>(Row) * Width + Col]; }
  void Resize(int NewWidth, int NewHeight);
  void MarkRow(int Row) { Dirty[static_cast<size_t>(Row)] = 1; }
  void MarkAll();
  bool InGrid(int Col, int Row) const { return Col >= 0 && Col < Width && Row >= 0 && Row < Height; }

  int Width = 0;
  int Height = 0;
  TAttr Attr = DefaultAttr;
  int X = 0;
  int Y = 0;
  std::vector<TChar> Cells;    // row by row
  std::vector<uint8_t> Dirty;  // one flag per row
};

// Defined after the class: a nested record's member initialisers are not usable inside it.
inline constexpr TConsole::TAttr TConsole::DefaultAttr{};

}  // namespace quor
