#include "common/mt19937.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace quor {
namespace {

// The standard engine shares the recurrence and the tempering; only the seeding differs.
// Loading it with the state the reference seeding makes gives an independent check.
std::mt19937 StandardEngineSeededLikeTheReference(uint32_t Seed) {
  std::ostringstream State;
  uint32_t x = Seed;
  for (int i = 0; i < 624; ++i) {
    const uint32_t y = 69069u * x + 1u;
    State << ((x & 0xFFFF0000u) | (y >> 16)) << ' ';
    x = 69069u * y + 1u;
  }
  State << 624;  // the index: the whole block is used up
  std::mt19937 Engine;
  std::istringstream(State.str()) >> Engine;
  return Engine;
}

TEST(MersenneTwister, MatchesTheStandardEngineFromTheReferenceSeeding) {
  for (uint32_t Seed : {1u, 4357u, 0xDEADBEEFu}) {
    TMersenneTwister Random;
    Random.Seed(Seed);
    std::mt19937 Standard = StandardEngineSeededLikeTheReference(Seed);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(Random.Next(), Standard()) << Seed << " " << i;
  }
}

TEST(MersenneTwister, UnseededGeneratorUsesTheDefaultSeed) {
  TMersenneTwister Unseeded, Seeded;
  Seeded.Seed(TMersenneTwister::DefaultSeed);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Unseeded.Next(), Seeded.Next());
}

TEST(MersenneTwister, ReseedingRepeatsTheSequence) {
  TMersenneTwister Random;
  Random.Seed(12345);
  const uint32_t First = Random.Next(), Second = Random.Next();
  for (int i = 0; i < 2000; ++i) Random.Next();  // past a regeneration
  Random.Seed(12345);
  EXPECT_EQ(Random.Next(), First);
  EXPECT_EQ(Random.Next(), Second);
}

}  // namespace
}  // namespace quor
