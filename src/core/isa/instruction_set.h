#pragma once
// The 6809/6309 instruction set, described once: every mnemonic with its family, its
// opcodes per addressing mode, the width of its immediate operand and the processor it
// needs. The assembler's encoder works from this table; the decoder and the emulator read
// the same description.
#include <array>
#include <cstdint>
#include <span>

#include "keywords/tokens.h"

namespace quor::isa {

// An opcode: a non-zero high byte is the page prefix ($10 or $11) planted first.
using TOpcode = uint16_t;
inline constexpr TOpcode NoOpcode = 0xFFFF;
inline constexpr uint8_t Page2Prefix = 0x10;
inline constexpr uint8_t Page3Prefix = 0x11;

enum class TFamily : uint8_t {
  General,          // immediate, direct, extended and indexed forms (some of them)
  MemoryImmediate,  // an immediate byte and a memory operand (AIM, OIM, EIM, TIM)
  Inherent,         // no operand
  Return,           // no operand, and execution does not run on (RTS, RTI)
  ShortBranch,      // 8-bit relative, promoted to the long form when out of reach
  LongBranch,       // 16-bit relative
  BranchSubroutine,      // BSR
  LongBranchSubroutine,  // LBSR
  RegisterPair,     // TFR, EXG and the 6309 register-register arithmetic
  Stack,            // PSHS, PULS, PSHU, PULU
  BitTransfer,      // the 6309 register-bit and memory-bit instructions
  BlockTransfer,    // TFM
  Sequence,         // a fixed byte sequence standing for a 6800-style instruction
};

enum class TCpu : uint8_t { Both, Only6309 };

enum TMode : uint8_t { mImmediate, mDirect, mExtended, mIndexed, ModeCount };

struct TInstruction {
  TToken Token = tNil;
  TFamily Family = TFamily::Inherent;
  TCpu Cpu = TCpu::Both;
  uint8_t ImmediateWidth = 0;  // bits: 8, 16 or 32
  // By TMode for General and MemoryImmediate; the one opcode of the other families in [0].
  std::array<TOpcode, ModeCount> Opcodes{NoOpcode, NoOpcode, NoOpcode, NoOpcode};
  // The bytes planted instead of the opcode: always for a Sequence; for a 6309 instruction
  // with a 6809 equivalent, when the 6809 is selected.
  std::array<uint8_t, 4> Substitute{};
  uint8_t SubstituteLength = 0;

  TOpcode Opcode() const { return Opcodes[0]; }
  bool Has(TMode Mode) const { return Opcodes[Mode] != NoOpcode; }
};

// Every instruction, in a fixed order (the first of two mnemonics with the same opcode,
// such as ASL and LSL, is the one a decoder shows).
std::span<const TInstruction> Instructions();

// The instruction a keyword stands for, or nullptr.
const TInstruction* FindInstruction(TToken Token);

}  // namespace quor::isa
