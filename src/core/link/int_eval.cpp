// The evaluator's grammar, lowest precedence first; every operator is left-associative and
// the arithmetic wraps at 64 bits.
#include "link/int_eval.h"

#include <limits>

#include "common/text.h"

namespace quor {

namespace {

// Nesting deeper than this is refused rather than allowed to exhaust the stack.
constexpr int32_t MaxNesting = 200;

int64_t Wrap(uint64_t Value) { return static_cast<int64_t>(Value); }

}  // namespace

bool TIntEval::Evaluate() {
  LookItem();
  FError = eeNone;
  nNesting = 0;
  FResult = Comparison();
  LookItem();
  return FError == eeNone;
}

// = <> > < >= <=: -1 for true, 0 for false.
int64_t TIntEval::Comparison() {
  enum TComparison : uint8_t { cNone, cEqual, cUnequal, cGreater, cLess, cGreaterEqual, cLessEqual };
  int64_t Left = Sum();
  for (;;) {
    LookItem();
    TComparison Operator = cNone;
    if (IsChar("=")) Operator = cEqual;
    else if (IsChar("<>")) Operator = cUnequal;
    else if (IsChar(">")) Operator = cGreater;
    else if (IsChar("<")) Operator = cLess;
    else if (IsChar(">=")) Operator = cGreaterEqual;
    else if (IsChar("<=")) Operator = cLessEqual;
    if (Operator == cNone) return Left;
    GetItem();
    const int64_t Right = Sum();
    bool bTrue = false;
    switch (Operator) {
      case cEqual: bTrue = Left == Right; break;
      case cUnequal: bTrue = Left != Right; break;
      case cGreater: bTrue = Left > Right; break;
      case cLess: bTrue = Left < Right; break;
      case cGreaterEqual: bTrue = Left >= Right; break;
      case cLessEqual: bTrue = Left <= Right; break;
      case cNone: break;
    }
    Left = bTrue ? -1 : 0;
  }
}

int64_t TIntEval::Sum() {
  int64_t Left = Product();
  for (;;) {
    LookItem();
    const bool bPlus = IsChar("+");
    if (!bPlus && !IsChar("-")) return Left;
    GetItem();
    const uint64_t Right = static_cast<uint64_t>(Product());
    Left = Wrap(bPlus ? static_cast<uint64_t>(Left) + Right : static_cast<uint64_t>(Left) - Right);
  }
}

// Integer division; a division by zero is a syntax error (the terminal gives no message
// for it, the command just does not run).
int64_t TIntEval::Product() {
  int64_t Left = Logic();
  for (;;) {
    LookItem();
    const bool bTimes = IsChar("*");
    if (!bTimes && !IsChar("/")) return Left;
    GetItem();
    const int64_t Right = Logic();
    if (bTimes) {
      Left = Wrap(static_cast<uint64_t>(Left) * static_cast<uint64_t>(Right));
    } else if (Right == 0) {
      Fail(eeSyntax);
      Left = 0;
    } else if (Left == std::numeric_limits<int64_t>::min() && Right == -1) {
      // the one quotient that does not fit wraps to itself
    } else {
      Left /= Right;
    }
  }
}

// AND, OR and XOR, bitwise, all at one level.
int64_t TIntEval::Logic() {
  int64_t Left = Unary();
  for (;;) {
    LookItem();
    if (IsIdent("AND")) {
      GetItem();
      Left &= Unary();
    } else if (IsIdent("OR")) {
      GetItem();
      Left |= Unary();
    } else if (IsIdent("XOR")) {
      GetItem();
      Left ^= Unary();
    } else {
      return Left;
    }
  }
}

int64_t TIntEval::Unary() {
  LookItem();
  const bool bMinus = IsChar("-");
  if (!bMinus && !IsChar("+")) return Primary();
  if (++nNesting > MaxNesting) {
    Fail(eeSyntax);
    return 0;
  }
  GetItem();
  const int64_t Value = Unary();
  --nNesting;
  return bMinus ? Wrap(0 - static_cast<uint64_t>(Value)) : Value;
}

int64_t TIntEval::Primary() {
  LookItem();
  if (FItemError != eeNone) {
    GetItem();
    return 0;
  }
  if (FItem == eiInteger) {
    const int64_t Value = FIValue;
    GetItem();
    return Value;
  }
  if (FItem == eiIdent) {
    const auto Found = FSymbols.find(UpperCaseAscii(FITxt));
    if (Found == FSymbols.end()) {
      Fail(eeSyntax);
      return 0;
    }
    GetItem();
    return Found->second;
  }
  if (IsChar("(")) {
    if (++nNesting > MaxNesting) {
      Fail(eeSyntax);
      return 0;
    }
    GetItem();
    const int64_t Value = Comparison();
    --nNesting;
    LookItem();
    if (IsChar(")")) GetItem();
    else Fail(eeSyntax);
    return Value;
  }
  Fail(eeSyntax);
  return 0;
}

}  // namespace quor
