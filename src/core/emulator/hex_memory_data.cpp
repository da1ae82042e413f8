/*
 * Reads bytes of the machine's memory image for a hex panel and gives each one a phosphor age from
 * its AgeStamp, the current TotalCycles and a persistence that is clamped to its allowed range.
 */
#include "emulator/hex_memory_data.h"

#include <algorithm>

namespace quor {

uint8_t PhosphorAge(uint64_t Now, uint64_t Stamp, int Persistence) {
  const int64_t Elapsed = static_cast<int64_t>(Now - Stamp);
  // One age step is Persistence x 16 cycles. At persistence 2048 a step is 32768 cycles, so 100000
  // cycles elapsed give age 3. A stamp later than now wraps to a negative Elapsed and reads as age
  // 0.
  const int64_t Age = Elapsed / (static_cast<int64_t>(Persistence) * 16);
  if (Age < 0) return 0;
  return Age >= 256 ? 255 : static_cast<uint8_t>(Age);
}

void THexMemoryData::SetPersistence(int Value) {
  PersistenceValue = std::clamp(Value, MinPhosphorPersistence, MaxPhosphorPersistence);
}

void THexMemoryData::Fetch(uint32_t Address, std::span<THexByte> Out) {
  const TMemoryImage& Memory = Machine.Memory;
  const uint64_t Now = Machine.TotalCycles;
  for (THexByte& Byte : Out) {
    const uint32_t Cell = TMemoryImage::CellIndex(Address++);
    Byte = THexByte{Memory.Value[Cell], PhosphorAge(Now, Memory.AgeStamp[Cell], PersistenceValue)};
  }
}

}  // namespace quor
