#pragma once
// The operators of expressions: which item is which operator at each precedence level, and
// which left operands an operator takes (a level stops in front of an operator whose left
// operand it cannot handle, leaving the item to the caller).
#include <cstdint>

#include "assembler/expression_result.h"
#include "assembler/lex_position.h"

namespace quor {

enum TOperator : uint8_t {
  opNone,
  opAnd, opOr, opXor,
  opAdd, opSub,
  opMul, opDiv, opMod,
  opShl, opShr,
  opEq, opNe, opGt, opLt, opGe, opLe,
};

enum TUnaryOperator : uint8_t { uoNone, uoNegate, uoPlus, uoComplement, uoNot };

enum TOperatorFamily : uint8_t { ofLogical, ofAdditive, ofMultiplicative, ofShift, ofComparison };

constexpr TOperatorFamily FamilyOf(TOperator Op) {
  if (Op <= opXor) return ofLogical;
  if (Op <= opSub) return ofAdditive;
  if (Op <= opMod) return ofMultiplicative;
  if (Op <= opShr) return ofShift;
  return ofComparison;
}

// Binding strength, loosest 0: the logical and comparison families trade places in the
// high-priority mode.
constexpr int LevelOf(TOperator Op, bool bLogicHigh) {
  constexpr int Normal[] = {0, 1, 2, 3, 4};     // by TOperatorFamily
  constexpr int LogicHigh[] = {4, 1, 2, 3, 0};
  return (bLogicHigh ? LogicHigh : Normal)[FamilyOf(Op)];
}

// The binary operator the item is, or opNone. "@" is an or only in the high-priority mode.
TOperator ClassifyOperator(const TLexPos& Item, bool bLogicHigh);
TUnaryOperator MatchUnaryOperator(const TLexPos& Item);
bool LeftOperandAccepted(TOperator Op, const TExpRes& Left);

}  // namespace quor
