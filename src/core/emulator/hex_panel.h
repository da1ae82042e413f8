#pragma once
// The hex panel's model: rows of an address, hexadecimal bytes and their characters, each
// byte coloured by its age (0 newest ... 255 oldest) through a fade table between the new-data
// and the data colours. It keeps the bytes last shown, so that a refresh names only the bytes
// whose value or age changed, and it moves its start address for keys, drags and the wheel.
// A view measures its character cell, tells the model how many rows fit and draws what the
// model says; everything here is in characters and rows.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quor {

// One shown byte as the data provider gives it.
struct THexByte {
  uint8_t Raw = 0;
  uint8_t Age = 0;  // 0 newest ... 255 oldest
  friend bool operator==(const THexByte&, const THexByte&) = default;
};

// Fills Out with the bytes from Address on.
class THexDataProvider {
 public:
  virtual void Fetch(uint32_t Address, std::span<THexByte> Out) = 0;

 protected:
  ~THexDataProvider() = default;
};

// The panel's own provider until a real one is attached: 0, 1, 2 ... counting from the low
// byte of Base, all new.
class TCountingHexData final : public THexDataProvider {
 public:
  void Fetch(uint32_t Address, std::span<THexByte> Out) override;
  uint32_t Base = 0;
};

struct THexColours {
  uint32_t Fore = 0;  // $BBGGRR
  uint32_t Back = 0;
  friend bool operator==(const THexColours&, const THexColours&) = default;
};

// Where a character cell of a row lies.
enum class THexArea : uint8_t { haAddress, haHex, haText, haNone };

class THexPanelModel {
 public:
  static constexpr int FadeStates = 255;

  THexPanelModel();

  // --- Layout. A change of layout invalidates the bytes last shown.
  uint32_t DataStartAddr() const { return Start; }
  void SetDataStartAddr(uint32_t Address);
  int DataBytesPerLine() const { return BytesPerLine; }
  void SetDataBytesPerLine(int Count);  // at least 1
  int AddrDigits() const { return Digits; }
  void SetAddrDigits(int Count);  // 1 to 8; anything else becomes 8
  bool bShowAddr() const { return bAddress; }
  void SetbShowAddr(bool bShow);
  bool bShowText() const { return bText; }
  void SetbShowText(bool bShow);
  int DataStride() const { return Stride; }
  void SetDataStride(int Value) { Stride = Value; }
  uint32_t AddressMask() const;

  // Rows that fit in the view (the last perhaps in part); at least 1.
  int Rows() const { return nRows; }
  void SetRows(int Count);
  int BytesShown() const { return nRows * BytesPerLine; }
  // Characters of a row: 3 per byte, plus the address and a blank, plus 1 per byte of text.
  int CharsPerRow() const;
  int HexColumn() const { return bAddress ? Digits + 1 : 0; }
  int TextColumn() const { return HexColumn() + 3 * BytesPerLine; }
  // Row Row's address (the start's, plus bytes per line for each row, masked).
  uint32_t RowAddress(int Row) const;
  // The address as the row shows it: AddrDigits upper-case hexadecimal digits.
  std::string AddressText(int Row) const;

  // --- Colours ($BBGGRR); a change of a data colour rebuilds the fade table and, like
  // every colour change, invalidates the bytes last shown.
  THexColours AddressColours() const { return AddrColours; }
  void SetAddressColours(const THexColours& Colours);
  THexColours DataColours() const { return OldColours; }
  void SetDataColours(const THexColours& Colours);
  THexColours NewDataColours() const { return NewColours; }
  void SetNewDataColours(const THexColours& Colours);
  const THexColours& FadeColours(uint8_t Age) const { return Fade[Age]; }

  // --- Contents. Refresh fetches the shown bytes; afterwards ByteChanged names the bytes
  // whose value or age differ from the last refresh (every byte when the layout, the start
  // or a colour changed since).
  void Refresh(THexDataProvider& Provider);
  const THexByte& Byte(int cByte) const { return Shown[static_cast<size_t>(cByte)]; }
  bool ByteChanged(int cByte) const { return Changed[static_cast<size_t>(cByte)] != 0; }
  bool RowChanged(int Row) const;
  bool bAllChanged() const { return bEverything; }
  // Forgets the bytes last shown: the next refresh changes every byte.
  void Invalidate() { bCacheValid = false; }

  // --- Places and navigation, in character cells of the view.
  THexArea AreaAt(int Column) const;
  // The byte under a cell: start + row x bytes per line + the column's byte in its area (the
  // row's first byte over the address).
  uint32_t AddressAt(int Column, int Row) const;
  // The console's key codes: Up, Down, Left, Right, Page Up, Page Down; false for others.
  bool NavigateKey(int Code);
  // A press records the cell and the start; a drag moves the start so that the grabbed byte
  // follows the pointer; a release ends it.
  void Press(int Column, int Row);
  bool DragTo(int Column, int Row);  // true when the start moved
  void Release() { bDragging = false; }
  // A wheel turn: the deltas add up and scroll by whole notches of 120, back for positive.
  bool Wheel(int Delta);  // true when the start moved

 private:
  void RebuildFade();
  int ColumnWidth(THexArea Area) const { return Area == THexArea::haHex ? 3 : 1; }
  int AreaColumn(THexArea Area) const;

  uint32_t Start = 0;
  int BytesPerLine = 16;
  int Digits = 4;
  bool bAddress = true;
  bool bText = true;
  int Stride = 1;
  int nRows = 1;

  THexColours AddrColours{0x000000, 0xFFFFFF};
  THexColours OldColours{0x800000, 0xC0C0C0};
  THexColours NewColours{0x0000FF, 0xC0C0C0};
  std::array<THexColours, FadeStates + 1> Fade{};

  std::vector<THexByte> Shown;
  std::vector<THexByte> Fetched;
  std::vector<uint8_t> Changed;
  bool bCacheValid = false;
  bool bEverything = true;

  bool bDragging = false;
  int PressColumn = 0;
  int PressRow = 0;
  uint32_t PressStart = 0;
  int WheelDelta = 0;
};

}  // namespace quor
