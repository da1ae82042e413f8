#pragma once
// EXG and TFR, and the 6309's register-to-register arithmetic. The postbyte's high nibble
// names the source, the low nibble the destination. The two processors read and write
// registers of different widths differently.
#include "emulator/engine/algorithms.h"
#include "isa/operand_codes.h"

namespace quor {

// A register named by a 4-bit code, read as 16 bits. On the 6809 an accumulator reads
// with $FF above it; CC and DP read doubled, except as the second register of EXG, where
// they too read with $FF above them. Codes that name nothing read $FFFF. On the 6309 every
// 8-bit register reads doubled and the zero codes read 0.
template <TCPU_Type Cpu>
QUOR_INLINE uint16_t TEngine<Cpu>::ReadPair(uint8_t Code, bool bSecondOfExchange) const {
  auto Doubled = [](uint8_t Data) { return static_cast<uint16_t>(Data << 8 | Data); };
  switch (Code) {
    case isa::rcD: return R.D();
    case isa::rcX: return R.X;
    case isa::rcY: return R.Y;
    case isa::rcU: return R.U;
    case isa::rcS: return R.S;
    case isa::rcPC: return R.PC;
    default: break;
  }
  if constexpr (Is6309) {
    switch (Code) {
      case isa::rcW: return R.W();
      case isa::rcV: return R.V;
      case isa::rcA: return Doubled(R.A);
      case isa::rcB: return Doubled(R.B);
      case isa::rcCC: return Doubled(R.CC);
      case isa::rcDP: return Doubled(R.DP);
      case isa::rcE: return Doubled(R.E);
      case isa::rcF: return Doubled(R.F);
      default: return 0;
    }
  } else {
    switch (Code) {
      case isa::rcA: return static_cast<uint16_t>(0xFF00 | R.A);
      case isa::rcB: return static_cast<uint16_t>(0xFF00 | R.B);
      case isa::rcCC: return bSecondOfExchange ? static_cast<uint16_t>(0xFF00 | R.CC) : Doubled(R.CC);
      case isa::rcDP: return bSecondOfExchange ? static_cast<uint16_t>(0xFF00 | R.DP) : Doubled(R.DP);
      default: return 0xFFFF;
    }
  }
}

// A 16-bit value written to the register of a code. The 6809 keeps the low byte for an
// 8-bit register; the 6309 gives A, DP and E the high byte and B, CC and F the low byte.
template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::WritePair(uint8_t Code, uint16_t Data) {
  const uint8_t High = static_cast<uint8_t>(Data >> 8);
  const uint8_t Low = static_cast<uint8_t>(Data);
  switch (Code) {
    case isa::rcD: R.SetD(Data); return;
    case isa::rcX: R.X = Data; return;
    case isa::rcY: R.Y = Data; return;
    case isa::rcU: R.U = Data; return;
    case isa::rcS: R.S = Data; return;
    case isa::rcPC: R.PC = Data; return;
    case isa::rcB: R.B = Low; return;
    case isa::rcCC: R.CC = Low; return;
    default: break;
  }
  if constexpr (Is6309) {
    switch (Code) {
      case isa::rcW: R.SetW(Data); return;
      case isa::rcV: R.V = Data; return;
      case isa::rcA: R.A = High; return;
      case isa::rcDP: R.DP = High; return;
      case isa::rcE: R.E = High; return;
      case isa::rcF: R.F = Low; return;
      default: return;
    }
  } else {
    switch (Code) {
      case isa::rcA: R.A = Low; return;
      case isa::rcDP: R.DP = Low; return;
      default: return;
    }
  }
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::Exchange() {
  const uint8_t Post = Fetch();
  Idle(6);
  const uint8_t First = isa::PairSourceOf(Post);
  const uint8_t Second = isa::PairDestinationOf(Post);
  const uint16_t FirstValue = ReadPair(First, false);
  const uint16_t SecondValue = ReadPair(Second, true);
  WritePair(First, SecondValue);
  WritePair(Second, FirstValue);
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::Transfer() {
  const uint8_t Post = Fetch();
  Idle(Is6309 ? 2 : 4);
  WritePair(isa::PairDestinationOf(Post), ReadPair(isa::PairSourceOf(Post), false));
}

// The register of a code as a 16-bit source of the register arithmetic: an accumulator
// gives D, E and F give W, CC gives itself, DP gives DP * 256, the zero codes 0.
template <TCPU_Type Cpu>
QUOR_INLINE uint16_t TEngine<Cpu>::InterRegisterSource16(uint8_t Code) const {
  switch (Code) {
    case isa::rcA:
    case isa::rcB: return R.D();
    case isa::rcCC: return R.CC;
    case isa::rcDP: return static_cast<uint16_t>(R.DP << 8);
    case isa::rcZero:
    case isa::rcZero2: return 0;
    case isa::rcE:
    case isa::rcF: return R.W();
    default: return ReadPair(Code, false);
  }
}

// The register of a code as 8 bits: a 16-bit register gives its low byte.
template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::Register8(uint8_t Code) const {
  switch (Code) {
    case isa::rcA: return R.A;
    case isa::rcB: return R.B;
    case isa::rcCC: return R.CC;
    case isa::rcDP: return R.DP;
    case isa::rcZero:
    case isa::rcZero2: return 0;
    case isa::rcE: return R.E;
    case isa::rcF: return R.F;
    default: return static_cast<uint8_t>(ReadPair(Code, false));
  }
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::SetRegister8(uint8_t Code, uint8_t Data) {
  switch (Code) {
    case isa::rcA: R.A = Data; break;
    case isa::rcB: R.B = Data; break;
    case isa::rcCC: R.CC = Data; break;
    case isa::rcDP: R.DP = Data; break;
    case isa::rcE: R.E = Data; break;
    case isa::rcF: R.F = Data; break;
    default: break;  // the zero codes discard what is written
  }
}

// ADDR, ADCR, SUBR, SBCR, ANDR, ORR, EORR and CMPR: 16 bits when the destination is a
// 16-bit register, else 8 bits. The logic operations leave C alone.
template <TCPU_Type Cpu>
template <int Operation>
QUOR_INLINE void TEngine<Cpu>::InterRegister() {
  using namespace engine_detail;
  const uint8_t Post = Fetch();
  Idle(2);
  const uint8_t Source = isa::PairSourceOf(Post);
  const uint8_t Target = isa::PairDestinationOf(Post);
  constexpr bool bLogic = Operation == aluAnd || Operation == aluOr || Operation == aluEor;
  constexpr uint8_t Changed = bLogic ? NZV : NZVC;
  uint8_t Flags = 0;
  if (Target < isa::rcA) {  // the 16-bit registers come first
    const uint32_t Result =
        Arithmetic<Operation, 16>(ReadPair(Target, false), InterRegisterSource16(Source), Carry(), Flags);
    if (Operation != aluCompare) WritePair(Target, static_cast<uint16_t>(Result));
  } else {
    const uint32_t Result = Arithmetic<Operation, 8>(Register8(Target), Register8(Source), Carry(), Flags);
    if (Operation != aluCompare) SetRegister8(Target, static_cast<uint8_t>(Result));
  }
  R.CC = static_cast<uint8_t>((R.CC & ~Changed) | Flags);
}

}  // namespace quor
