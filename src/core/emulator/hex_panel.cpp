/*
 * Keeps the state of one hex panel: start address, bytes per line, rows, address digits, which
 * columns are shown, and a colour fade indexed by age. Refresh pulls bytes from a data provider
 * into a spare buffer, marks which bytes differ from those shown, then swaps the two buffers.
 * Setters that change layout or colours clear bCacheValid, so the next Refresh marks every byte
 * changed. Keys, drag and wheel input all move the panel by changing the start address.
 */
#include "emulator/hex_panel.h"

#include <algorithm>

#include "common/text.h"
#include "emulator/console.h"

namespace quor {

void TCountingHexData::Fetch(uint32_t Address, std::span<THexByte> Out) {
  (void)Address;
  // Address is ignored. Bytes count up from the low byte of Base and wrap past 255, so Base $1FE
  // gives FE, FF, 00, and so on.
  uint8_t Value = static_cast<uint8_t>(Base);
  for (THexByte& Byte : Out) Byte = THexByte{Value++, 0};
}

// Builds the fade table from the default colours and sizes the buffers for one row, so the model
// is usable before any setter runs.
THexPanelModel::THexPanelModel() {
  RebuildFade();
  SetRows(1);
}

void THexPanelModel::SetDataStartAddr(uint32_t Address) {
  Start = Address;
  bCacheValid = false;
}

void THexPanelModel::SetDataBytesPerLine(int Count) {
  // A count below 1 becomes 1. SetRows is called again because the buffer size depends on the
  // bytes per line.
  BytesPerLine = std::max(Count, 1);
  bCacheValid = false;
  SetRows(nRows);
}

void THexPanelModel::SetAddrDigits(int Count) {
  // Any count outside 1..8 falls back to 8 digits.
  Digits = (Count >= 1 && Count <= 8) ? Count : 8;
  bCacheValid = false;
}

void THexPanelModel::SetbShowAddr(bool bShow) {
  bAddress = bShow;
  bCacheValid = false;
}

void THexPanelModel::SetbShowText(bool bShow) {
  bText = bShow;
  bCacheValid = false;
}

uint32_t THexPanelModel::AddressMask() const {
  // Four digits give $FFFF. Eight digits take the full mask directly, because 1u << 32 is
  // undefined for a 32-bit value.
  return Digits >= 8 ? 0xFFFFFFFFu : (1u << (4 * Digits)) - 1u;
}

void THexPanelModel::SetRows(int Count) {
  nRows = std::max(Count, 1);
  const size_t Bytes = static_cast<size_t>(BytesShown());
  // Buffers are reallocated only when their size changes. Every byte is then marked changed, and
  // the cache is dropped.
  if (Shown.size() != Bytes) {
    Shown.assign(Bytes, THexByte{});
    Fetched.assign(Bytes, THexByte{});
    Changed.assign(Bytes, 1);
    bCacheValid = false;
  }
}

int THexPanelModel::CharsPerRow() const {
  // Each byte takes three hex characters. The address adds Digits plus a separator, and the text
  // column adds one character per byte. With 16 bytes, 4 digits and both columns shown, that is 48
  // + 5 + 16 = 69.
  return 3 * BytesPerLine + (bAddress ? Digits + 1 : 0) + (bText ? BytesPerLine : 0);
}

uint32_t THexPanelModel::RowAddress(int Row) const {
  // The row address wraps within the digit mask. With 4 digits, Start $FFF8 and 16 bytes per line,
  // row 1 is $0008.
  return (Start + static_cast<uint32_t>(Row) * static_cast<uint32_t>(BytesPerLine)) & AddressMask();
}

std::string THexPanelModel::AddressText(int Row) const {
  const std::string Text = HexText(RowAddress(Row), Digits);
  // Keeps the rightmost Digits characters of the text.
  return Text.substr(Text.size() - static_cast<size_t>(Digits));
}

void THexPanelModel::SetAddressColours(const THexColours& Colours) {
  AddrColours = Colours;
  bCacheValid = false;
}

void THexPanelModel::SetDataColours(const THexColours& Colours) {
  OldColours = Colours;
  RebuildFade();
}

void THexPanelModel::SetNewDataColours(const THexColours& Colours) {
  NewColours = Colours;
  RebuildFade();
}

void THexPanelModel::RebuildFade() {
  // Each channel moves linearly from the new colour (age 0) to the old (age 255). 255 is
  // odd, so a quotient never ends in exactly one half: rounding to nearest is exact.
  auto Blend = [](uint32_t New, uint32_t Old, int Age) {
    uint32_t Result = 0;
    // Only the three low bytes are blended, so the top byte of the result stays 0. With FadeStates
    // 255, From 0, To 100 and Age 128, the channel is (25600 + 255) / 510 = 50.
    for (int Shift = 0; Shift < 24; Shift += 8) {
      const int64_t From = New >> Shift & 0xFF;
      const int64_t To = Old >> Shift & 0xFF;
      const int64_t Scaled = From * FadeStates + (To - From) * Age;
      Result |= static_cast<uint32_t>((2 * Scaled + FadeStates) / (2 * FadeStates)) << Shift;
    }
    return Result;
  };
  // The fade has FadeStates + 1 entries, one for each age from 0 to FadeStates inclusive.
  for (int Age = 0; Age <= FadeStates; ++Age) {
    Fade[static_cast<size_t>(Age)] = {Blend(NewColours.Fore, OldColours.Fore, Age),
                                      Blend(NewColours.Back, OldColours.Back, Age)};
  }
  bCacheValid = false;
}

void THexPanelModel::Refresh(THexDataProvider& Provider) {
  // Fetched and Shown always have the same size, because SetRows resizes both together. After the
  // swap, Shown holds the newest bytes and the old ones are overwritten on the next call.
  Provider.Fetch(Start, Fetched);
  bEverything = !bCacheValid;
  for (size_t c = 0; c < Fetched.size(); ++c) {
    Changed[c] = bEverything || Fetched[c] != Shown[c];
  }
  Shown.swap(Fetched);
  bCacheValid = true;
}

bool THexPanelModel::RowChanged(int Row) const {
  // Row must lie within the current rows, because Changed holds one flag per byte shown.
  const auto First = Changed.begin() + static_cast<ptrdiff_t>(Row) * BytesPerLine;
  return std::any_of(First, First + BytesPerLine, [](uint8_t bChanged) { return bChanged != 0; });
}

THexArea THexPanelModel::AreaAt(int Column) const {
  if (Column < 0) return THexArea::haNone;
  if (bAddress && Column < HexColumn()) return THexArea::haAddress;
  if (Column < TextColumn()) return THexArea::haHex;
  if (bText && Column < TextColumn() + BytesPerLine) return THexArea::haText;
  return THexArea::haNone;
}

int THexPanelModel::AreaColumn(THexArea Area) const {
  switch (Area) {
    case THexArea::haHex: return HexColumn();
    case THexArea::haText: return TextColumn();
    default: return 0;
  }
}

// A column outside the hex and text areas maps to the first byte of its row. Inside either area,
// the column offset is divided by that area's column width.
uint32_t THexPanelModel::AddressAt(int Column, int Row) const {
  const uint32_t RowStart = Start + static_cast<uint32_t>(Row * BytesPerLine);
  const THexArea Area = AreaAt(Column);
  if (Area != THexArea::haHex && Area != THexArea::haText) return RowStart;
  return RowStart + static_cast<uint32_t>((Column - AreaColumn(Area)) / ColumnWidth(Area));
}

// Up and Down move one line, Left and Right one byte, and the page keys eight lines. Unsigned
// arithmetic wraps, so Left at 0 gives $FFFFFFFF, which shows as FFFF with 4 digits.
bool THexPanelModel::NavigateKey(int Code) {
  const uint32_t Line = static_cast<uint32_t>(BytesPerLine);
  switch (Code) {
    case TConsole::kUp: SetDataStartAddr(Start - Line); return true;
    case TConsole::kDown: SetDataStartAddr(Start + Line); return true;
    case TConsole::kLeft: SetDataStartAddr(Start - 1); return true;
    case TConsole::kRight: SetDataStartAddr(Start + 1); return true;
    case TConsole::kPageUp: SetDataStartAddr(Start - 8 * Line); return true;
    case TConsole::kPageDown: SetDataStartAddr(Start + 8 * Line); return true;
    default: return false;
  }
}

// The press position and start address are saved, so DragTo measures each move from the press
// rather than step by step.
void THexPanelModel::Press(int Column, int Row) {
  bDragging = true;
  PressColumn = Column;
  PressRow = Row;
  PressStart = Start;
}

bool THexPanelModel::DragTo(int Column, int Row) {
  if (!bDragging) return false;
  const THexArea Area = AreaAt(PressColumn);
  const int Width = ColumnWidth(Area);
  // Dragging down or right moves the start back. With 16 bytes per line, dragging down two rows
  // gives -32. The column distance is divided by the width of the area that was pressed.
  const int64_t Moved = static_cast<int64_t>(PressRow - Row) * BytesPerLine + (PressColumn - Column) / Width;
  const uint32_t NewStart = PressStart + static_cast<uint32_t>(Moved);
  if (NewStart == Start) return false;
  SetDataStartAddr(NewStart);
  return true;
}

bool THexPanelModel::Wheel(int Delta) {
  WheelDelta += Delta;
  // Each -120 of accumulated delta moves forward one line, and the remainder is kept so that small
  // deltas add up. A delta of -300 moves two lines and leaves -60.
  const int Notches = WheelDelta / -120;
  WheelDelta %= 120;
  if (Notches == 0) return false;
  SetDataStartAddr(Start + static_cast<uint32_t>(Notches * BytesPerLine));
  return true;
}

}  // namespace quor
