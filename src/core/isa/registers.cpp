/*
 * Maps register keyword tokens to their operand encodings through a fixed table and a
 * token-indexed lookup array built at compile time. FindRegister only reads these. DP and DPR
 * share one entry's codes, and U and S share the other-stack bit, so the stack mask alone does not
 * say which stack is meant.
 */
#include "isa/registers.h"

#include <array>
#include <cstddef>

namespace quor::isa {

namespace {

// E, F, V and W have StackMask 0, so they cannot appear in a push or pull mask.
constexpr TRegister Registers[] = {
    {tA, -1, rcA, sbA, 8, false},            {tB, -1, rcB, sbB, 8, false},
    {tD, -1, rcD, sbD, 16, false},           {tU, irU, rcU, sbOtherStack, 16, false},
    {tS, irS, rcS, sbOtherStack, 16, false}, {tX, irX, rcX, sbX, 16, false},
    {tY, irY, rcY, sbY, 16, false},          {tPC, -1, rcPC, sbPC, 16, false},
    {tCCR, -1, rcCC, sbCC, 8, false},        {tDP, -1, rcDP, sbDP, 8, false},
    {tDPR, -1, rcDP, sbDP, 8, false},        {tE, -1, rcE, 0, 8, true},
    {tF, -1, rcF, 0, 8, true},               {tV, -1, rcV, 0, 16, true},
    {tW, -1, rcW, 0, 16, true},
};

// Operands are looked up for every indexed and register operand, so by token directly.
constexpr std::array<int8_t, TokenCount> MakeIndex() {
  std::array<int8_t, TokenCount> Index{};
  // Zero would be a valid table position, so every slot starts at -1 to mean no register.
  for (auto& Entry : Index) Entry = -1;
  for (std::size_t i = 0; i < std::size(Registers); ++i) Index[Registers[i].Token] = static_cast<int8_t>(i);
  return Index;
}

constexpr std::array<int8_t, TokenCount> TokenIndex = MakeIndex();

}  // namespace

const TRegister* FindRegister(TToken Token) {
  const int8_t i = TokenIndex[Token];
  // Any token without a table entry, such as tPCR, gives nullptr.
  return i < 0 ? nullptr : &Registers[i];
}

}  // namespace quor::isa
