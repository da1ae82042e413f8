#pragma once
// A compiled breakpoint program: the instructions of the stack machine and whether the tab
// may run them. The opcodes are numbered as the listing and any saved program know them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

enum TBreakpointOp : uint8_t {
  boPushInt,
  boPushA,
  boPushB,
  boPushF,  // CC
  boPushD,
  boPushS,
  boPushU,
  boPushPC,
  boPushX,
  boPushY,
  boNeg,
  boNot,
  boAdd,
  boSub,
  boMul,
  boDiv,
  boLogicalAnd,
  boLogicalOr,
  boAnd,
  boOr,
  boLogicalXor,
  boXor,
  boGreater,
  boGreaterEqual,
  boLess,
  boLessEqual,
  boEqual,
  boNotEqual,
  boZeroSet,  // the condition-code tests exist for hand-made programs only
  boZeroClear,
  boCarryClear,
  boNegativeSet,
  boNegativeClear,
  boPeek,
  boPeekWord,
  boPeekLong,
  boQuorPrint,
  boQuorPrintHex,
  boRestart,
  boConditional,
  boPushTState,
  boPushCycle,
  boMod,
  boQuorDisplayAddr,
  boPoke,
  boPokeWord,
  boPokeLong,
  boPushAddr,
  boPushData,
  boPushDataWord,
  boPushIs16Bit,
  boEnd,
  boOutputBin,
  boOutputHex,
  BreakpointOpCount
};

struct TBreakpointInstruction {
  uint8_t Op = boEnd;
  int32_t Operand = 0;  // the constant of push int, the argument count of the functions

  friend bool operator==(const TBreakpointInstruction&, const TBreakpointInstruction&) = default;
};

inline constexpr int MaxBreakpointInstructions = 999;

struct TBreakpointProgram {
  std::vector<TBreakpointInstruction> Code;  // at most MaxBreakpointInstructions
  // Cleared by a compile error, a program that does not fit and a stack overflow; a
  // disabled program never stops the emulator.
  bool bEnabled = false;
};

// The listing name of an opcode ("push int", "peekword", ">="), "unk" for any other number.
std::string_view OpcodeName(int Op);
// One line of a listing: the name, " [", the operand as eight hexadecimal digits and "]".
std::string ListingLine(const TBreakpointInstruction& Instruction);

}  // namespace quor
