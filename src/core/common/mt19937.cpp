/*
 * Generates 32-bit pseudo-random numbers. Seed fills the state words, and Next hands them out
 * tempered, calling Regenerate to refill the state after every 624 outputs. A generator that was
 * never seeded seeds itself with DefaultSeed on its first call.
 */
#include "common/mt19937.h"

namespace quor {

void TMersenneTwister::Seed(uint32_t Seed) {
  uint32_t x = Seed;
  for (auto& Word : State) {
    const uint32_t y = 69069u * x + 1u;
    Word = (x & 0xFFFF0000u) | (y >> 16);
    x = 69069u * y + 1u;
  }
  Index = StateSize;
}

void TMersenneTwister::Regenerate() {
  constexpr int Shift = 397;
  constexpr uint32_t Matrix = 0x9908B0DFu;
  for (int k = 0; k < StateSize; ++k) {
    const uint32_t y = (State[k] & 0x80000000u) | (State[(k + 1) % StateSize] & 0x7FFFFFFFu);
    State[k] = State[(k + Shift) % StateSize] ^ (y >> 1) ^ ((y & 1u) ? Matrix : 0u);
  }
  Index = 0;
}

uint32_t TMersenneTwister::Next() {
  if (Index >= StateSize) {
    // Index is above StateSize only before any Seed call, so that case seeds with DefaultSeed
    // first.
    if (Index > StateSize) Seed(DefaultSeed);
    Regenerate();
  }
  uint32_t y = State[Index++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y;
}

}  // namespace quor
