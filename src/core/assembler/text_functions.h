#pragma once
// The text-producing and bit-pattern built-in functions of expressions.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

// International Morse code of each character, each followed by one blank; a blank becomes
// two blanks; characters without a code are dropped.
std::string MorseText(std::string_view Text);

// BITMAP (Inverted false) and INVBITMAP (Inverted true): one bit per pattern character,
// the first the most significant; nothing for a pattern that is not 8..64 characters in
// steps of 8 or holds a character the pattern language does not know.
std::optional<int32_t> BitmapValue(std::string_view Pattern, int32_t Colour, bool Inverted);

// The values of QUORPAGE(0..7); 0 for any other page.
int32_t PageAddress(int32_t Page);

}  // namespace quor
