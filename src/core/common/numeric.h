#pragma once
// Conversions of extended-precision values to the assembler's 32-bit integers.
#include <cmath>
#include <cstdint>

namespace quor {

// Rounds to the nearest integer (halves to even) and keeps the low 32 bits; values that
// are not numbers give 0.
inline int32_t RoundToInt32(long double Value) {
  if (!std::isfinite(Value)) return 0;
  constexpr long double TwoPow32 = 4294967296.0L;
  long double Low = std::fmod(std::nearbyint(Value), TwoPow32);
  if (Low < 0) Low += TwoPow32;
  return static_cast<int32_t>(static_cast<uint32_t>(Low));
}

// 32-bit wrap-around arithmetic without signed overflow.
inline int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t WrapMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
inline int32_t WrapNeg(int32_t a) { return static_cast<int32_t>(0u - static_cast<uint32_t>(a)); }
// Quotient truncated toward zero; the one overflowing case wraps.
inline int32_t WrapDiv(int32_t a, int32_t b) { return (b == -1) ? WrapNeg(a) : a / b; }
// Remainder with the sign of the dividend.
inline int32_t WrapMod(int32_t a, int32_t b) { return (b == -1) ? 0 : a % b; }

}  // namespace quor
