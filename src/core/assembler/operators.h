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

inline constexpr int BinaryLevelCount = 5;

// Loosest first; the logical and comparison families trade places in the high-priority mode.
constexpr TOperatorFamily FamilyAtLevel(int Level, bool bLogicHigh) {
  constexpr TOperatorFamily Normal[] = {ofLogical, ofAdditive, ofMultiplicative, ofShift, ofComparison};
  constexpr TOperatorFamily LogicHigh[] = {ofComparison, ofAdditive, ofMultiplicative, ofShift, ofLogical};
  return bLogicHigh ? LogicHigh[Level] : Normal[Level];
}

// The operator of Family that the item is, or opNone. "@" is an or only in the
// high-priority mode.
TOperator MatchOperator(const TLexPos& Item, TOperatorFamily Family, bool bLogicHigh);
TUnaryOperator MatchUnaryOperator(const TLexPos& Item);
bool LeftOperandAccepted(TOperator Op, const TExpRes& Left);

}  // namespace quor
