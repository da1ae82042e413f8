#pragma once
// The target memory image shared by the assembler, the emulator, the disassembler and the
// views: 69,888 cells ($11100), one per address $0000-$110FF; bytes planted past the top of
// the 64 KB space land in the cells from $10000 up and any address above $11000 uses cell
// $11000. Each field lives in its own array, so a loop over values or flags touches only
// that array; TMemCell is the record used where a whole cell is read, copied or shown.
#include <cstdint>
#include <vector>

namespace quor {

// The per-cell flags that execution reads and writes, packed in one byte.
enum TMemFlag : uint8_t {
  mfCode = 1 << 0,      // the byte may be executed
  mfProfile = 1 << 1,   // cycles of instructions here are profiled
  mfWritable = 1 << 2,  // the emulated program may write the byte
  mfReadable = 1 << 3,  // the byte may be read
  mfWritten = 1 << 4,   // the emulated program has written the byte
  mfRead = 1 << 5,      // the emulated program has read the byte
  mfROM = 1 << 6,       // writes by the emulated program are ignored
};

// The disassembler's per-cell marks.
enum TLabelFlag : uint8_t {
  lfReferenced = 1 << 0,  // a label is wanted at this address
  lfPlaced = 1 << 1,      // the line or equate carrying that label has been written
};

struct TMemCell {
  uint8_t Value = 0;
  int32_t SourceIndex = -1;
  int32_t Line = 0;
  uint64_t ProfileCycles = 0;
  uint64_t AgeStamp = 0;
  uint32_t ExecStamp = 0;
  bool bCode = true;
  bool bProfile = false;
  bool bWritable = true;
  bool bReadable = true;
  bool bWritten = false;
  bool bRead = false;
  uint8_t Marks = 0;  // low nibble breakpoint kind; bits 4-7 timer starts and stops
  bool bROM = false;
  bool bReferenced = false;
  bool bPlaced = false;
  uint32_t ReadStamp = 0;
  uint32_t WriteStamp = 0;

  friend bool operator==(const TMemCell&, const TMemCell&) = default;
};

class TMemoryImage {
 public:
  static constexpr uint32_t CellCount = 0x11100;
  static constexpr uint32_t LastCell = 0x11000;
  static constexpr uint8_t InitialFlags = mfCode | mfWritable | mfReadable;

  TMemoryImage();

  // The cell of an address: addresses above $11000 (and negative ones) share cell $11000.
  static constexpr uint32_t CellIndex(int64_t Address) {
    return (Address < 0 || Address > LastCell) ? LastCell : static_cast<uint32_t>(Address);
  }

  // A byte as the views show it: no flag, stamp or counter changes.
  uint8_t ViewByte(uint32_t Address) const { return Value[CellIndex(Address)]; }

  // Every cell back to its initial state.
  void Reset();
  TMemCell Cell(uint32_t Index) const;
  void SetCell(uint32_t Index, const TMemCell& Cell);

  // Sum and exclusive or of the bytes Start .. Start+Length-1 (0 when Length < 1), each
  // address taken through CellIndex.
  uint32_t SumBytes(int64_t Start, int64_t Length) const;
  uint32_t XorBytes(int64_t Start, int64_t Length) const;

  std::vector<uint8_t> Value;
  std::vector<uint8_t> Flags;  // TMemFlag bits
  std::vector<uint8_t> Marks;
  std::vector<uint8_t> LabelFlags;  // TLabelFlag bits
  std::vector<int32_t> SourceIndex;
  std::vector<int32_t> Line;
  std::vector<uint64_t> ProfileCycles;
  std::vector<uint64_t> AgeStamp;
  std::vector<uint32_t> ExecStamp;
  std::vector<uint32_t> ReadStamp;
  std::vector<uint32_t> WriteStamp;
};

}  // namespace quor
