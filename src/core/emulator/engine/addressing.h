#pragma once
// Operand addresses and operands of the four addressing modes. Every direct and indexed
// operand has one internal cycle after its address byte or postbyte; the indexed forms add
// the cycles of their offset bytes, internal work and indirection.
#include "emulator/engine/bus.h"

namespace quor {

template <TCPU_Type Cpu>
QUOR_INLINE uint16_t TEngine<Cpu>::DirectAddress() {
  const uint8_t Low = Fetch();
  Idle();
  return static_cast<uint16_t>(R.DP << 8 | Low);
}

template <TCPU_Type Cpu>
QUOR_INLINE uint16_t TEngine<Cpu>::ExtendedAddress() {
  return FetchExtended();
}

template <TCPU_Type Cpu>
QUOR_INLINE uint16_t TEngine<Cpu>::IndexedAddress() {
  const uint8_t Post = Fetch();
  Idle();
  // The index register by value, so that the registers stay out of memory.
  const unsigned cRegister = Post >> 5 & 3;
  const uint16_t Base = cRegister == 0 ? R.X : cRegister == 1 ? R.Y : cRegister == 2 ? R.U : R.S;
  auto SetBase = [this, cRegister](uint16_t Data) QUOR_LAMBDA_INLINE {
    switch (cRegister) {
      case 0: R.X = Data; break;
      case 1: R.Y = Data; break;
      case 2: R.U = Data; break;
      default: R.S = Data; break;
    }
  };
  if (!(Post & 0x80)) {  // 5-bit signed offset, never indirect
    Idle();
    return static_cast<uint16_t>(Base + ((Post & 0x1F) ^ 0x10) - 0x10);
  }
  uint16_t Effective;
  switch (Post & 0x0F) {
    case 0x0: Effective = Base; SetBase(static_cast<uint16_t>(Base + 1)); Idle(2); break;
    case 0x1: Effective = Base; SetBase(static_cast<uint16_t>(Base + 2)); Idle(3); break;
    case 0x2: Effective = static_cast<uint16_t>(Base - 1); SetBase(Effective); Idle(2); break;
    case 0x3: Effective = static_cast<uint16_t>(Base - 2); SetBase(Effective); Idle(3); break;
    case 0x4: Effective = Base; break;
    case 0x5: Effective = static_cast<uint16_t>(Base + static_cast<int8_t>(R.B)); Idle(); break;
    case 0x6: Effective = static_cast<uint16_t>(Base + static_cast<int8_t>(R.A)); Idle(); break;
    case 0x8: Effective = static_cast<uint16_t>(Base + static_cast<int8_t>(Fetch())); break;
    case 0x9: Effective = static_cast<uint16_t>(Base + FetchWord()); Idle(2); break;
    case 0xB: Effective = static_cast<uint16_t>(Base + R.D()); Idle(4); break;
    case 0xC: {
      const int8_t Offset = static_cast<int8_t>(Fetch());
      Effective = static_cast<uint16_t>(R.PC + Offset);
      break;
    }
    case 0xD: {
      const uint16_t Offset = FetchWord();
      Effective = static_cast<uint16_t>(R.PC + Offset);
      Idle(3);
      break;
    }
    case 0xF: {  // [n16]: always indirect
      const uint16_t Pointer = FetchWord();
      Idle();
      return ReadWord(Pointer);
    }
    default:  // 7, A, E: not defined; address 0 without further cycles
      return 0;
  }
  if (Post & 0x10) {
    Idle();
    Effective = ReadWord(Effective);
  }
  return Effective;
}

template <TCPU_Type Cpu>
template <isa::TMode Mode>
QUOR_INLINE uint16_t TEngine<Cpu>::Address() {
  static_assert(Mode != isa::mImmediate, "an immediate operand has no address");
  if constexpr (Mode == isa::mDirect) return DirectAddress();
  else if constexpr (Mode == isa::mExtended) return ExtendedAddress();
  else return IndexedAddress();
}

template <TCPU_Type Cpu>
template <isa::TMode Mode>
QUOR_INLINE uint8_t TEngine<Cpu>::Operand8() {
  if constexpr (Mode == isa::mImmediate) return Fetch();
  else return Read(Address<Mode>());
}

template <TCPU_Type Cpu>
template <isa::TMode Mode>
QUOR_INLINE uint16_t TEngine<Cpu>::Operand16() {
  if constexpr (Mode == isa::mImmediate) return FetchWord();
  else return ReadWord(Address<Mode>());
}

}  // namespace quor
