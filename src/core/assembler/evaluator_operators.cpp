// Applying the operators of expressions to typed operands.
#include <algorithm>
#include <bit>
#include <cmath>

#include "assembler/assembler.h"
#include "common/numeric.h"
#include "common/text.h"

namespace quor {

// Checks only the left operand's sort against the operator. An error result never passes. Division
// refuses only strings. MOD and the shifts take only integers. The bitwise operators also take a
// one-character string, because it counts as its character code.
bool LeftOperandAccepted(TOperator Op, const TExpRes& Left) {
  if (Left.Sort == erError) return false;
  switch (Op) {
    case opDiv: return Left.Sort != erString;
    case opMod:
    case opShl:
    case opShr: return Left.Sort == erInteger;
    case opAnd:
    case opOr:
    case opXor: return Left.Sort != erString || Left.Str.size() == 1;
    default: return true;
  }
}

namespace {

// An operand as a number: integers, floats, and a one-character string by its code.
struct TNumber {
  bool bValid = false;
  bool bFloat = false;
  int32_t Int = 0;
  long double Float = 0;
  long double AsFloat() const { return bFloat ? Float : static_cast<long double>(Int); }
};

// Any other string length and an error give the default TNumber, with bValid false. The callers
// report that as a type mismatch.
TNumber NumberOf(const TExpRes& X) {
  switch (X.Sort) {
    case erInteger: return {true, false, X.Int, 0};
    case erFloat: return {true, true, 0, X.Float};
    case erString:
      if (X.Str.size() == 1) return {true, false, X.CharCode(), 0};
      break;
    case erError: break;
  }
  return {};
}

// -1, 0 or 1; strings compare without case.
int Compare(const TExpRes& L, const TExpRes& R) {
  auto Sign = [](auto a, auto b) { return (a < b) ? -1 : (a > b ? 1 : 0); };
  // Only L's sort is tested here. ApplyBinary calls Compare only when both operands are strings or
  // neither is.
  if (L.Sort == erString) return Sign(CompareNoCaseAscii(L.Str, R.Str), 0);
  if (L.Sort == erInteger && R.Sort == erInteger) return Sign(L.Int, R.Int);
  if (L.Sort == erFloat && R.Sort == erFloat) return Sign(L.Float, R.Float);
  // An integer with a float: the float rounded to the nearest integer.
  const long double Left = L.Sort == erFloat ? std::nearbyint(L.Float) : L.Int;
  const long double Right = R.Sort == erFloat ? std::nearbyint(R.Float) : R.Int;
  return Sign(Left, Right);
}

bool ComparisonHolds(TOperator Op, int Order) {
  switch (Op) {
    case opEq: return Order == 0;
    case opNe: return Order != 0;
    case opGt: return Order > 0;
    case opLt: return Order < 0;
    case opGe: return Order >= 0;
    // Any operator not listed above is taken as less-or-equal.
    default: return Order <= 0;
  }
}

}  // namespace

// The result is left in L. A failing case reports through AddError and leaves L's sort and value
// as they were. A right operand that is already an error turns L into an error without a new
// message.
void TAssembler::ApplyBinary(TOperator Op, TExpRes& L, const TExpRes& R) {
  if (R.Sort == erError) {
    L.Sort = erError;
    return;
  }
  const bool bBothInt = L.Sort == erInteger && R.Sort == erInteger;
  const bool bBothString = L.Sort == erString && R.Sort == erString;
  const TNumber Right = NumberOf(R);
  switch (Op) {
    case opAdd:
    case opSub:
    case opMul: {
      if (bBothInt) {
        L.Int = Op == opAdd ? WrapAdd(L.Int, R.Int) : Op == opSub ? WrapSub(L.Int, R.Int) : WrapMul(L.Int, R.Int);
        return;
      }
      if (bBothString && Op == opAdd) {
        L.Str += R.Str;
        return;
      }
      // Two strings that are not added only go on to arithmetic when both are one character long.
      // "b" - "a" gives 1 from the codes, while "ab" - "a" is a syntax error.
      if (bBothString && Op == opSub && (L.Str.size() != 1 || R.Str.size() != 1)) {
        AddError(msgSyntaxError);
        return;
      }
      // Mixed operands go through their codes, so "A" * 2 gives 65 * 2 = 130.
      const TNumber Left = NumberOf(L);
      if (!Left.bValid || !Right.bValid) {
        AddError(msgTypeMismatch);
        return;
      }
      // One float makes the result float: 1 + 0.5 gives 1.5 with sort erFloat.
      if (Left.bFloat || Right.bFloat) {
        const long double a = Left.AsFloat(), b = Right.AsFloat();
        L.SetFloat(Op == opAdd ? a + b : Op == opSub ? a - b : a * b);
      } else {
        L.SetInt(Op == opAdd ? WrapAdd(Left.Int, Right.Int)
                             : Op == opSub ? WrapSub(Left.Int, Right.Int) : WrapMul(Left.Int, Right.Int));
      }
      return;
    }
    case opDiv: {
      if (!Right.bValid) {
        AddError(msgTypeMismatch);
        return;
      }
      // A divisor of 0, 0.0 or a character whose code is 0 is refused before any division.
      if (Right.AsFloat() == 0) {
        AddError(msgDivideByZero);  // the left operand stays as it is
        return;
      }
      if (L.Sort == erInteger && !Right.bFloat) {
        L.Int = WrapDiv(L.Int, Right.Int);
      } else {
        L.SetFloat((L.Sort == erFloat ? L.Float : L.Int) / Right.AsFloat());
      }
      return;
    }
    case opMod:
      if (!Right.bValid || Right.bFloat) {
        AddError(msgTypeMismatch);
      } else if (Right.Int == 0) {
        AddError(msgDivideByZero);
      } else {
        // L.Int is used as it stands, since LeftOperandAccepted admits only an integer on the left
        // of MOD and the shifts.
        L.Int = WrapMod(L.Int, Right.Int);
      }
      return;
    case opShl:
    case opShr: {
      if (!Right.bValid) {
        AddError(msgTypeMismatch);
        return;
      }
      // The count keeps only its low five bits, so 1 SHL 33 shifts by 1 and gives 2. Shifting the
      // unsigned pattern makes SHR logical: -1 SHR 28 gives 15.
      const int32_t Count = (Right.bFloat ? RoundToInt32(Right.Float) : Right.Int) & 31;
      const auto Pattern = static_cast<uint32_t>(L.Int);
      L.Int = static_cast<int32_t>(Op == opShl ? Pattern << Count : Pattern >> Count);
      return;
    }
    case opAnd:
    case opOr:
    case opXor: {
      const TNumber Left = NumberOf(L);
      // Floats are refused on either side, and a one-character string counts as its code.
      if (!Left.bValid || Left.bFloat || !Right.bValid || Right.bFloat) {
        AddError(msgTypeMismatch);
        return;
      }
      const int32_t a = Left.Int, b = Right.Int;
      L.SetInt(Op == opAnd ? (a & b) : Op == opOr ? (a | b) : (a ^ b));
      return;
    }
    default:  // comparisons
      // An integer may be compared with a float, but a string only with a string. The result is
      // the integer 1 or 0.
      if ((L.Sort == erString) != (R.Sort == erString)) {
        AddError(msgTypeMismatch);
        return;
      }
      L.SetInt(ComparisonHolds(Op, Compare(L, R)) ? 1 : 0);
      return;
  }
}

void TAssembler::ApplyUnary(TUnaryOperator Op, TExpRes& R) {
  // An operand that is already an error stays as it is and adds no message.
  if (R.Sort == erError) return;
  switch (Op) {
    case uoNegate:
      if (R.Sort == erInteger) {
        R.Int = WrapNeg(R.Int);
      } else if (R.Sort == erFloat) {
        R.Float = -R.Float;
      } else if (R.IsOneChar()) {
        // -"A" gives the integer -65.
        R.SetInt(-R.CharCode());
      } else {
        AddError(msgTypeMismatch);
      }
      return;
    case uoPlus:
      // Unary plus turns a one-character string into its code and leaves numbers untouched.
      if (R.IsOneChar()) {
        R.SetInt(R.CharCode());
      } else if (R.Sort == erString) {
        AddError(msgTypeMismatch);
      }
      return;
    case uoComplement:
      if (R.Sort == erInteger) {
        R.Int = ~R.Int;
      } else {
        AddError(msgTypeMismatch);
      }
      return;
    case uoNot:
      if (R.Sort == erInteger) {
        // Logical NOT: 0 gives 1 and any other value gives 0. A float operand becomes an integer.
        R.Int = R.Int == 0 ? 1 : 0;
      } else if (R.Sort == erFloat) {
        R.SetInt(R.Float == 0 ? 1 : 0);
      } else {
        AddError(msgTypeMismatch);
      }
      return;
    case uoNone:
      return;
  }
}

namespace {

// Bytes First..Last of a 32-bit pattern, least significant first; 0 outside bytes 0-3.
int32_t PatternBytes(uint32_t Pattern, int32_t First, int32_t Last) {
  // An index outside bytes 0-3 or a reversed range gives 0, not an error.
  if (First < 0 || Last > 3 || First > Last) return 0;
  const int Bits = (Last - First + 1) * 8;
  // A full-width mask is written out because 1u << 32 is undefined. Example: bytes 1..2 of
  // 0x12345678 use Mask 0xFFFF after a shift of 8, giving 0x3456.
  const uint32_t Mask = Bits == 32 ? 0xFFFFFFFFu : (1u << Bits) - 1;
  return static_cast<int32_t>((Pattern >> (First * 8)) & Mask);
}

}  // namespace

// x[i] or x[i..j], after the "[".
void TAssembler::ApplySlice(TExpRes& R) {
  const int32_t First = Get_IntExpr();
  int32_t Last = First;
  // The lambda peeks at the next item and consumes ".." only when it is there. Without a range,
  // Last stays equal to First.
  const bool bRange = [&] {
    Lexer.LookItem();
    if (!Lexer.IsChar("..")) return false;
    Lexer.GetItem();
    Last = Get_IntExpr();
    return true;
  }();
  if (!ExpectChar("]")) return;
  switch (R.Sort) {
    case erString: {
      const int64_t Base = Option(ovStringIndexFromZero) != 0 ? 0 : 1;
      const int64_t Size = static_cast<int64_t>(R.Str.size());
      const int64_t From = std::max<int64_t>(First - Base, 0);
      // Indexes are clamped to the string: with base 1, "HELLO"[2..10] gives From 1 and To min(9,
      // 4) = 4, so the result is "ELLO". A start past the end or a reversed range yields an empty
      // string.
      const int64_t To = std::min<int64_t>((bRange ? Last : First) - Base, Size - 1);
      R.Str = From <= To ? R.Str.substr(From, To - From + 1) : std::string();
      return;
    }
    case erInteger:
      R.Int = PatternBytes(static_cast<uint32_t>(R.Int), First, Last);
      return;
    case erFloat:
      // The value is narrowed to single precision, and the bytes come from that float's bit
      // pattern. The result is an integer.
      R.SetInt(PatternBytes(std::bit_cast<uint32_t>(static_cast<float>(R.Float)), First, Last));
      return;
    case erError:
      return;
  }
}

}  // namespace quor
