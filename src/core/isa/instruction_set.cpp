/*
 * Maps each keyword token to its row in the instruction table through a lookup array built at
 * compile time, so FindInstruction is a single indexed read.
 */
#include "isa/instruction_set.h"

#include "isa/instruction_table.h"

namespace quor::isa {

namespace {

// The instruction of each token, built once from the table.
constexpr std::array<int16_t, TokenCount> MakeIndex() {
  std::array<int16_t, TokenCount> Index{};
  // -1 marks a token that no table row uses.
  for (auto& Entry : Index) Entry = -1;
  for (size_t i = 0; i < std::size(InstructionTable); ++i) Index[InstructionTable[i].Token] = static_cast<int16_t>(i);
  return Index;
}

constexpr std::array<int16_t, TokenCount> TokenIndex = MakeIndex();

}  // namespace

std::span<const TInstruction> Instructions() { return InstructionTable; }

const TInstruction* FindInstruction(TToken Token) {
  // Token must be below TokenCount; it is not checked here.
  const int16_t i = TokenIndex[Token];
  return i < 0 ? nullptr : &InstructionTable[i];
}

}  // namespace quor::isa
