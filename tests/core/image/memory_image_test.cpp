/*
 * Checks the memory image cell by cell. Reset returns every cell to a default TMemCell: no source
 * index, marked as code, readable and writable. SetCell and Cell carry each field of a cell record
 * unchanged. CellIndex folds every address from $11000 up, and every negative address, onto the
 * last cell $11000. SumBytes and XorBytes walk their ranges through that folding.
 */
#include "image/memory_image.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(MemoryImage, ResetGivesEveryCellItsInitialState) {
  TMemoryImage Memory;
  TMemCell Dirty;
  Dirty.Value = 7;
  Dirty.SourceIndex = 2;
  Dirty.bCode = false;
  Dirty.bROM = true;
  Dirty.Marks = 0xF;
  Dirty.bPlaced = true;
  Dirty.ProfileCycles = 99;
  Memory.SetCell(0x1234, Dirty);
  // $110FF folds onto cell $11000, so Reset must clear that cell too.
  Memory.SetCell(0x110FF, Dirty);
  Memory.Reset();
  EXPECT_EQ(Memory.Cell(0x1234), TMemCell{});
  EXPECT_EQ(Memory.Cell(0x110FF), TMemCell{});
  const TMemCell Initial = Memory.Cell(0);
  EXPECT_EQ(Initial.SourceIndex, -1);
  EXPECT_TRUE(Initial.bCode && Initial.bWritable && Initial.bReadable);
  EXPECT_FALSE(Initial.bProfile || Initial.bWritten || Initial.bRead || Initial.bROM);
}

TEST(MemoryImage, CellRecordRoundTripsEveryField) {
  TMemoryImage Memory;
  TMemCell Cell;
  Cell.Value = 0xA5;
  Cell.SourceIndex = 3;
  Cell.Line = 42;
  Cell.ProfileCycles = 1ull << 40;
  Cell.AgeStamp = 12345678901ull;
  Cell.ExecStamp = 77;
  Cell.bCode = false;
  Cell.bProfile = true;
  Cell.bWritable = false;
  Cell.bReadable = false;
  Cell.bWritten = true;
  Cell.bRead = true;
  Cell.Marks = 0x5A;
  Cell.bROM = true;
  Cell.bReferenced = true;
  Cell.bPlaced = true;
  Cell.ReadStamp = 0x1000;
  Cell.WriteStamp = 0x2000;
  Memory.SetCell(0x10, Cell);
  EXPECT_EQ(Memory.Cell(0x10), Cell);
}

TEST(MemoryImage, AddressesAboveTheLastCellShareIt) {
  EXPECT_EQ(TMemoryImage::CellIndex(0), 0u);
  EXPECT_EQ(TMemoryImage::CellIndex(0x10FFF), 0x10FFFu);
  EXPECT_EQ(TMemoryImage::CellIndex(0x11000), 0x11000u);
  EXPECT_EQ(TMemoryImage::CellIndex(0x110FF), 0x11000u);
  EXPECT_EQ(TMemoryImage::CellIndex(0x7FFFFFFF), 0x11000u);
  // A negative address folds onto the last cell as well.
  EXPECT_EQ(TMemoryImage::CellIndex(-1), 0x11000u);
}

TEST(MemoryImage, SumAndXorOverRangesOfAnySize) {
  TMemoryImage Memory;
  Memory.Value[0x10] = 1;
  Memory.Value[0x11] = 2;
  Memory.Value[0x11000] = 3;
  EXPECT_EQ(Memory.SumBytes(0x10, 2), 3u);
  EXPECT_EQ(Memory.XorBytes(0x10, 2), 3u);
  // A zero or negative length covers no bytes and yields 0.
  EXPECT_EQ(Memory.SumBytes(0x10, 0), 0u);
  EXPECT_EQ(Memory.XorBytes(0x10, -5), 0u);
  // Every address past $11000 reads the last cell; a huge range costs no time.
  EXPECT_EQ(Memory.SumBytes(0x10FFF, 4), 9u);
  // Cells $10 and $11 give 3. Cell $11000 is counted once for each of the 0x7FFFFFFF - 0x11000
  // addresses from $11000 up, and the sum is kept to 32 bits.
  EXPECT_EQ(Memory.SumBytes(0, 0x7FFFFFFF), static_cast<uint32_t>(3 + 3ull * (0x7FFFFFFFull - 0x11000)));
  // XOR of the last cell an even number of times cancels to 0, while an odd number gives 3.
  EXPECT_EQ(Memory.XorBytes(0x11000, 2), 0u);
  EXPECT_EQ(Memory.XorBytes(0x11000, 3), 3u);
  // Addresses -2 and -1 both fold onto $11000 (3 each), and address 0 adds 0.
  EXPECT_EQ(Memory.SumBytes(-2, 3), 6u + 0u);  // two negative addresses, then address 0
}

}  // namespace
}  // namespace quor
