// The primaries of the breakpoint language: numbers, brackets, memory accesses, registers,
// the machine's counters and data-access context, symbols of the last assembly and the
// five function calls.
#include "breakpoints/breakpoint_compiler.h"
#include "common/numeric.h"
#include "common/text.h"

namespace quor {

void TBreakpointCompiler::Primary() {
  const TLexPos& Item = Reader.Look();
  switch (Item.Item) {
    case I_Integer:
      Emit(boPushInt, Item.INumVal);
      Reader.Take();
      return;
    case I_Float:
      Emit(boPushInt, RoundToInt32(Reader.FloatValue()));
      Reader.Take();
      return;
    case I_Char:
      if (Item.ICharCode == CharCode('(')) {
        Bracketed();
        return;
      }
      if (Item.ICharCode == CharCode('[')) {
        MemoryAccess();
        return;
      }
      break;
    case I_TokenN: {
      const TToken Token = Item.ITokVal;
      if (RegisterPrimary(Token)) {
        Reader.Take();
        return;
      }
      switch (Token) {
        case tQUORPRINT:
        case tQUORPRINTHEX:
        case tOUTPUT_HEX:
        case tOUTPUT_BIN:
        case tQUORDISPLAYADDR: FunctionCall(Token); return;
        case tADDR:  // ADDR is a 6309 mnemonic too; it names the data address in either mode
          Emit(boPushAddr);
          Reader.Take();
          return;
        default: break;
      }
      break;
    }
    case I_Ident: {
      std::string Name = Item.ITxt;
      Reader.Take();
      if (!NamedValue(Name)) SymbolValue(std::move(Name));
      return;
    }
    default: break;
  }
  Error(SyntaxErrorText);
  // The terminators stay for the level that expects them; anything else is passed over.
  if (Item.Item != I_Null && !Reader.IsChar(",") && !Reader.IsChar(")")) Reader.Take();
}

// ( expression )
void TBreakpointCompiler::Bracketed() {
  Reader.Take();
  Expression();
  if (Reader.IsChar(")")) Reader.Take();
  else if (!bAbandoned) Error(SyntaxErrorText);
}

// [ expression ] reads a byte; [ expression ]W a little-endian word.
void TBreakpointCompiler::MemoryAccess() {
  Reader.Take();
  Expression();
  if (Reader.IsChar("]")) Reader.Take();
  else if (!bAbandoned) Error(SyntaxErrorText);
  const TLexPos& Next = Reader.Look();
  if (Next.Item == I_Ident && (Next.ITxt == "W" || Next.ITxt == "w")) {
    Reader.Take();
    Emit(boPeekWord);
  } else {
    Emit(boPeek);
  }
}

bool TBreakpointCompiler::RegisterPrimary(TToken Token) {
  switch (Token) {
    case tA: Emit(boPushA); return true;
    case tB: Emit(boPushB); return true;
    case tD: Emit(boPushD); return true;
    case tCCR: Emit(boPushF); return true;
    case tX: Emit(boPushX); return true;
    case tY: Emit(boPushY); return true;
    case tU: Emit(boPushU); return true;
    case tS: Emit(boPushS); return true;
    case tPC: Emit(boPushPC); return true;
    default: return false;
  }
}

// The machine's counters and the data-access context, in the cases the language accepts.
bool TBreakpointCompiler::NamedValue(const std::string& Name) {
  if (Name == "CYCLE" || Name == "cycle") {
    Emit(boPushCycle);
  } else if (Name == "TSTATE" || Name == "tstate") {
    Emit(boPushTState);
  } else if (Name == "ADDR" || Name == "addr") {
    Emit(boPushAddr);
  } else if (Name == "DATA" || Name == "data") {
    Emit(boPushData);
  } else if (Name == "DATAWORD" || Name == "dataword") {
    Emit(boPushDataWord);
  } else if (CompareNoCaseAscii(Name, "BIS16BIT") == 0) {
    Emit(boPushIs16Bit);
  } else {
    return false;
  }
  return true;
}

// A symbol of the last assembly, its name optionally joined by "." to a second identifier.
// A name the assembly does not know compiles to nothing.
void TBreakpointCompiler::SymbolValue(std::string Name) {
  if (Reader.IsChar(".")) {
    Reader.Take();
    const TLexPos& Member = Reader.Look();
    if (Member.Item != I_Ident) {
      Error(SyntaxErrorText);
      return;
    }
    Name += '.';
    Name += Member.ITxt;
    Reader.Take();
  }
  const TRec* Symbol = Setup.Symbols ? Setup.Symbols->FindSymbol(Name, true) : nullptr;
  if (!Symbol) return;
  switch (Symbol->Mode) {
    case VarType::Addr:
    case VarType::Var:
    case VarType::Integer: Emit(boPushInt, Symbol->IntValue); return;
    case VarType::Float: Emit(boPushInt, RoundToInt32(Symbol->FltValue)); return;
    default: Error(SyntaxErrorText); return;
  }
}

// name ( condition , argument { , argument } ): the operand counts the arguments after the
// condition. Without "(" the name compiles to nothing.
void TBreakpointCompiler::FunctionCall(TToken Function) {
  Reader.Take();
  if (!Reader.IsChar("(")) return;
  Reader.Take();
  Expression();
  int32_t nArguments = 0;
  if (Reader.IsChar(",")) {
    do {
      Reader.Take();
      Expression();
      ++nArguments;
    } while (!bAbandoned && Reader.IsChar(","));
  } else if (!bAbandoned) {
    // For these three a missing argument is only reported; the call still runs.
    const bool bReportOnly = Function == tQUORPRINT || Function == tOUTPUT_HEX || Function == tOUTPUT_BIN;
    Error(SyntaxErrorText, !bReportOnly);
  }
  if (Reader.IsChar(")")) Reader.Take();
  else if (!bAbandoned) Error(SyntaxErrorText);
  const bool bToFile = Function == tOUTPUT_HEX || Function == tOUTPUT_BIN;
  if (bToFile && nArguments < 2 && !bAbandoned) Error(NotEnoughParametersText);
  switch (Function) {
    case tQUORPRINT: Emit(boQuorPrint, nArguments); return;
    case tQUORPRINTHEX: Emit(boQuorPrintHex, nArguments); return;
    case tOUTPUT_HEX: Emit(boOutputHex, nArguments); return;
    case tOUTPUT_BIN: Emit(boOutputBin, nArguments); return;
    default: Emit(boQuorDisplayAddr, nArguments); return;
  }
}

}  // namespace quor
