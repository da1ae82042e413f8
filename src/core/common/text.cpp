/*
 * Provides ASCII-only case conversion and comparison, hexadecimal and padded text, the general
 * float format and Roman numerals. Bytes outside A-Z and a-z pass through every case helper
 * unchanged.
 */
#include "common/text.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace quor {

std::string UpperCaseAscii(std::string_view Text) {
  std::string Result(Text);
  for (char& c : Result) c = UpperAscii(c);
  return Result;
}

std::string LowerCaseAscii(std::string_view Text) {
  std::string Result(Text);
  for (char& c : Result) c = LowerAscii(c);
  return Result;
}

int CompareNoCaseAscii(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    // Bytes are compared unsigned after upper-casing, so "_" (0x5F) sorts after every letter and
    // bytes from 0x80 up sort after all ASCII.
    const auto ca = static_cast<unsigned char>(UpperAscii(a[i]));
    const auto cb = static_cast<unsigned char>(UpperAscii(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  // A proper prefix sorts first: "AB" comes before "abc".
  return a.size() < b.size() ? -1 : 1;
}

std::string HexText(uint32_t Value, int MinDigits) {
  std::string Result;
  AppendHexText(Result, Value, MinDigits);
  return Result;
}

void AppendHexText(std::string& Text, uint32_t Value, int MinDigits) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  char Buffer[8];
  int nDigits = 0;
  do {
    // Digits fill Buffer from its end, lowest digit first, and eight slots hold any uint32_t; the
    // do-loop always produces at least one digit, so 0 gives "0".
    Buffer[7 - nDigits++] = Digits[Value & 15];
    Value >>= 4;
  } while (Value != 0);
  // For example, 0x1F with MinDigits 4 gives "001F"; a MinDigits at or below the digit count adds
  // no zeros.
  if (nDigits < MinDigits) Text.append(static_cast<size_t>(MinDigits - nDigits), '0');
  Text.append(Buffer + 8 - nDigits, static_cast<size_t>(nDigits));
}

std::string PadLeft(std::string_view Text, size_t Width) {
  std::string Result;
  // Text wider than Width is kept whole rather than cut.
  if (Text.size() < Width) Result.assign(Width - Text.size(), ' ');
  Result += Text;
  return Result;
}

namespace {

// Drops trailing zeros of a fraction (and a trailing point).
void TrimFraction(std::string& Digits) {
  // Only fractions are trimmed, so a whole number such as "100" keeps its zeros.
  if (Digits.find('.') == std::string::npos) return;
  while (!Digits.empty() && Digits.back() == '0') Digits.pop_back();
  if (!Digits.empty() && Digits.back() == '.') Digits.pop_back();
}

}  // namespace

std::string FloatGeneralText(long double Value) {
  constexpr int Precision = 15;
  if (std::isnan(Value)) return "NAN";
  if (std::isinf(Value)) return Value < 0 ? "-INF" : "INF";
  if (Value == 0) return "0";

  // Round to 15 significant digits first: that decides the decimal exponent.
  char Buffer[64];
  // %.14Le rounds to 15 significant digits; for example, 123456.789 gives 1.23456789000000e+05.
  std::snprintf(Buffer, sizeof Buffer, "%.*Le", Precision - 1, Value);
  std::string Scientific = Buffer;  // d.dddddddddddddde[+-]x
  const size_t ePos = Scientific.find('e');
  // The exponent is read from the rounded value: 999999999999999.9 rounds to 1.00000000000000e+15,
  // so its exponent is 15 and it is written in scientific form as 1E15.
  const int Exponent = std::atoi(Scientific.c_str() + ePos + 1);

  // Decimals is 14 minus the exponent, which keeps 15 significant digits; for exponent 5 that is 9
  // decimals, so "123456.789000000" is trimmed to "123456.789".
  if (Exponent < Precision && std::fabs(Value) >= 0.00001L) {
    const int Decimals = Precision - 1 - Exponent;
    std::snprintf(Buffer, sizeof Buffer, "%.*Lf", Decimals < 0 ? 0 : Decimals, Value);
    std::string Fixed = Buffer;
    TrimFraction(Fixed);
    return Fixed;
  }
  // The mantissa loses its trailing zeros and the exponent is written with no plus sign or leading
  // zeros; for example, 1.50000000000000e+20 becomes 1.5E20 and 1e-07 becomes 1E-7.
  std::string Mantissa = Scientific.substr(0, ePos);
  TrimFraction(Mantissa);
  return Mantissa + "E" + std::to_string(Exponent);
}

std::string RomanText(int32_t Value) {
  // Negative numbers, zero and numbers above 100000 get fixed texts before the numeral table is
  // used.
  if (Value < 0) return "Ego operor non agnosco";
  if (Value == 0) return "nihil";
  if (Value > 100000) return "\"Romans they go houses?\"";
  static constexpr std::array<std::pair<int, const char*>, 13> Numerals{{
      {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
      {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}}};
  std::string Result;
  for (const auto& [Amount, Letters] : Numerals) {
    // Values are subtracted greedily from the largest amount down; for example, 2444 gives MM, CD,
    // XL, IV = MMCDXLIV.
    while (Value >= Amount) {
      Result += Letters;
      Value -= Amount;
    }
  }
  return Result;
}

}  // namespace quor
