#pragma once
// Operand addresses and operands of the four addressing modes. Every direct and indexed
// operand has one internal cycle after its address byte or postbyte; the indexed forms add
// the cycles of their offset bytes, internal work and indirection.
#include "emulator/engine/bus.h"
#include "isa/operand_codes.h"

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
  const isa::TIndexRegister cRegister = isa::IndexRegisterOf(Post);
  const uint16_t Base = cRegister == isa::irX ? R.X : cRegister == isa::irY ? R.Y : cRegister == isa::irU ? R.U : R.S;
  auto SetBase = [this, cRegister](uint16_t Data) QUOR_LAMBDA_INLINE {
    switch (cRegister) {
      case isa::irX: R.X = Data; break;
      case isa::irY: R.Y = Data; break;
      case isa::irU: R.U = Data; break;
      default: R.S = Data; break;
    }
  };
  if (isa::IsOffset5(Post)) {  // never indirect
    Idle();
    return static_cast<uint16_t>(Base + isa::Offset5Of(Post));
  }
  uint16_t Effective;
  switch (isa::IndexedFormOf(Post)) {
    case isa::ifPostIncrement: Effective = Base; SetBase(static_cast<uint16_t>(Base + 1)); Idle(2); break;
    case isa::ifPostIncrement2: Effective = Base; SetBase(static_cast<uint16_t>(Base + 2)); Idle(3); break;
    case isa::ifPreDecrement: Effective = static_cast<uint16_t>(Base - 1); SetBase(Effective); Idle(2); break;
    case isa::ifPreDecrement2: Effective = static_cast<uint16_t>(Base - 2); SetBase(Effective); Idle(3); break;
    case isa::ifNoOffset: Effective = Base; break;
    case isa::ifAccumulatorB: Effective = static_cast<uint16_t>(Base + static_cast<int8_t>(R.B)); Idle(); break;
    case isa::ifAccumulatorA: Effective = static_cast<uint16_t>(Base + static_cast<int8_t>(R.A)); Idle(); break;
    case isa::ifOffset8: Effective = static_cast<uint16_t>(Base + static_cast<int8_t>(Fetch())); break;
    case isa::ifOffset16: Effective = static_cast<uint16_t>(Base + FetchWord()); Idle(2); break;
    case isa::ifAccumulatorD: Effective = static_cast<uint16_t>(Base + R.D()); Idle(4); break;
    case isa::ifPCRelative8: {
      const int8_t Offset = static_cast<int8_t>(Fetch());
      Effective = static_cast<uint16_t>(R.PC + Offset);
      break;
    }
    case isa::ifPCRelative16: {
      const uint16_t Offset = FetchWord();
      Effective = static_cast<uint16_t>(R.PC + Offset);
      Idle(3);
      break;
    }
    case isa::ifExtendedIndirect: {  // always indirect
      const uint16_t Pointer = FetchWord();
      Idle();
      return ReadWord(Pointer);
    }
    default:  // the E, F and W offsets: not supported here; address 0 without further cycles
      return 0;
  }
  if (isa::IsIndirect(Post)) {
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
