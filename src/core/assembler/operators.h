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
inline TOperator ClassifyOperator(const TLexPos& Item, bool bLogicHigh) {
  if (Item.Item == I_TokenN) {
    switch (Item.ITokVal) {
      case tAND: return opAnd;
      case tOR: return opOr;
      case tXOR: return opXor;
      case tMOD: return opMod;
      default: return opNone;
    }
  }
  if (Item.Item != I_Char) return opNone;
  switch (Item.ICharCode) {
    case CharCode('&'): return opAnd;
    case CharCode('|'): return opOr;
    case CharCode('@'): return bLogicHigh ? opOr : opNone;
    case CharCode('^'): return opXor;
    case CharCode('+'): return opAdd;
    case CharCode('-'): return opSub;
    case CharCode('*'): return opMul;
    case CharCode('/'): return opDiv;
    case CharCode('%'): return opMod;
    case CharCode('<', '<'): return opShl;
    case CharCode('>', '>'): return opShr;
    case CharCode('='):
    case CharCode('=', '='): return opEq;
    case CharCode('<', '>'):
    case CharCode('!', '='): return opNe;
    case CharCode('>'): return opGt;
    case CharCode('<'): return opLt;
    case CharCode('>', '='): return opGe;
    case CharCode('<', '='): return opLe;
    default: return opNone;
  }
}

inline TUnaryOperator MatchUnaryOperator(const TLexPos& Item) {
  if (Item.Item == I_TokenN) {
    if (Item.ITokVal == tINV) return uoComplement;
    if (Item.ITokVal == tNOT) return uoNot;
    return uoNone;
  }
  if (Item.Item != I_Char) return uoNone;
  switch (Item.ICharCode) {
    case CharCode('-'): return uoNegate;
    case CharCode('+'): return uoPlus;
    case CharCode('~'): return uoComplement;
    case CharCode('!'): return uoNot;
    default: return uoNone;
  }
}

bool LeftOperandAccepted(TOperator Op, const TExpRes& Left);

}  // namespace quor
