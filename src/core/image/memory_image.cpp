#include "image/memory_image.h"

#include <algorithm>
#include <cstring>

namespace quor {

TMemoryImage::TMemoryImage()
    : Value(CellCount),
      Flags(CellCount, InitialFlags),
      Marks(CellCount),
      LabelFlags(CellCount),
      SourceIndex(CellCount, -1),
      Line(CellCount),
      ProfileCycles(CellCount),
      AgeStamp(CellCount),
      ExecStamp(CellCount),
      ReadStamp(CellCount),
      WriteStamp(CellCount) {}

namespace {
// Every reset value is one byte repeated (0, $FF for -1, the flag byte), so one memset per
// array: a single call even in unoptimised, instrumented builds, where an element loop costs
// most of an assembly of a short source.
template <typename T>
void FillBytes(std::vector<T>& Cells, uint8_t Byte) {
  std::memset(Cells.data(), Byte, Cells.size() * sizeof(T));
}
}  // namespace

void TMemoryImage::Reset() {
  FillBytes(Value, 0);
  FillBytes(Flags, InitialFlags);
  FillBytes(Marks, 0);
  FillBytes(LabelFlags, 0);
  FillBytes(SourceIndex, 0xFF);  // -1: no source
  FillBytes(Line, 0);
  FillBytes(ProfileCycles, 0);
  FillBytes(AgeStamp, 0);
  FillBytes(ExecStamp, 0);
  FillBytes(ReadStamp, 0);
  FillBytes(WriteStamp, 0);
}

TMemCell TMemoryImage::Cell(uint32_t Index) const {
  const uint8_t f = Flags[Index];
  TMemCell c;
  c.Value = Value[Index];
  c.SourceIndex = SourceIndex[Index];
  c.Line = Line[Index];
  c.ProfileCycles = ProfileCycles[Index];
  c.AgeStamp = AgeStamp[Index];
  c.ExecStamp = ExecStamp[Index];
  c.bCode = f & mfCode;
  c.bProfile = f & mfProfile;
  c.bWritable = f & mfWritable;
  c.bReadable = f & mfReadable;
  c.bWritten = f & mfWritten;
  c.bRead = f & mfRead;
  c.Marks = Marks[Index];
  c.bROM = f & mfROM;
  c.bReferenced = LabelFlags[Index] & lfReferenced;
  c.bPlaced = LabelFlags[Index] & lfPlaced;
  c.ReadStamp = ReadStamp[Index];
  c.WriteStamp = WriteStamp[Index];
  return c;
}

void TMemoryImage::SetCell(uint32_t Index, const TMemCell& c) {
  Value[Index] = c.Value;
  SourceIndex[Index] = c.SourceIndex;
  Line[Index] = c.Line;
  ProfileCycles[Index] = c.ProfileCycles;
  AgeStamp[Index] = c.AgeStamp;
  ExecStamp[Index] = c.ExecStamp;
  Flags[Index] = static_cast<uint8_t>((c.bCode ? mfCode : 0) | (c.bProfile ? mfProfile : 0) |
                                      (c.bWritable ? mfWritable : 0) | (c.bReadable ? mfReadable : 0) |
                                      (c.bWritten ? mfWritten : 0) | (c.bRead ? mfRead : 0) | (c.bROM ? mfROM : 0));
  Marks[Index] = c.Marks;
  LabelFlags[Index] = static_cast<uint8_t>((c.bReferenced ? lfReferenced : 0) | (c.bPlaced ? lfPlaced : 0));
  ReadStamp[Index] = c.ReadStamp;
  WriteStamp[Index] = c.WriteStamp;
}

namespace {

// Splits Start .. Start+Length-1 into the addresses that have cells of their own and the
// count of those that all fall on the last cell, so huge ranges cost no time.
struct TRangeSplit {
  int64_t First = 0, Last = -1;  // addresses with cells of their own
  uint64_t OnLastCell = 0;       // addresses mapped to cell $11000
};

TRangeSplit SplitRange(int64_t Start, int64_t Length) {
  TRangeSplit Split;
  if (Length < 1) return Split;
  const int64_t End = Start + Length - 1;
  const int64_t Limit = TMemoryImage::LastCell;
  Split.First = std::max<int64_t>(Start, 0);
  Split.Last = std::min<int64_t>(End, Limit - 1);
  const int64_t Inside = Split.Last >= Split.First ? Split.Last - Split.First + 1 : 0;
  Split.OnLastCell = static_cast<uint64_t>(Length - Inside);
  return Split;
}

}  // namespace

uint32_t TMemoryImage::SumBytes(int64_t Start, int64_t Length) const {
  const TRangeSplit Split = SplitRange(Start, Length);
  uint32_t Sum = 0;
  for (int64_t a = Split.First; a <= Split.Last; ++a) Sum += Value[a];
  return Sum + static_cast<uint32_t>(Split.OnLastCell * Value[LastCell]);
}

uint32_t TMemoryImage::XorBytes(int64_t Start, int64_t Length) const {
  const TRangeSplit Split = SplitRange(Start, Length);
  uint32_t Xor = 0;
  for (int64_t a = Split.First; a <= Split.Last; ++a) Xor ^= Value[a];
  return (Split.OnLastCell & 1) ? Xor ^ Value[LastCell] : Xor;
}

}  // namespace quor
