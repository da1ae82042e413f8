#pragma once
// The data provider of every hex panel of the main window: the bytes of the memory image with
// their age, how long ago (in cycles, scaled by the phosphor persistence) the emulated program
// last touched them. It reads without changing any flag or stamp.
#include <cstdint>
#include <span>

#include "emulator/hex_panel.h"
#include "emulator/machine.h"

namespace quor {

inline constexpr int MinPhosphorPersistence = 1;
inline constexpr int MaxPhosphorPersistence = 65535;
inline constexpr int DefaultPhosphorPersistence = 2048;

// (Cycles now - the cell's AgeStamp) / (Persistence x 16), 255 from 256 on; an access stamped
// after "now" (counters reset since) is new.
uint8_t PhosphorAge(uint64_t Now, uint64_t Stamp, int Persistence);

class THexMemoryData final : public THexDataProvider {
 public:
  explicit THexMemoryData(const TMachine& Machine) : Machine(Machine) {}

  // Addresses up to $FFFF read their own cell; above, cell min(address, $11000).
  void Fetch(uint32_t Address, std::span<THexByte> Out) override;

  void SetPersistence(int Value);
  int Persistence() const { return PersistenceValue; }

 private:
  const TMachine& Machine;
  int PersistenceValue = DefaultPhosphorPersistence;
};

}  // namespace quor
