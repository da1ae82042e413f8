// The program and the operator levels of the breakpoint language, lowest binding first:
// conditional, logical, comparison, additive, multiplicative, bitwise, unary. Each binary
// level is left-associative; note that bitwise operators bind more tightly than
// multiplication and comparisons more loosely than addition.
#include "breakpoints/breakpoint_compiler.h"

namespace quor {

TBreakpointCompilation CompileBreakpointText(std::string_view Text, TBreakpointTextReader& Reader,
                                             const TBreakpointCompileSetup& Setup) {
  Reader.SetText(Text, Setup.bStringEscapes);
  return TBreakpointCompiler(Reader, Setup).Compile();
}

// Expressions separated by ","; each "," resets the stack, so the last expression decides.
// Whatever follows the last expression other than a "," is ignored.
TBreakpointCompilation TBreakpointCompiler::Compile() {
  while (!bAbandoned && Reader.Look().Item != I_Null) {
    Expression();
    if (bAbandoned || !Reader.IsChar(",")) break;
    Reader.Take();
    Emit(boRestart);
  }
  Emit(boEnd);
  Result.Program.bEnabled = !bDisabled && !Result.bTooLong;
  if (Result.nErrors > 0) {
    for (std::string& Line : Reader.ItemDump()) Result.Report.push_back(std::move(Line));
  } else {
    for (const TBreakpointInstruction& Instruction : Result.Program.Code) {
      if (Instruction.Op == boEnd) break;
      Result.Report.push_back(ListingLine(Instruction));
    }
  }
  return std::move(Result);
}

void TBreakpointCompiler::Emit(TBreakpointOp Op, int32_t Operand) {
  ++nEmitted;
  LastOp = Op;
  if (Result.Program.Code.size() >= static_cast<size_t>(MaxBreakpointInstructions)) {
    Result.bTooLong = true;
    return;
  }
  Result.Program.Code.push_back({Op, Operand});
}

void TBreakpointCompiler::DropLastInstruction() {
  if (Result.Program.Code.size() == static_cast<size_t>(nEmitted)) Result.Program.Code.pop_back();
  --nEmitted;
  LastOp = boEnd;
}

bool TBreakpointCompiler::EnterNesting() {
  if (bAbandoned) return false;
  if (Nesting >= MaxNesting) {
    Error(SyntaxErrorText);
    bAbandoned = true;
    return false;
  }
  ++Nesting;
  return true;
}

void TBreakpointCompiler::Error(std::string_view Text, bool bDisables) {
  ++Result.nErrors;
  Result.Report.emplace_back(Text);
  if (bDisables) bDisabled = true;
}

// logical [ "?" conditional ":" conditional ]; the three parts are followed by "?".
void TBreakpointCompiler::Conditional() {
  if (!EnterNesting()) return;
  BinaryLevel(0);
  if (!bAbandoned && Reader.IsChar("?")) {
    Reader.Take();
    Conditional();
    if (Reader.IsChar(":")) {
      Reader.Take();
      Conditional();
    } else if (!bAbandoned) {
      Error(SyntaxErrorText);
    }
    Emit(boConditional);
  }
  --Nesting;
}

namespace {

constexpr int BinaryLevelCount = 5;  // logical, comparison, additive, multiplicative, bitwise

}  // namespace

void TBreakpointCompiler::BinaryLevel(int Level) {
  if (Level == BinaryLevelCount) {
    Unary();
    return;
  }
  BinaryLevel(Level + 1);
  for (;;) {
    const TBreakpointOp Op = MatchOperator(Level);
    if (Op == boEnd) return;
    Reader.Take();
    BinaryLevel(Level + 1);
    Emit(Op);
  }
}

// The operator of the level that the next item is, or boEnd.
TBreakpointOp TBreakpointCompiler::MatchOperator(int Level) {
  if (bAbandoned) return boEnd;
  const TLexPos& Item = Reader.Look();
  if (Item.Item == I_TokenN && Level == 4) {
    switch (Item.ITokVal) {
      case tAND: return boAnd;
      case tOR: return boOr;
      case tXOR: return boXor;
      default: return boEnd;
    }
  }
  if (Item.Item != I_Char) return boEnd;
  switch (Level) {
    case 0:
      switch (Item.ICharCode) {
        case CharCode('&', '&'): return boLogicalAnd;
        case CharCode('|', '|'): return boLogicalOr;
        case CharCode('^', '^'): return boLogicalXor;
        default: return boEnd;
      }
    case 1:
      switch (Item.ICharCode) {
        case CharCode('='): return boEqual;
        case CharCode('!', '='):
        case CharCode('<', '>'): return boNotEqual;
        case CharCode('>'): return boGreater;
        case CharCode('>', '='): return boGreaterEqual;
        case CharCode('<'): return boLess;
        case CharCode('<', '='): return boLessEqual;
        default: return boEnd;
      }
    case 2:
      switch (Item.ICharCode) {
        case CharCode('+'): return boAdd;
        case CharCode('-'): return boSub;
        default: return boEnd;
      }
    case 3:
      switch (Item.ICharCode) {
        case CharCode('*'): return boMul;
        case CharCode('/'): return boDiv;
        case CharCode('%'): return boMod;
        default: return boEnd;
      }
    default:
      switch (Item.ICharCode) {
        case CharCode('&'): return boAnd;
        case CharCode('|'): return boOr;
        case CharCode('^'): return boXor;
        default: return boEnd;
      }
  }
}

// "-" unary, "+" unary, "!" or NOT unary, or a primary that may be assigned to.
void TBreakpointCompiler::Unary() {
  if (!EnterNesting()) return;
  if (Reader.IsChar("-")) {
    Reader.Take();
    Unary();
    Emit(boNeg);
  } else if (Reader.IsChar("+")) {
    Reader.Take();
    Unary();
  } else if (Reader.IsChar("!") || Reader.IsToken(tNOT)) {
    Reader.Take();
    Unary();
    Emit(boNot);
  } else {
    const int64_t FirstOfPrimary = nEmitted;
    Primary();
    if (!bAbandoned && Reader.IsChar(":=")) Assignment(FirstOfPrimary);
  }
  --Nesting;
}

// primary ":=" expression: the primary must have just compiled a memory access, which
// becomes the matching store.
void TBreakpointCompiler::Assignment(int64_t FirstOfPrimary) {
  Reader.Take();
  TBreakpointOp Store = boEnd;
  if (nEmitted > FirstOfPrimary) {
    switch (LastOp) {
      case boPeek: Store = boPoke; break;
      case boPeekWord: Store = boPokeWord; break;
      case boPeekLong: Store = boPokeLong; break;
      default: break;
    }
  }
  if (Store == boEnd) {
    Error(AssignmentText);
    Expression();
    return;
  }
  DropLastInstruction();
  Expression();
  Emit(Store);
}

}  // namespace quor
