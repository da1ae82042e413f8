#pragma once
// The values of the constants the syntax scanner finds: integers (decimal, "0x" and prefixed
// hexadecimal, binary with X digits and skipped blanks and dots), floating-point numbers,
// strings and character constants, each with its escapes. A constant that does not parse
// is shown as an error.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/document/char_classes.h"

namespace quor {

// Decimal, "0x"/"0X" hexadecimal, a hexadecimal prefix and digits, or a binary prefix and
// binary digits; nothing when the text is not one or its value needs more than 32 bits.
std::optional<uint32_t> ScanInteger(std::string_view Text, const TCharSet& HexPrefixes, char BinaryPrefix);
std::optional<double> ScanFloat(std::string_view Text);
// A string constant with its delimiters; escapes only when bFormatted.
std::optional<std::string> ScanString(std::string_view Text, bool bFormatted, const TCharSet& HexPrefixes);
// A character constant with its delimiters: 8 bits per character, escapes always.
std::optional<uint32_t> ScanCharacters(std::string_view Text, const TCharSet& HexPrefixes);

}  // namespace quor
