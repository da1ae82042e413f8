/*
 * Gives each stack-machine opcode its listing name and formats one listing line per instruction,
 * as the compiler's report shows them.
 */
#include "breakpoints/program.h"

#include <array>

#include "common/text.h"

namespace quor {

namespace {

// Eight names a line, so that an opcode's row and column give its number.
// clang-format off
constexpr std::array<std::string_view, BreakpointOpCount> OpcodeNames = {
    "push int", "push a", "push b", "push f", "push d", "push s", "push u", "push pc",
    "push x", "push y", "neg", "not", "add", "sub", "mul", "div",
    "land", "lor", "and", "or", "lxor", "xor", ">", ">=",
    "<", "<=", "=", "<>", "z", "nz", "nc", "m",
    "p", "peek", "peekword", "peeklong", "quorprint", "quorprinthex", "restart", "?",
    "push T_State", "push cycle", "mod", "quordisplayaddr", "poke", "pokeword", "pokelong", "push addr",
    "push data", "push dataword", "push bIs16Bit", "end", "output_bin", "output_hex",
};
// clang-format on

}  // namespace

std::string_view OpcodeName(int Op) {
  // The table is indexed by the enum value, so its order must follow TBreakpointOp exactly: 51
  // (boEnd) gives "end" and 53 gives "output_hex".
  return (Op >= 0 && Op < BreakpointOpCount) ? OpcodeNames[static_cast<size_t>(Op)] : "unk";
}

std::string ListingLine(const TBreakpointInstruction& Instruction) {
  // The operand is shown as unsigned, so push int 16 lists as "push int [00000010]" and -1 lists
  // as eight F digits.
  return std::string(OpcodeName(Instruction.Op)) + " [" + HexText(static_cast<uint32_t>(Instruction.Operand), 8) + "]";
}

}  // namespace quor
