#pragma once
// MT19937 with the seeding of its 1998 reference code.
#include <array>
#include <cstdint>

namespace quor {

class TMersenneTwister {
 public:
  static constexpr int StateSize = 624;
  static constexpr uint32_t DefaultSeed = 4357;

  void Seed(uint32_t Seed);
  uint32_t Next();

 private:
  void Regenerate();

  std::array<uint32_t, StateSize> State{};
  int Index = StateSize + 1;  // never seeded
};

}  // namespace quor
