#pragma once
// EXG and TFR, and the 6309's register-to-register arithmetic. The postbyte's high nibble
// names the source, the low nibble the destination. The two processors read and write
// registers of different widths differently.
#include "emulator/engine/algorithms.h"

namespace quor {

// A register named by a 4-bit code, read as 16 bits. On the 6809 an accumulator reads
// with $FF above it; CC and DP read doubled, except as the second register of EXG, where
// they too read with $FF above them. Codes that name nothing read $FFFF. On the 6309 every
// 8-bit register reads doubled and the zero codes read 0.
template <TCPU_Type Cpu>
QUOR_INLINE uint16_t TEngine<Cpu>::ReadPair(uint8_t Code, bool bSecondOfExchange) const {
  auto Doubled = [](uint8_t Data) { return static_cast<uint16_t>(Data << 8 | Data); };
  switch (Code) {
    case 0x0: return R.D();
    case 0x1: return R.X;
    case 0x2: return R.Y;
    case 0x3: return R.U;
    case 0x4: return R.S;
    case 0x5: return R.PC;
    default: break;
  }
  if constexpr (Is6309) {
    switch (Code) {
      case 0x6: return R.W();
      case 0x7: return R.V;
      case 0x8: return Doubled(R.A);
      case 0x9: return Doubled(R.B);
      case 0xA: return Doubled(R.CC);
      case 0xB: return Doubled(R.DP);
      case 0xE: return Doubled(R.E);
      case 0xF: return Doubled(R.F);
      default: return 0;
    }
  } else {
    switch (Code) {
      case 0x8: return static_cast<uint16_t>(0xFF00 | R.A);
      case 0x9: return static_cast<uint16_t>(0xFF00 | R.B);
      case 0xA: return bSecondOfExchange ? static_cast<uint16_t>(0xFF00 | R.CC) : Doubled(R.CC);
      case 0xB: return bSecondOfExchange ? static_cast<uint16_t>(0xFF00 | R.DP) : Doubled(R.DP);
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
    case 0x0: R.SetD(Data); return;
    case 0x1: R.X = Data; return;
    case 0x2: R.Y = Data; return;
    case 0x3: R.U = Data; return;
    case 0x4: R.S = Data; return;
    case 0x5: R.PC = Data; return;
    case 0x9: R.B = Low; return;
    case 0xA: R.CC = Low; return;
    default: break;
  }
  if constexpr (Is6309) {
    switch (Code) {
      case 0x6: R.SetW(Data); return;
      case 0x7: R.V = Data; return;
      case 0x8: R.A = High; return;
      case 0xB: R.DP = High; return;
      case 0xE: R.E = High; return;
      case 0xF: R.F = Low; return;
      default: return;
    }
  } else {
    switch (Code) {
      case 0x8: R.A = Low; return;
      case 0xB: R.DP = Low; return;
      default: return;
    }
  }
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::Exchange() {
  const uint8_t Post = Fetch();
  Idle(6);
  const uint8_t First = Post >> 4;
  const uint8_t Second = Post & 0x0F;
  const uint16_t FirstValue = ReadPair(First, false);
  const uint16_t SecondValue = ReadPair(Second, true);
  WritePair(First, SecondValue);
  WritePair(Second, FirstValue);
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::Transfer() {
  const uint8_t Post = Fetch();
  Idle(Is6309 ? 2 : 4);
  WritePair(Post & 0x0F, ReadPair(Post >> 4, false));
}

// The register of a code as a 16-bit source of the register arithmetic: an accumulator
// gives D, E and F give W, CC gives itself, DP gives DP * 256, the zero codes 0.
template <TCPU_Type Cpu>
QUOR_INLINE uint16_t TEngine<Cpu>::InterRegisterSource16(uint8_t Code) const {
  switch (Code) {
    case 0x8:
    case 0x9: return R.D();
    case 0xA: return R.CC;
    case 0xB: return static_cast<uint16_t>(R.DP << 8);
    case 0xC:
    case 0xD: return 0;
    case 0xE:
    case 0xF: return R.W();
    default: return ReadPair(Code, false);
  }
}

// The register of a code as 8 bits: a 16-bit register gives its low byte.
template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::Register8(uint8_t Code) const {
  switch (Code) {
    case 0x8: return R.A;
    case 0x9: return R.B;
    case 0xA: return R.CC;
    case 0xB: return R.DP;
    case 0xC:
    case 0xD: return 0;
    case 0xE: return R.E;
    case 0xF: return R.F;
    default: return static_cast<uint8_t>(ReadPair(Code, false));
  }
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::SetRegister8(uint8_t Code, uint8_t Data) {
  switch (Code) {
    case 0x8: R.A = Data; break;
    case 0x9: R.B = Data; break;
    case 0xA: R.CC = Data; break;
    case 0xB: R.DP = Data; break;
    case 0xE: R.E = Data; break;
    case 0xF: R.F = Data; break;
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
  const uint8_t Source = Post >> 4;
  const uint8_t Target = Post & 0x0F;
  constexpr bool bLogic = Operation == aluAnd || Operation == aluOr || Operation == aluEor;
  constexpr uint8_t Changed = bLogic ? NZV : NZVC;
  uint8_t Flags = 0;
  if (Target < 8) {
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
