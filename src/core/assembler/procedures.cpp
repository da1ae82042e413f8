// Label scopes (PROC, PEND, RETP, SETPREFIX, LABEL, VARIABLE, LOCAL) and structures
// (STRUCT, SEND).
#include "assembler/assembler.h"

namespace quor {

// name PROC opens a scope "name."; PROC without a label an anonymous one.
void TAssembler::ProcStatement() {
  bDotSeen = false;
  TRec* Label = pLineLabel;
  pLineLabel = nullptr;
  // The depth check comes before any scope state changes, so a refused PROC leaves the prefix and
  // depth as they were; the line's label has already been taken here and is not defined.
  if (ProcDepth >= MaxProcedureDepth) {
    AddError(msgOutOfResources);
    return;
  }
  std::string& Prefix = Lexer.Lex.ProcPrefix;
  std::string NewPrefix;
  if (Label) {
    // A labelled PROC defines its label at the current PC and uses that name alone as the new
    // prefix: "io PROC" gives "io.", whatever the enclosing prefix was.
    DefineLabelReported(Label, CurrentSegment().PC);
    NewPrefix = Label->Name + ".";
  } else if (ProcDepth == 0) {
    // A top-level anonymous scope takes its name from the invocation counter: with an empty prefix
    // and a counter of 3 this gives "QuorAP_3.". Clearing every level's index then makes the
    // nested anonymous names start again from 0 under each new outer scope.
    NewPrefix = Prefix + "QuorAP_" + std::to_string(Structures.InvocationCounter) + ".";
    ++Structures.InvocationCounter;
    for (TAnonProcEntry& Level : ProcStack) Level.IndexNumber = 0;
  } else {
    int32_t& Counter = ProcStack[ProcDepth].IndexNumber;
    // A nested anonymous scope drops the prefix's trailing dot and appends this level's index:
    // "QuorAP_3." with index 0 gives "QuorAP_3_0.", and the next one gives "QuorAP_3_1.". The loop
    // below clears deeper levels, so ProcStack must hold MaxProcedureDepth + 1 entries.
    NewPrefix = Prefix.substr(0, Prefix.empty() ? 0 : Prefix.size() - 1) + "_" + std::to_string(Counter) + ".";
    ++Counter;
    for (int32_t Level = ProcDepth + 1; Level <= MaxProcedureDepth; ++Level) ProcStack[Level].IndexNumber = 0;
  }
  ++ProcDepth;
  // The enclosing prefix is saved at the new depth, and PEND restores it from there.
  ProcStack[ProcDepth].PreviousPrefix = Prefix;
  Prefix = std::move(NewPrefix);
}

// PEND closes the innermost procedure; RETP closes it with an RTS.
void TAssembler::ProcEndStatement(bool bReturn) {
  if (!bReturn) bDotSeen = false;
  TRec* Label = pLineLabel;
  pLineLabel = nullptr;
  // PEND warns only inside a procedure, and only when the line has a label or the code would flow
  // on past the end; RETP skips the warning because it plants its own ending.
  if (!bReturn && (Label || CurrentSegment().bFlowOn) && ProcDepth > 0) {
    AddWarning(StatStartLine, "- pend doesn't include a RET instruction");
  }
  if (Label) DefineLabelReported(Label, CurrentSegment().PC);
  if (ProcDepth > 0) {
    Lexer.Lex.ProcPrefix = ProcStack[ProcDepth].PreviousPrefix;
    --ProcDepth;
  } else {
    // A PEND with no open procedure clears any prefix, such as one set by SETPREFIX.
    Lexer.Lex.ProcPrefix.clear();
  }
  // RETP plants its code-ending byte after the scope is closed.
  if (bReturn) PlantCodeEndingFlow(0x39);
}

void TAssembler::SetPrefixStatement() {
  const std::string Text = Get_StrExpr();
  // SETPREFIX replaces the live prefix without touching ProcDepth or ProcStack: "io" gives "io.",
  // and an empty text clears it.
  Lexer.Lex.ProcPrefix = Text.empty() ? std::string() : Text + ".";
}

// LABEL(name [, value]) and VARIABLE(name [, value]) define Prefix + name.
void TAssembler::LabelStatement(TToken Keyword, std::string_view Prefix) {
  const std::string Scope(Prefix);  // reading the operands may re-set the live prefix
  if (!ExpectChar("(")) return;
  const std::string Name = Get_StrExpr();
  TExpRes Value;
  // Without a value operand, the name takes the address of the current item.
  Value.SetInt(CurrentSegment().ItemPC);
  bool bValueGiven = false;
  Lexer.LookItem();
  if (Lexer.IsChar(",")) {
    Lexer.GetItem();
    Get_Expr(Value);
    bValueGiven = true;
  }
  if (!ExpectChar(")") || Name.empty()) {
    AddError(msgSyntaxError);
    return;
  }
  TRec* Symbol = Declare(Scope, Name);
  if (Keyword == tLABEL) {
    // LABEL accepts only an integer value; VARIABLE takes a value of any kind.
    if (Value.Sort != erInteger) {
      AddError(msgSyntaxError);
      return;
    }
    DefineLabelReported(Symbol, Value.Int);
  } else if (bValueGiven) {
    SetSymbolValueReported(Symbol, Value, false);
  } else {
    ReportSymbolOutcome(TSymbolTable::DefineVar(Symbol, Value.Int, nPass));
  }
}

// LOCAL name, ...: another assembler's declaration; the names are not needed here.
void TAssembler::LocalStatement() {
  bForeignDialect = true;
  for (;;) {
    Lexer.LookItem();
    // Only a run of names separated by commas is consumed; the first other item ends the
    // statement.
    if (Lexer.Lex.Item != I_Ident && Lexer.Lex.Item != I_TokenN) return;
    Lexer.GetItem();
    Lexer.LookItem();
    if (!Lexer.IsChar(",")) return;
    Lexer.GetItem();
  }
}

void TAssembler::StructStatement() {
  auto& Stack = Structures.StructStack;
  if (Stack.size() >= TStructuredState::NestingLimit) {
    AddError(msgOutOfResources);
    return;
  }
  TSegmentEntry& Segment = CurrentSegment();
  // STRUCT saves the counters and flow, then restarts the PC at 0, so labels inside take offsets
  // from the structure's start. Nesting is kept by the stack.
  Stack.push_back(TStructEntry{Segment.PC, Segment.LinePC, Segment.ItemPC, Segment.bFlowOn});
  Segment.PC = Segment.LinePC = Segment.ItemPC = 0;
  Segment.bFlowOn = false;
}

void TAssembler::StructEndStatement() {
  auto& Stack = Structures.StructStack;
  if (Stack.empty()) {
    AddError(msgSyntaxError);
    return;
  }
  TSegmentEntry& Segment = CurrentSegment();
  const TStructEntry& Saved = Stack.back();
  // SEND restores exactly what the matching STRUCT saved.
  Segment.PC = Saved.PC;
  Segment.LinePC = Saved.LinePC;
  Segment.ItemPC = Saved.ItemPC;
  Segment.bFlowOn = Saved.bFlowOn;
  Stack.pop_back();
}

}  // namespace quor
