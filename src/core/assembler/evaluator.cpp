// Expressions: a recursive-descent evaluator over the lexer's item stream, with typed
// results (integer, string, float). Operators are applied in evaluator_operators.cpp and the
// built-in functions in builtin_functions.cpp.
#include "assembler/assembler.h"
#include "assembler/operators.h"
#include "common/numeric.h"

namespace quor {

namespace {

// Whether the item after an operand could continue the expression: a slice, an operator (in
// either precedence mode) or a condition.
bool MayContinueExpression(const TLexPos& Item) {
  if (Item.Item != I_Char && Item.Item != I_TokenN) return false;
  return ClassifyOperator(Item, true) != opNone ||
         (Item.Item == I_Char && (Item.ICharCode == CharCode('[') || Item.ICharCode == CharCode('?')));
}

}  // namespace

void TAssembler::Get_Expr(TExpRes& Result) {
  Result.Sort = erInteger;
  Result.Int = 0;
  Lexer.LookItem();
  const TItem First = Lexer.Lex.Item;
  if (First != I_Integer && First != I_String && First != I_Ident) {
    bStatementReads = true;
    EvalConditional(Result);
    return;
  }
  // Most expressions are a lone number, string or name: what would follow it is looked for
  // only when the next item could continue the expression.
  if (First == I_Ident) bStatementReads = true;
  EvalPrimary(Result);
  ContinueExpression(Result);
}

// After a first operand: slices, operators and a condition, when the next item could start one.
void TAssembler::ContinueExpression(TExpRes& Result) {
  Lexer.LookItem();
  if (!MayContinueExpression(Lexer.Lex)) return;
  bStatementReads = true;
  EvalSlices(Result);
  bool bStopped = false;
  EvalOperators(0, Result, bStopped);
  EvalConditionalRest(Result);
}

int32_t TAssembler::Get_IntExpr() {
  // A lone number, the commonest operand, is read without a typed result.
  Lexer.LookItem();
  if (Lexer.Lex.Item == I_Integer) {
    const int32_t Value = Lexer.Lex.INumVal;
    Lexer.GetItem();
    Lexer.LookItem();
    if (!MayContinueExpression(Lexer.Lex)) return Value;
    TExpRes R;
    R.SetInt(Value);
    ContinueExpression(R);
    return IntegerOf(R);
  }
  bStatementReads = true;
  TExpRes R;
  if (Lexer.Lex.Item == I_Ident) {
    Lexer.GetItem();
    EvalIdentifier(R);
    ContinueExpression(R);
  } else {
    EvalConditional(R);
  }
  return IntegerOf(R);
}

int32_t TAssembler::IntegerOf(const TExpRes& R) {
  switch (R.Sort) {
    case erInteger:
      return R.Int;
    case erString:
      if (R.Str.size() == 1) return R.CharCode();
      AddError(msgSyntaxError);
      return 0;
    case erFloat:
      return RoundToInt32(R.Float);
    case erError:
      break;
  }
  AddError(msgIntegerExpected);
  return 0;
}

int32_t TAssembler::Get_IntExprInRange(int32_t Low, int32_t High) {
  const int32_t Value = Get_IntExpr();
  if (Value >= Low && Value <= High) return Value;
  AddError(msgRangeError);
  return 0;
}

std::string TAssembler::Get_StrExpr() {
  TExpRes R;
  Get_Expr(R);
  if (R.Sort == erString) return std::move(R.Str);
  AddError(msgSyntaxError);
  return {};
}

long double TAssembler::Get_FltExpr() {
  TExpRes R;
  Get_Expr(R);
  if (R.Sort == erFloat) return R.Float;
  AddError(msgSyntaxError);
  return 0;
}

bool TAssembler::ExpectChar(std::string_view Text) {
  Lexer.LookItem();
  if (Lexer.IsChar(Text)) {
    Lexer.GetItem();
    return true;
  }
  AddError(msgSyntaxError);
  return false;
}

// c ? a : b, right-associative; both branches are always evaluated.
void TAssembler::EvalConditional(TExpRes& R) {
  bool bStopped = false;
  EvalBinary(0, R, bStopped);
  EvalConditionalRest(R);
}

// After the condition: "? a : b", when there is one.
void TAssembler::EvalConditionalRest(TExpRes& R) {
  Lexer.LookItem();
  if (!Lexer.IsChar("?")) return;
  Lexer.GetItem();
  if (R.Sort != erInteger) {
    AddError(msgSyntaxError);
    return;
  }
  TExpRes WhenTrue, WhenFalse;
  EvalConditional(WhenTrue);
  if (!ExpectChar(":")) return;
  EvalConditional(WhenFalse);
  R = (R.Int != 0) ? std::move(WhenTrue) : std::move(WhenFalse);
}

// The binary operators, by precedence climbing: this call takes operators of MinLevel and
// tighter. An operator whose left operand is of a kind it does not handle ends the whole
// expression there (bStopped), leaving the operator unread for the caller.
void TAssembler::EvalBinary(int MinLevel, TExpRes& R, bool& bStopped) {
  EvalUnary(R);
  EvalOperators(MinLevel, R, bStopped);
}

// After the left operand: the operators of MinLevel and tighter, with their right operands.
void TAssembler::EvalOperators(int MinLevel, TExpRes& R, bool& bStopped) {
  const bool bLogicHigh = Option(ovLogicOperatorsHighPri) != 0;
  while (!bStopped) {
    Lexer.LookItem();
    const TOperator Op = ClassifyOperator(Lexer.Lex, bLogicHigh);
    if (Op == opNone) return;
    const int Level = LevelOf(Op, bLogicHigh);
    if (Level < MinLevel) return;
    if (!LeftOperandAccepted(Op, R)) {
      bStopped = true;
      return;
    }
    Lexer.GetItem();
    TExpRes Right;
    EvalBinary(Level + 1, Right, bStopped);
    ApplyBinary(Op, R, Right);
  }
}

// A unary operator applied to what follows it, or a primary with any slices after it.
void TAssembler::EvalUnary(TExpRes& R) {
  Lexer.LookItem();
  const TUnaryOperator Op = MatchUnaryOperator(Lexer.Lex);
  if (Op != uoNone) {
    Lexer.GetItem();
    EvalUnary(R);
    ApplyUnary(Op, R);
    return;
  }
  EvalPrimary(R);
  EvalSlices(R);
}

void TAssembler::EvalSlices(TExpRes& R) {
  for (;;) {
    Lexer.LookItem();
    if (!Lexer.IsChar("[")) return;
    Lexer.GetItem();
    ApplySlice(R);
  }
}

void TAssembler::EvalPrimary(TExpRes& R) {
  Lexer.LookItem();
  const TLexPos& Lex = Lexer.Lex;
  switch (Lex.Item) {
    case I_Integer:
      R.SetInt(Lex.INumVal);
      Lexer.GetItem();
      return;
    case I_Float:
      R.SetFloat(Lexer.IFltVal);
      Lexer.GetItem();
      return;
    case I_String:
      R.SetString(Lexer.ItemText());
      Lexer.GetItem();
      return;
    case I_Ident:
      Lexer.GetItem();
      EvalIdentifier(R);
      return;
    case I_Char:
      EvalCharItem(R);
      return;
    case I_TokenN: {
      const TToken Token = Lex.ITokVal;
      Lexer.GetItem();
      if (EvalFunction(Token, R)) return;
      // Inside a macro expansion a keyword stands for its own text (a register name
      // passed as an argument can be compared as text).
      if (Lexer.InMacroExpansion()) {
        R.SetString(Lexer.ItemText());
        return;
      }
      break;
    }
    case I_Unknown:
      Lexer.GetItem();
      break;
    default:  // the end of the line or of the source: nothing to read
      break;
  }
  R.Sort = erError;
  AddError(msgSyntaxError);
}

void TAssembler::EvalParenthesised(TExpRes& R) {
  ++Lexer.MultiLineDepth;
  Get_Expr(R);
  --Lexer.MultiLineDepth;
  if (!ExpectChar(")")) R.Sort = erError;
}

void TAssembler::EvalCharItem(TExpRes& R) {
  switch (Lexer.Lex.ICharCode) {
    case CharCode('('):
      Lexer.GetItem();
      EvalParenthesised(R);
      return;
    case CharCode('$'):
      Lexer.GetItem();
      R.SetInt(CurrentSegment().LinePC);
      return;
    case CharCode('.'):
    case CharCode('*'):
      Lexer.GetItem();
      R.SetInt(CurrentSegment().ItemPC);
      return;
    case CharCode(':', ':'):
      Lexer.GetItem();
      EvalScopedIdentifier(R, std::string_view{});
      return;
    case CharCode('^', '^'): {
      int32_t Levels = 0;
      do {
        Lexer.GetItem();
        ++Levels;
        Lexer.LookItem();
      } while (Lexer.IsChar("^^"));
      if (Levels > ProcDepth) {
        R.SetInt(0);
        AddError(msgNestingError);
        return;
      }
      EvalScopedIdentifier(R, ProcStack[ProcDepth + 1 - Levels].PreviousPrefix);
      return;
    }
    default:
      R.Sort = erError;
      AddError(msgSyntaxError);
  }
}

// A dotted name: the identifier just read, then any ".identifier" parts.
bool TAssembler::ReadDottedName(std::string& Name) {
  Name = Lexer.ItemText();
  return ReadDottedParts(Name);
}

// The ".identifier" parts after a name, added to it.
bool TAssembler::ReadDottedParts(std::string& Name) {
  for (;;) {
    Lexer.LookItem();
    if (!Lexer.IsChar(".")) return true;
    Lexer.GetItem();
    Lexer.LookItem();
    if (Lexer.Lex.Item != I_Ident) {
      AddError(msgSyntaxError);
      return false;
    }
    Lexer.GetItem();
    Name += '.';
    Name += Lexer.ItemText();
  }
}

void TAssembler::EvalIdentifier(TExpRes& R) {
  const uint32_t Hash = Lexer.Lex.IHash;  // the lexer's hash of the plain identifier
  // A replayed name is read where it stands in its line, which the look-ahead leaves alone.
  std::string_view Name = Lexer.ItemText();
  if (!Lexer.ItemTextIsInLine()) Name = NameBuffer.assign(Name);
  Lexer.LookItem();
  if (!Lexer.IsChar(".")) {
    EvalSymbol(R, Lexer.Lex.ProcPrefix, Name, true, &Hash);
    return;
  }
  if (Name.data() != NameBuffer.data()) NameBuffer.assign(Name);
  if (!ReadDottedParts(NameBuffer)) {
    R.Sort = erError;
    return;
  }
  EvalSymbol(R, Lexer.Lex.ProcPrefix, NameBuffer, true);
}

// After "::" (no prefix) or "^^" (the prefix of an enclosing procedure): an identifier, or
// LABEL(s) / VARIABLE(s) naming the symbol with that prefix only.
void TAssembler::EvalScopedIdentifier(TExpRes& R, std::string_view Prefix) {
  Lexer.LookItem();
  const TLexPos& Lex = Lexer.Lex;
  if (Lex.Item == I_TokenN && (Lex.ITokVal == tLABEL || Lex.ITokVal == tVARIABLE)) {
    Lexer.GetItem();
    EvalSymbolByName(R, Prefix, false);
    return;
  }
  if (Lex.Item != I_Ident) {
    R.Sort = erError;
    AddError(msgSyntaxError);
    return;
  }
  Lexer.GetItem();
  if (!ReadDottedName(NameBuffer)) {
    R.Sort = erError;
    return;
  }
  EvalSymbol(R, Prefix, NameBuffer, false);
}

void TAssembler::EvalSymbol(TExpRes& R, std::string_view Prefix, std::string_view Name, bool bTryPlain,
                            const uint32_t* PlainHash) {
  TRec* Symbol = Prefix.empty() ? nullptr : SymbolTable->FindSymbol(Prefix, Name, true);
  if (!Symbol && (bTryPlain || Prefix.empty())) {
    Symbol = PlainHash ? SymbolTable->FindHashed(*PlainHash, {}, Name, true) : SymbolTable->FindSymbol(Name, true);
  }
  if (!Symbol || Symbol->Mode == VarType::Undef) {
    UndefinedReference(R, Name);
    return;
  }
  switch (Symbol->Mode) {
    case VarType::Addr:
    case VarType::Var:
    case VarType::Integer:
      R.SetInt(Symbol->IntValue);
      return;
    case VarType::String:
      R.SetString(Symbol->StrValue);
      return;
    case VarType::Float:
      R.SetFloat(Symbol->FltValue);
      return;
    default:
      R.Sort = erError;
      AddError(msgSyntaxError);
  }
}

// LABEL(s) and VARIABLE(s): the symbol named by a string expression.
void TAssembler::EvalSymbolByName(TExpRes& R, std::string_view Prefix, bool bTryPlain) {
  TExpRes Name;
  if (!ReadFunctionArguments(&Name, 1)) {
    R.SetInt(0);
    return;
  }
  if (Name.Sort != erString) {
    R.SetInt(0);
    AddError(msgSyntaxError);
    return;
  }
  TRec* Symbol = Prefix.empty() ? nullptr : SymbolTable->FindSymbol(Prefix, Name.Str, true);
  if (!Symbol && (bTryPlain || Prefix.empty())) Symbol = SymbolTable->FindSymbol(Name.Str, true);
  if (!Symbol || Symbol->Mode == VarType::Undef) {
    UndefinedReference(R, Name.Str);
    return;
  }
  if (Symbol->Mode == VarType::Addr || Symbol->Mode == VarType::Var ||
      Symbol->Mode == VarType::Integer) {
    R.SetInt(Symbol->IntValue);
    return;
  }
  R.SetInt(0);
  AddError(msgSyntaxError);
}

// A forward reference in the early passes; from pass 3 on a missing label is an error.
void TAssembler::UndefinedReference(TExpRes& R, std::string_view Name) {
  R.SetInt(0);
  ++nUndef;
  if (nPass >= 3) AddErrorText(msgLabelNotFound, " : \"" + std::string(Name) + "\"", false);
}

}  // namespace quor
