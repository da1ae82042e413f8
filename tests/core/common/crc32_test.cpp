/*
 * Checks Crc32 against the standard check value for "123456789", and NameHash against a
 * bit-at-a-time reference. That reference starts from the complemented text length and skips the
 * final complement. The two-part NameHash must hash like the joined text.
 */
#include "common/crc32.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

// A bit-at-a-time reference of the name hash, written from its definition.
uint32_t ReferenceNameHash(std::string_view Text) {
  // For an empty text the loop never runs, so the result is ~0 = $FFFFFFFF; $EDB88320 is the
  // reflected CRC-32 polynomial.
  uint32_t r = ~static_cast<uint32_t>(Text.size());
  for (unsigned char c : Text) {
    r ^= c;
    for (int Bit = 0; Bit < 8; ++Bit) r = (r & 1) ? (r >> 1) ^ 0xEDB88320u : r >> 1;
  }
  return r;
}

TEST(Crc32, StandardCheckValue) { EXPECT_EQ(Crc32("123456789"), 0xCBF43926u); }

TEST(Crc32, NameHashStartsFromTheComplementedLengthWithoutFinalComplement) {
  for (std::string_view Text : {"", "A", "lda", "QUORSYNTAXHIGHLIGHT", "proc.label"}) {
    EXPECT_EQ(NameHash(Text), ReferenceNameHash(Text)) << Text;
  }
  EXPECT_EQ(NameHash(""), 0xFFFFFFFFu);
}

TEST(Crc32, TwoPartNameHashEqualsHashOfJoinedText) {
  EXPECT_EQ(NameHash("outer.", "inner"), NameHash("outer.inner"));
  EXPECT_EQ(NameHash("", "x"), NameHash("x"));
}

}  // namespace
}  // namespace quor
