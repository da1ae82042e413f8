/*
 * Each routine takes its operands as values and returns the result, leaving the store to the
 * caller; DecimalAdjust, Multiply and SignExtend are the exceptions and write A or D themselves.
 * Every routine first clears exactly the flag bits it defines and then ORs in the new ones, so
 * every bit outside that mask passes through unchanged. The add and subtract forms share the
 * Arithmetic template. Shifts, rotates, increments and the inherent helpers compute their flags
 * directly.
 */
#pragma once
// The arithmetic and logic unit: each routine computes a result and sets the condition
// codes the instruction defines, leaving the others as they were.
#include "emulator/engine/engine.h"

namespace quor {

namespace engine_detail {

// The masks a routine clears before setting its own bits: loads and logic clear NZV, arithmetic
// clears NZVC.
constexpr uint8_t NZ = ccNegative | ccZero;
constexpr uint8_t NZV = NZ | ccOverflow;
constexpr uint8_t NZVC = NZV | ccCarry;

// N is bit 7 of the result (bit 15 in NZ16) and Z is set only for zero; 0x80 gives N alone, 0x00
// gives Z alone.
constexpr uint8_t NZ8(uint8_t Result) {
  return static_cast<uint8_t>((Result & 0x80 ? ccNegative : 0) | (Result == 0 ? ccZero : 0));
}
constexpr uint8_t NZ16(uint16_t Result) {
  return static_cast<uint8_t>((Result & 0x8000 ? ccNegative : 0) | (Result == 0 ? ccZero : 0));
}

// Chosen at compile time. aluCompare computes exactly as aluSubtract, and its callers drop the
// value. Any operation not named in a case is treated as exclusive or.
enum TAluOperation {
  aluAdd,
  aluAddWithCarry,
  aluSubtract,
  aluSubtractWithCarry,
  aluAnd,
  aluOr,
  aluEor,
  aluCompare,
};

// The result of an operation on Width-bit operands, with its N and Z bits and, for the
// arithmetic ones, V (two's-complement overflow) and C (the carry or borrow out of Width).
template <int Operation, unsigned Width>
constexpr uint32_t Arithmetic(uint32_t Target, uint32_t Source, uint32_t CarryIn, uint8_t& Flags) {
  // Result is kept in 32 bits so that a carry or borrow out of the top bit survives as bit Width;
  // Mask trims the value back to the operand width.
  constexpr uint32_t Mask = (1u << Width) - 1;
  constexpr uint32_t Sign = 1u << (Width - 1);
  uint32_t Result = 0;
  bool bArithmetic = true;
  bool bAdd = false;
  switch (Operation) {
    case aluAdd: Result = Target + Source; bAdd = true; break;
    case aluAddWithCarry: Result = Target + Source + CarryIn; bAdd = true; break;
    // A subtraction that borrows wraps in 32 bits and sets every bit from Width up: 0x00 - 0x01
    // gives 0xFFFFFFFF, whose bit 8 is set, so C is set.
    case aluSubtract:
    case aluCompare: Result = Target - Source; break;
    case aluSubtractWithCarry: Result = Target - Source - CarryIn; break;
    case aluAnd: Result = Target & Source; bArithmetic = false; break;
    case aluOr: Result = Target | Source; bArithmetic = false; break;
    default: Result = Target ^ Source; bArithmetic = false; break;
  }
  const uint32_t Value = Result & Mask;
  Flags = static_cast<uint8_t>((Value & Sign ? ccNegative : 0) | (Value == 0 ? ccZero : 0));
  if (bArithmetic) {
    // V is set when the result's sign differs from Target's while the operands had equal signs
    // (add) or different signs (subtract). For 0x7F + 0x01, ~0x7E & 0xFF has bit 7 set. For 0x80 -
    // 0x01 = 0x7F, 0x81 & 0xFF has bit 7 set. Both set V.
    const uint32_t Overflow = bAdd ? ~(Target ^ Source) & (Target ^ Value) : (Target ^ Source) & (Target ^ Value);
    // Result >> Width brings the carry or borrow down to bit 0, the position of ccCarry in CC;
    // Lsr8 and Asl8 rely on that same position.
    Flags |= static_cast<uint8_t>((Overflow & Sign ? ccOverflow : 0) | (Result >> Width & ccCarry));
  }
  return Value;
}

}  // namespace engine_detail

// Loads, stores, tests and the logic instructions: N and Z from the value, V cleared.
template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::Load8(uint8_t Data) {
  using namespace engine_detail;
  // V is cleared while C and H keep their values.
  R.CC = static_cast<uint8_t>((R.CC & ~NZV) | NZ8(Data));
  return Data;
}

template <TCPU_Type Cpu>
QUOR_INLINE uint16_t TEngine<Cpu>::Load16(uint16_t Data) {
  using namespace engine_detail;
  R.CC = static_cast<uint8_t>((R.CC & ~NZV) | NZ16(Data));
  return Data;
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::Test8(uint8_t Data) {
  // TST: Load8 for the flags only, the value is dropped.
  Load8(Data);
}

template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::And8(uint8_t Target, uint8_t Data) {
  return Load8(Target & Data);
}

template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::Or8(uint8_t Target, uint8_t Data) {
  return Load8(Target | Data);
}

template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::Eor8(uint8_t Target, uint8_t Data) {
  return Load8(Target ^ Data);
}

// ADD and ADC also set H from the carry out of the low nibble.
template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::Add8(uint8_t Target, uint8_t Data, uint8_t CarryIn) {
  using namespace engine_detail;
  uint8_t Flags;
  // Serves both ADD, with CarryIn 0, and ADC, with the current C bit.
  const auto Result = static_cast<uint8_t>(Arithmetic<aluAddWithCarry, 8>(Target, Data, CarryIn, Flags));
  // Bit 4 of Target ^ Data ^ Result is the carry into bit 4. For 0x08 + 0x08 = 0x10 it is set,
  // giving H; for 0x10 + 0x10 = 0x20 it is clear.
  const uint8_t Half = (Target ^ Data ^ Result) & 0x10 ? ccHalfCarry : 0;
  R.CC = static_cast<uint8_t>((R.CC & ~(NZVC | ccHalfCarry)) | Flags | Half);
  return Result;
}

template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::Sub8(uint8_t Target, uint8_t Data, uint8_t BorrowIn) {
  using namespace engine_detail;
  uint8_t Flags;
  const auto Result = static_cast<uint8_t>(Arithmetic<aluSubtractWithCarry, 8>(Target, Data, BorrowIn, Flags));
  // Subtraction replaces only NZVC, so H keeps its old value.
  R.CC = static_cast<uint8_t>((R.CC & ~NZVC) | Flags);
  return Result;
}

template <TCPU_Type Cpu>
QUOR_INLINE uint16_t TEngine<Cpu>::Add16(uint16_t Target, uint16_t Data, uint16_t CarryIn) {
  using namespace engine_detail;
  uint8_t Flags;
  const auto Result = static_cast<uint16_t>(Arithmetic<aluAddWithCarry, 16>(Target, Data, CarryIn, Flags));
  // The 16-bit forms take C from bit 16 and never touch H.
  R.CC = static_cast<uint8_t>((R.CC & ~NZVC) | Flags);
  return Result;
}

template <TCPU_Type Cpu>
QUOR_INLINE uint16_t TEngine<Cpu>::Sub16(uint16_t Target, uint16_t Data, uint16_t BorrowIn) {
  using namespace engine_detail;
  uint8_t Flags;
  const auto Result = static_cast<uint16_t>(Arithmetic<aluSubtractWithCarry, 16>(Target, Data, BorrowIn, Flags));
  R.CC = static_cast<uint8_t>((R.CC & ~NZVC) | Flags);
  return Result;
}

template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::Neg8(uint8_t Data) {
  using namespace engine_detail;
  // Computed as 0 - Data. Only 0x80 yields 0x80, the one case that sets V, and only 0x00 yields 0,
  // the one case with C clear.
  const uint8_t Result = static_cast<uint8_t>(-Data);
  R.CC = static_cast<uint8_t>((R.CC & ~NZVC) | NZ8(Result) | (Result == 0x80 ? ccOverflow : 0) |
                              (Result != 0 ? ccCarry : 0));
  return Result;
}

template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::Com8(uint8_t Data) {
  using namespace engine_detail;
  const uint8_t Result = static_cast<uint8_t>(~Data);
  // COM always sets C and clears V.
  R.CC = static_cast<uint8_t>((R.CC & ~NZVC) | NZ8(Result) | ccCarry);
  return Result;
}

template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::Lsr8(uint8_t Data) {
  using namespace engine_detail;
  const uint8_t Result = static_cast<uint8_t>(Data >> 1);
  // C takes the bit shifted out, and N always comes out clear because bit 7 becomes 0. V is
  // untouched.
  R.CC = static_cast<uint8_t>((R.CC & ~(NZ | ccCarry)) | NZ8(Result) | (Data & ccCarry));
  return Result;
}

template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::Ror8(uint8_t Data) {
  using namespace engine_detail;
  // The old C enters bit 7 and bit 0 leaves into C; V is untouched.
  const uint8_t Result = static_cast<uint8_t>(Carry() << 7 | Data >> 1);
  R.CC = static_cast<uint8_t>((R.CC & ~(NZ | ccCarry)) | NZ8(Result) | (Data & ccCarry));
  return Result;
}

template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::Asr8(uint8_t Data) {
  using namespace engine_detail;
  // Bit 7 is copied back into itself so the sign stays: 0x81 gives 0xC0 with C set.
  const uint8_t Result = static_cast<uint8_t>((Data & 0x80) | Data >> 1);
  R.CC = static_cast<uint8_t>((R.CC & ~(NZ | ccCarry)) | NZ8(Result) | (Data & ccCarry));
  return Result;
}

template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::Asl8(uint8_t Data) {
  using namespace engine_detail;
  const uint8_t Result = static_cast<uint8_t>(Data << 1);
  // V is bit 7 before the shift exclusive-or bit 7 after (the old bit 6); 0x40 gives 0x80 with V
  // set and C clear.
  R.CC = static_cast<uint8_t>((R.CC & ~NZVC) | NZ8(Result) | ((Data ^ Result) & 0x80 ? ccOverflow : 0) |
                              (Data >> 7));
  return Result;
}

template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::Rol8(uint8_t Data) {
  using namespace engine_detail;
  const uint8_t Result = static_cast<uint8_t>(Data << 1 | Carry());
  // Data << 1 stands in for Result in the V test because the incoming carry only touches bit 0; C
  // takes the old bit 7.
  R.CC = static_cast<uint8_t>((R.CC & ~NZVC) | NZ8(Result) | ((Data ^ Data << 1) & 0x80 ? ccOverflow : 0) |
                              (Data >> 7));
  return Result;
}

template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::Dec8(uint8_t Data) {
  using namespace engine_detail;
  const uint8_t Result = static_cast<uint8_t>(Data - 1);
  // V is set only when 0x80 turns into 0x7F. C is left alone, as in Inc8, where 0x7F to 0x80 is
  // the one overflow.
  R.CC = static_cast<uint8_t>((R.CC & ~NZV) | NZ8(Result) | (Data == 0x80 ? ccOverflow : 0));
  return Result;
}

template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::Inc8(uint8_t Data) {
  using namespace engine_detail;
  const uint8_t Result = static_cast<uint8_t>(Data + 1);
  R.CC = static_cast<uint8_t>((R.CC & ~NZV) | NZ8(Result) | (Data == 0x7F ? ccOverflow : 0));
  return Result;
}

template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::Clr8() {
  using namespace engine_detail;
  // N, V and C are cleared and Z is set, whatever the operand was.
  R.CC = static_cast<uint8_t>((R.CC & ~NZVC) | ccZero);
  return 0;
}

// The correction is computed from A and the flags before it; C is set by a carry out of
// the correction and never cleared. V follows a rule of its own on each processor.
template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::DecimalAdjust() {
  using namespace engine_detail;
  // The correction adds 6 to each nibble that is above 9 or has carried. Example, A = 0x9A with H
  // and C clear: Low 0xA gives 0x06, and High 9 with Low above 9 gives 0x60. Then 0x9A + 0x66 =
  // 0x100, so A becomes 0x00 with Z and C set, and V is set since 0x9A is at least 0x7A.
  const uint8_t Before = R.A;
  const unsigned Low = Before & 0x0F;
  const unsigned High = Before >> 4;
  const bool bCarryBefore = R.CC & ccCarry;
  unsigned Correction = 0;
  if (Low > 9 || (R.CC & ccHalfCarry)) Correction |= 0x06;
  if (High > 9 || (High > 8 && Low > 9) || bCarryBefore) Correction |= 0x60;
  const unsigned Sum = Before + Correction;
  const uint8_t Result = static_cast<uint8_t>(Sum);
  bool bOverflow;
  // With C set beforehand, V's upper bound depends on the engine: 0x80 on the 6309 and 0x9A on the
  // 6809.
  if (bCarryBefore) bOverflow = Before <= 0x19 || Before >= (Is6309 ? 0x80 : 0x9A);
  else bOverflow = Before >= 0x7A;
  R.A = Result;
  R.CC = static_cast<uint8_t>((R.CC & ~NZV) | NZ8(Result) | (bOverflow ? ccOverflow : 0) |
                              (Sum > 0xFF ? ccCarry : 0));
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::Multiply() {
  // The unsigned product of A and B always fits in 16 bits; the largest is 0xFF * 0xFF = 0xFE01.
  const uint16_t Product = static_cast<uint16_t>(R.A * R.B);
  R.SetD(Product);
  // Only Z and C change. C copies bit 7 of the product, so 0x0C * 0x0B = 0x84 sets it; N and V
  // keep their values.
  R.CC = static_cast<uint8_t>((R.CC & ~(ccZero | ccCarry)) | (Product == 0 ? ccZero : 0) |
                              (Product & 0x80 ? ccCarry : 0));
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::SignExtend() {
  using namespace engine_detail;
  // A is filled with copies of B's bit 7. N follows A, and Z looks at B alone, which makes D zero
  // exactly when B is. V is cleared and C is left alone.
  R.A = R.B & 0x80 ? 0xFF : 0x00;
  R.CC = static_cast<uint8_t>((R.CC & ~NZV) | (R.A & 0x80 ? ccNegative : 0) | (R.B == 0 ? ccZero : 0));
}

}  // namespace quor
