/*
 * Turns the text of a constant the scanner has delimited into its value: an integer of at most 32
 * bits, a double, a string or a packed character constant. Digit runs go through Accumulate and
 * backslash sequences through Escape; any failing part makes the whole result empty.
 */
#include "editor/scanner/scan_constants.h"

#include <cstdlib>

#include "common/text.h"

namespace quor {

namespace {

// Values build up in 64 bits and are checked against this after each digit, so going past 32 bits
// is caught before any wrap.
constexpr uint64_t Limit = 0xFFFFFFFFu;

// Empty text and any digit value at or above Radix give nothing; "1F" in radix 16 gives 1, then
// 1*16+15 = 31.
std::optional<uint32_t> Accumulate(std::string_view Digits, unsigned Radix) {
  if (Digits.empty()) return std::nullopt;
  uint64_t Value = 0;
  for (char Ch : Digits) {
    const int Digit = DigitValue(Ch);
    if (Digit >= static_cast<int>(Radix)) return std::nullopt;
    Value = Value * Radix + static_cast<unsigned>(Digit);
    if (Value > Limit) return std::nullopt;
  }
  return static_cast<uint32_t>(Value);
}

// An escape after a backslash at Text[i]; moves i past it. Nothing when it is not one.
std::optional<char> Escape(std::string_view Text, size_t& i, bool bQuotes, bool bLetters, const TCharSet& HexPrefixes) {
  if (i >= Text.size()) return std::nullopt;
  const char Ch = Text[i];
  if (Ch == '\\' || (bQuotes && (Ch == '"' || Ch == '\''))) {
    ++i;
    return Ch;
  }
  // Each letter, in either case, takes the code at its place in Codes, so "n" gives 10; without
  // bLetters only r, n, t, b and f count.
  static constexpr std::string_view Letters = "abtnfrez";
  static constexpr char Codes[] = {7, 8, 9, 10, 12, 13, 27, 0};
  const char Lower = LowerAscii(Ch);
  const size_t Letter = Letters.find(Lower);
  if (Letter != std::string_view::npos &&
      (bLetters || std::string_view("rntbf").find(Lower) != std::string_view::npos)) {
    ++i;
    return Codes[Letter];
  }
  // A hexadecimal prefix needs exactly two hex digits after it: "$41" gives 65 and moves i by
  // three.
  if (HexPrefixes[static_cast<unsigned char>(Ch)] && i + 2 < Text.size() && IsHexDigit(Text[i + 1]) &&
      IsHexDigit(Text[i + 2])) {
    const char Value = static_cast<char>(DigitValue(Text[i + 1]) * 16 + DigitValue(Text[i + 2]));
    i += 3;
    return Value;
  }
  // Three decimal digits give a value up to 255: "065" gives 65, "300" gives nothing.
  if (i + 2 < Text.size() && IsDigit(Ch) && IsDigit(Text[i + 1]) && IsDigit(Text[i + 2])) {
    const int Value = (Ch - '0') * 100 + (Text[i + 1] - '0') * 10 + (Text[i + 2] - '0');
    if (Value > 255) return std::nullopt;
    i += 3;
    return static_cast<char>(Value);
  }
  return std::nullopt;
}

}  // namespace

std::optional<uint32_t> ScanInteger(std::string_view Text, const TCharSet& HexPrefixes, char BinaryPrefix) {
  if (Text.empty()) return std::nullopt;
  if (Text.size() > 2 && Text[0] == '0' && (Text[1] == 'x' || Text[1] == 'X')) return Accumulate(Text.substr(2), 16);
  // Tried before a hex prefix; blanks and dots are skipped and X counts as 0, so the prefix
  // followed by 1.0X1 gives binary 1001 = 9.
  if (BinaryPrefix && Text[0] == BinaryPrefix) {
    uint64_t Value = 0;
    bool bAny = false;
    for (char Ch : Text.substr(1)) {
      if (Ch == ' ' || Ch == '.') continue;
      if (Ch != '0' && Ch != '1' && Ch != 'x' && Ch != 'X') return std::nullopt;
      Value = Value * 2 + (Ch == '1');
      bAny = true;
      if (Value > Limit) return std::nullopt;
    }
    if (!bAny) return std::nullopt;
    return static_cast<uint32_t>(Value);
  }
  if (HexPrefixes[static_cast<unsigned char>(Text[0])]) return Accumulate(Text.substr(1), 16);
  return Accumulate(Text, 10);
}

std::optional<double> ScanFloat(std::string_view Text) {
  // strtod needs a terminated string, hence the copy, and must consume all of it, so "1.5x" gives
  // nothing.
  const std::string Copy(Text);
  char* End = nullptr;
  const double Value = std::strtod(Copy.c_str(), &End);
  if (Copy.empty() || End != Copy.c_str() + Copy.size()) return std::nullopt;
  return Value;
}

std::optional<std::string> ScanString(std::string_view Text, bool bFormatted, const TCharSet& HexPrefixes) {
  if (Text.size() < 2) return std::nullopt;
  const std::string_view Inner = Text.substr(1, Text.size() - 2);
  if (!bFormatted) return std::string(Inner);
  std::string Value;
  for (size_t i = 0; i < Inner.size();) {
    if (Inner[i] != '\\') {
      Value += Inner[i++];
      continue;
    }
    // A backslash that starts no escape, including one at the very end, fails the whole string.
    ++i;
    const auto Ch = Escape(Inner, i, true, true, HexPrefixes);
    if (!Ch) return std::nullopt;
    Value += *Ch;
  }
  return Value;
}

std::optional<uint32_t> ScanCharacters(std::string_view Text, const TCharSet& HexPrefixes) {
  if (Text.size() < 2) return std::nullopt;
  const char Delimiter = Text.front();
  const std::string_view Inner = Text.substr(1, Text.size() - 2);
  uint64_t Value = 0;
  for (size_t i = 0; i < Inner.size();) {
    char Ch = Inner[i++];
    if (Ch == Delimiter) {
      ++i;  // a doubled delimiter stands for itself
    } else if (Ch == '\\') {
      const auto Escaped = Escape(Inner, i, false, false, HexPrefixes);
      if (!Escaped) return std::nullopt;
      Ch = *Escaped;
    }
    // Each character shifts in 8 bits, so 'ab' gives 0x6162; once the value needs more than 32
    // bits the result is empty.
    Value = Value << 8 | static_cast<uint8_t>(Ch);
    if (Value > Limit) return std::nullopt;
  }
  return static_cast<uint32_t>(Value);
}

}  // namespace quor
