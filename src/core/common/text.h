#pragma once
// Small helpers for the system's 8-bit text.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor {

constexpr char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
constexpr char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
// Value of 0-9 and A-Z (either case) as a digit 0-35, or 36 for anything else.
constexpr int DigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  const char u = UpperAscii(c);
  return (u >= 'A' && u <= 'Z') ? u - 'A' + 10 : 36;
}

// Character classes of source text, one table look-up each.
enum TCharClass : uint8_t {
  ccDigit = 1 << 0,
  ccHexDigit = 1 << 1,
  ccLetter = 1 << 2,
  ccIdentifierStart = 1 << 3,  // letters and "_"
  ccIdentifierPart = 1 << 4,   // letters, digits, "_", "$" and "%"
  ccBlank = 1 << 5,            // space and tab
};

constexpr std::array<uint8_t, 256> MakeCharClasses() {
  std::array<uint8_t, 256> Classes{};
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    uint8_t k = 0;
    if (IsDigit(ch)) k |= ccDigit | ccHexDigit | ccIdentifierPart;
    if (IsHexDigit(ch)) k |= ccHexDigit;
    if (IsLetter(ch)) k |= ccLetter | ccIdentifierStart | ccIdentifierPart;
    if (ch == '_') k |= ccIdentifierStart | ccIdentifierPart;
    if (ch == '$' || ch == '%') k |= ccIdentifierPart;
    if (ch == ' ' || ch == '\t') k |= ccBlank;
    Classes[c] = k;
  }
  return Classes;
}

inline constexpr std::array<uint8_t, 256> CharClasses = MakeCharClasses();

constexpr bool HasClass(char c, TCharClass Class) {
  return (CharClasses[static_cast<unsigned char>(c)] & Class) != 0;
}

// Calls Action for each line of Text: lines end at LF, and a CR before it is dropped.
template <typename TLineAction>
void ForEachLine(std::string_view Text, TLineAction&& Action) {
  size_t Start = 0;
  while (Start < Text.size()) {
    size_t End = Text.find('\n', Start);
    if (End == std::string_view::npos) End = Text.size();
    std::string_view Line = Text.substr(Start, End - Start);
    if (!Line.empty() && Line.back() == '\r') Line.remove_suffix(1);
    Action(Line);
    Start = End + 1;
  }
}

std::string UpperCaseAscii(std::string_view Text);
std::string LowerCaseAscii(std::string_view Text);
// <0, 0, >0 like strcmp, with ASCII letters compared without case.
int CompareNoCaseAscii(std::string_view a, std::string_view b);

// Upper-case hexadecimal with at least MinDigits digits.
std::string HexText(uint32_t Value, int MinDigits);
// The same digits added to the end of Text (no text of their own is built).
void AppendHexText(std::string& Text, uint32_t Value, int MinDigits);
// Right-aligned in Width columns (padded with blanks on the left).
std::string PadLeft(std::string_view Text, size_t Width);

// Decimal text in the general format: up to 15 significant digits, fixed notation while
// the value has at most 15 integer digits and is at least 0.00001 in size, otherwise
// scientific notation such as 1.5E20 or 1E-7.
std::string FloatGeneralText(long double Value);

// Roman numeral of 1..100000 (M repeated for thousands); "nihil" for 0, the protest texts
// for negative numbers and numbers above 100000.
std::string RomanText(int32_t Value);

}  // namespace quor
