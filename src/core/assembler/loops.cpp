// Repetition: REPEAT/UNTIL, WHILE/WEND, LOOP (and REPT)/LEND, FOR/NEXT.
#include "assembler/assembler.h"
#include "common/numeric.h"

namespace quor {

namespace {

// An integer or float result as a float; a string is no number.
bool FloatOf(const TExpRes& Value, long double& Number) {
  // Number is left as it was for a string result, and false is returned.
  if (Value.Sort == erInteger) Number = Value.Int;
  if (Value.Sort == erFloat) Number = Value.Float;
  return Value.Sort == erInteger || Value.Sort == erFloat;
}

}  // namespace

// The position saved here is just after REPEAT, so UNTIL sends reading back to the first statement
// of the body.
void TAssembler::RepeatStatement() {
  auto& Stack = Structures.RepeatStack;
  if (Stack.size() >= TStructuredState::StackLimit) {
    AddError(msgOutOfResources);
    return;
  }
  Stack.emplace_back();
  Lexer.SaveLexPos(Stack.back());
}

void TAssembler::UntilStatement() {
  // The condition is read before the stack is checked, so its expression is used up even when
  // there is no open REPEAT.
  const int32_t Condition = Get_IntExpr();
  auto& Stack = Structures.RepeatStack;
  if (Stack.empty()) {
    AddError(msgMissingRepeat);
    return;
  }
  if (Condition != 0) {
    Stack.pop_back();
  } else {
    Lexer.RestoreLexPos(Stack.back(), false);  // the body again, not the REPEAT itself
  }
}

void TAssembler::WhileStatement() {
  auto& Stack = Structures.WhileStack;
  if (Stack.size() >= TStructuredState::StackLimit) {
    AddError(msgOutOfResources);
    return;
  }
  Stack.emplace_back();
  Lexer.SaveLexPos(Stack.back());  // before the condition: WEND evaluates it again
  // A true condition leaves the entry open for WEND. A false one drops the entry and passes over
  // the body with SkipToEnd, with WHILE as the opener and WEND as the closer.
  if (Get_IntExpr() != 0) return;
  Stack.pop_back();
  SkipToEnd({tWHILE}, {tWEND});
}

void TAssembler::WendStatement() {
  auto& Stack = Structures.WhileStack;
  if (Stack.empty()) {
    AddError(msgMissingWhile);
    return;
  }
  // Reading goes back to the condition, and WhileStatement pushes a fresh entry after this one is
  // popped. The stack depth therefore stays the same from pass to pass, and a false condition
  // skips to this same WEND.
  Lexer.RestoreLexPos(Stack.back(), false);
  Stack.pop_back();
  WhileStatement();
}

// The variable of a LOOP or FOR: a new name, or an existing variable of a kind that may
// count (integer; with bAllowFloat also float).
TRec* TAssembler::LoopVariable(bool bAllowFloat, bool& bIsFloat) {
  // The name is looked up under the procedure prefix first, then on its own. An unknown name is
  // declared under the prefix, and a variable of any other kind gives nullptr, which the callers
  // report as a syntax error.
  bIsFloat = false;
  Lexer.LookItem();
  if (Lexer.Lex.Item != I_Ident) return nullptr;
  Lexer.GetItem();
  std::string Name;
  if (!ReadDottedName(Name)) return nullptr;
  const std::string& Prefix = Lexer.Lex.ProcPrefix;
  TRec* Variable = Prefix.empty() ? nullptr : SymbolTable->FindSymbol(Prefix, Name, true);
  if (!Variable) Variable = SymbolTable->FindSymbol(Name, true);
  if (!Variable) return Declare(Prefix, Name);
  if (bAllowFloat && Variable->Mode == VarType::Float) {
    bIsFloat = true;
    return Variable;
  }
  return (Variable->Mode == VarType::Integer || Variable->Mode == VarType::Undef) ? Variable : nullptr;
}

void TAssembler::LoopStatement(bool bRept) {
  const int32_t Count = Get_IntExpr();
  TRec* Variable = nullptr;
  Lexer.LookItem();
  if (Lexer.IsChar(",")) {
    Lexer.GetItem();
    bool bIsFloat = false;
    Variable = LoopVariable(false, bIsFloat);
    if (!Variable) {
      AddError(msgSyntaxError);
      return;
    }
  }
  if (bRept) bForeignDialect = true;
  auto& Stack = Structures.LoopStack;
  // A count below 1 skips the body without an error; only a full stack is an error. A REPT body
  // may also end at MEND.
  if (Count < 1 || Stack.size() >= TStructuredState::StackLimit) {
    if (Count >= 1) AddError(msgOutOfResources);
    if (bRept) {
      SkipToEnd({tLOOP, tREPT}, {tLEND, tMEND});
    } else {
      SkipToEnd({tLOOP, tREPT}, {tLEND});
    }
    return;
  }
  TLoopEntry& Entry = Stack.emplace_back();
  Lexer.SaveLexPos(Entry.StartPos);
  Entry.Count = Count;
  Entry.pLoopVar = Variable;
  Entry.bRept = bRept;
  // ReptCounter counts open REPT bodies, so that MEND ends the loop rather than a macro expansion.
  if (bRept) ++Structures.ReptCounter;
  if (Variable) {
    TExpRes Zero;
    SetSymbolValueReported(Variable, Zero, false);
  }
}

void TAssembler::LoopEndStatement() {
  auto& Stack = Structures.LoopStack;
  if (Stack.empty()) {
    AddError(msgMissingLoop);
    return;
  }
  TLoopEntry& Entry = Stack.back();
  // Index counts the LEND statements reached, and the body runs again while it stays below Count.
  // If Index starts at 0, Count 3 runs the body three times, with the variable at 0, then 1, then
  // 2.
  if (++Entry.Index < Entry.Count) {
    if (Entry.pLoopVar) {
      TExpRes Index;
      Index.SetInt(Entry.Index);
      SetSymbolValueReported(Entry.pLoopVar, Index, false);
    }
    Lexer.RestoreLexPos(Entry.StartPos, false);
    return;
  }
  if (Entry.bRept && Structures.ReptCounter > 0) --Structures.ReptCounter;
  Stack.pop_back();
}

void TAssembler::ForStatement() {
  bool bIsFloat = false;
  TRec* Variable = LoopVariable(true, bIsFloat);
  if (!Variable || !ExpectChar("=")) {
    AddError(msgSyntaxError);
    return;
  }
  TExpRes Start, End, Step;
  Step.SetInt(1);
  Get_Expr(Start);
  Lexer.LookItem();
  if (!Lexer.IsToken(tTO)) {
    AddError(msgSyntaxError);
    return;
  }
  Lexer.GetItem();
  Get_Expr(End);
  Lexer.LookItem();
  if (Lexer.IsToken(tSTEP)) {
    Lexer.GetItem();
    Get_Expr(Step);
  }
  // A float loop is used only when the variable already holds a float; an integer loop rounds
  // float bounds and reports string bounds.
  TForEntry Entry;
  Entry.pForVar = Variable;
  Entry.bIsInteger = !bIsFloat;
  TExpRes First;
  bool bEnter = false;
  if (bIsFloat) {
    long double FirstValue = 0;
    if (!FloatOf(Start, FirstValue) || !FloatOf(End, Entry.FinalValueF) || !FloatOf(Step, Entry.StepValueF)) {
      AddError(msgSyntaxError);
      return;
    }
    First.SetFloat(FirstValue);
    // The body is entered only if the step moves toward the end value: FOR I = 1 TO 0 skips it,
    // and a step of 0 never enters.
    bEnter = (Entry.StepValueF > 0 && Entry.FinalValueF >= FirstValue) ||
             (Entry.StepValueF < 0 && FirstValue >= Entry.FinalValueF);
  } else {
    auto IntegerOf = [this](const TExpRes& Value) {
      if (Value.Sort == erFloat) return RoundToInt32(Value.Float);
      if (Value.Sort != erInteger) AddError(msgSyntaxError);
      return Value.Int;
    };
    First.SetInt(IntegerOf(Start));
    Entry.FinalValueI = IntegerOf(End);
    Entry.StepValueI = IntegerOf(Step);
    bEnter = (Entry.StepValueI > 0 && Entry.FinalValueI >= First.Int) ||
             (Entry.StepValueI < 0 && First.Int >= Entry.FinalValueI);
  }
  auto& Stack = Structures.ForStack;
  if (!bEnter || Stack.size() >= TStructuredState::StackLimit) {
    if (bEnter) AddError(msgOutOfResources);
    SkipToEnd({tFOR}, {tNEXT, tFEND});
    return;
  }
  // The position is saved after the whole FOR statement, so NEXT resumes at the first statement of
  // the body. The variable is set only when the body is entered.
  Lexer.SaveLexPos(Entry.StartPos);
  SetSymbolValueReported(Variable, First, false);
  Stack.push_back(std::move(Entry));
}

void TAssembler::NextStatement() {
  auto& Stack = Structures.ForStack;
  if (Stack.empty()) {
    AddError(msgMissingFor);
    return;
  }
  TForEntry& Entry = Stack.back();
  TRec* Variable = Entry.pForVar;
  TExpRes Value;
  bool bContinue = false;
  if (Entry.bIsInteger) {
    // The next value is built from the variable's current value, so an assignment to it inside the
    // body changes the count. With FOR I = 1 TO 5 STEP 2, NEXT gives 3 and 5 and goes on, then
    // gives 7 and stops.
    Value.SetInt(WrapAdd(Variable->IntValue, Entry.StepValueI));
    bContinue = (Entry.StepValueI > 0 && Entry.FinalValueI >= Value.Int) ||
                (Entry.StepValueI < 0 && Value.Int >= Entry.FinalValueI);
  } else {
    Value.SetFloat(Variable->FltValue + Entry.StepValueF);
    bContinue = (Entry.StepValueF > 0 && Entry.FinalValueF >= Value.Float) ||
                (Entry.StepValueF < 0 && Value.Float >= Entry.FinalValueF);
  }
  // The value is stored even when the loop ends, so the variable is left one step past the final
  // value, 7 in that example.
  SetSymbolValueReported(Variable, Value, false);
  if (bContinue) {
    Lexer.RestoreLexPos(Entry.StartPos, false);
  } else {
    Stack.pop_back();
  }
}

}  // namespace quor
