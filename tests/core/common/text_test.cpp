/*
 * Checks the text helpers: upper-case hex padded to a minimum digit count, appending hex, and
 * ASCII-only case-insensitive comparison. It also covers general float formatting and Roman
 * numerals, with their texts for zero, negatives and values too large.
 */
#include "common/text.h"

#include <gtest/gtest.h>

#include <string>

namespace quor {
namespace {

TEST(Text, HexTextIsUpperCaseWithMinimumDigits) {
  EXPECT_EQ(HexText(255, 8), "000000FF");
  // A minimum below the value's width never cuts it: 2 still gives all eight digits.
  EXPECT_EQ(HexText(0xABCDEF12u, 2), "ABCDEF12");
  EXPECT_EQ(HexText(0, 0), "0");
  EXPECT_EQ(HexText(0x1F, 10), "000000001F");  // zeros beyond the eight digits of a value
}

TEST(Text, AppendHexTextAddsToTheEnd) {
  std::string Text = "lda $";
  AppendHexText(Text, 0x9A, 4);
  // A minimum of 1 still writes all eight digits of $FFFFFFFF after the padded 009A.
  AppendHexText(Text, 0xFFFFFFFFu, 1);
  EXPECT_EQ(Text, "lda $009AFFFFFFFF");
}

TEST(Text, CompareNoCaseIgnoresAsciiCaseOnly) {
  EXPECT_EQ(CompareNoCaseAscii("Fred", "FRED"), 0);
  EXPECT_LT(CompareNoCaseAscii("abc", "ABD"), 0);
  EXPECT_GT(CompareNoCaseAscii("abcd", "ABC"), 0);
  EXPECT_NE(CompareNoCaseAscii("\xE9", "\xC9"), 0);  // Latin-1 letters are not folded
}

TEST(Text, FloatGeneralText) {
  // Fifteen-digit values stay plain while 1E15 switches to exponent form; small values stay plain
  // down to 0.00001, and 1E-6 takes the exponent.
  const std::pair<long double, const char*> Cases[] = {
      {0, "0"},
      {25, "25"},
      {2.5L, "2.5"},
      {-0.125L, "-0.125"},
      {0.1L, "0.1"},
      {1.0L / 3, "0.333333333333333"},
      {123456789012345.0L, "123456789012345"},
      {1e15L, "1E15"},
      {1.5e20L, "1.5E20"},
      {0.00001L, "0.00001"},
      {0.000001L, "1E-6"},
      {-2.25e-7L, "-2.25E-7"},
  };
  for (const auto& [Value, Text] : Cases) EXPECT_EQ(FloatGeneralText(Value), Text) << Text;
}

TEST(Text, RomanNumerals) {
  const std::pair<int32_t, const char*> Cases[] = {
      {1994, "MCMXCIV"}, {4, "IV"},   {9, "IX"},    {4000, "MMMM"},
      {1, "I"},          {0, "nihil"}, {-5, "Ego operor non agnosco"},
      {100001, "\"Romans they go houses?\""},
  };
  for (const auto& [Value, Text] : Cases) EXPECT_EQ(RomanText(Value), Text) << Value;
  // 100000 is still written, as a hundred M's, while 100001 gets the out-of-range text.
  EXPECT_EQ(RomanText(100000), std::string(100, 'M'));
}

}  // namespace
}  // namespace quor
