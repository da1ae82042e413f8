// Macros: definition, invocation with item-stream arguments, and MEND.
#include "assembler/assembler.h"
#include "common/text.h"

namespace quor {

namespace {

constexpr int32_t MaxMacroDepth = 250;

}  // namespace

// name MACRO(p1, p2, ...): the body is read at each invocation, not now.
void TAssembler::MacroDefinition() {
  bDotSeen = false;
  TRec* Label = TakeLineLabel();
  if (!Label) return;
  if (!Lexer.Lex.ProcPrefix.empty()) {
    AddError(msgNestingError);
    return;
  }
  if (Label->Mode != VarType::Undef && Label->Mode != VarType::Macro) {
    AddError(msgSyntaxError);
    return;
  }
  if (!ExpectChar("(")) return;
  auto Definition = std::make_unique<TMacroDefinition>();
  Lexer.LookItem();
  if (Lexer.IsChar(")")) {
    Lexer.GetItem();
  } else {
    Lexer.bSkipping = true;  // parameter names are not substituted nor evaluated
    for (bool bMore = true; bMore;) {
      Lexer.GetItem();
      if (Lexer.Lex.Item != I_Ident) {
        Lexer.bSkipping = false;
        AddError(msgNotImplemented);
        return;
      }
      const std::string Name(Lexer.ItemText());
      for (const TMacroParam& Formal : Definition->pMacroParams) {
        if (Formal.Name == Name) {
          Lexer.bSkipping = false;
          AddError(msgParameterDuplicated);
          return;
        }
      }
      Definition->pMacroParams.push_back(TMacroParam{Name, {}, 0, 0, 0});
      // Anything after the name up to the next "," or ")" is ignored.
      do Lexer.GetItem();
      while (!Lexer.IsChar(",") && !Lexer.IsChar(")") && Lexer.Lex.Item != I_EOL && Lexer.Lex.Item != I_Null);
      bMore = Lexer.IsChar(",");
      if (!bMore && !Lexer.IsChar(")")) {
        Lexer.bSkipping = false;
        AddError(msgSyntaxError);
        return;
      }
    }
    Lexer.bSkipping = false;
  }
  Lexer.SaveLexPos(Definition->StartLex);  // the rest of this line already belongs to the body
  Label->Mode = VarType::Macro;
  Label->IntValue = CurrentSegment().PC;
  Label->LastPass = nPass;
  Label->pMacro = std::move(Definition);
  SkipToEnd({tMACRO}, {tMEND});
}

// The actual arguments of an invocation, as positions in the calling text; "(" is current.
bool TAssembler::ReadMacroArguments(std::vector<TMacroParam>& Actuals, const std::vector<TMacroParam>& Formals) {
  Actuals.clear();
  if (Formals.empty()) {
    Lexer.LookItem();
    if (Lexer.IsChar(")")) {
      Lexer.GetItem();
      return true;
    }
    AddError(msgTooManyParameters);
    return false;
  }
  const bool bWasSkipping = Lexer.bSkipping;
  Lexer.bSkipping = true;  // arguments are recorded, not read
  bool bComplete = true;
  for (size_t i = 0; i < Formals.size() && bComplete; ++i) {
    TMacroParam& Actual = Actuals.emplace_back();
    Actual.Name = Formals[i].Name;
    Lexer.SaveLexPos(Actual.Pos);
    int32_t Parentheses = 0, Braces = 0;
    for (;;) {
      Lexer.GetItem();
      if (Lexer.Lex.Item == I_Null || (Lexer.Lex.Item == I_EOL && Parentheses == 0 && Braces == 0)) {
        bComplete = false;
        break;
      }
      if (Lexer.IsChar("(")) ++Parentheses;
      if (Lexer.IsChar("{")) ++Braces;
      if (Lexer.IsChar("}")) --Braces;
      if (Lexer.IsChar(")") && Parentheses-- == 0) break;
      if (Lexer.IsChar(",") && Parentheses == 0 && Braces == 0) break;
    }
    if (!bComplete) break;
    Actual.LexTermLine = Lexer.TermLine;
    Actual.LexTermPos = Lexer.TermPos;
    Actual.LexTermSrc = Lexer.TermSrc;
    const bool bLast = i + 1 == Formals.size();
    if (Lexer.IsChar(",") && bLast) {
      Lexer.bSkipping = bWasSkipping;
      AddError(msgTooManyParameters);
      return false;
    }
    if (Lexer.IsChar(")") && !bLast) {
      Lexer.bSkipping = bWasSkipping;
      AddError(msgNotEnoughParameters);
      return false;
    }
  }
  Lexer.bSkipping = bWasSkipping;
  if (!bComplete) AddError(msgSyntaxError);
  return bComplete;
}

void TAssembler::InvokeMacro(const std::string& Name) {
  const std::string& Prefix = Lexer.Lex.ProcPrefix;
  TRec* Macro = Prefix.empty() ? nullptr : SymbolTable->FindSymbol(Prefix, Name, true);
  if (!Macro) Macro = SymbolTable->FindSymbol(Name, true);
  if (!Macro || Macro->Mode == VarType::Undef) {
    // Pass over the parenthesised group; a missing macro is an error on the output pass.
    Lexer.bSkipping = true;
    for (int32_t Depth = 0; Lexer.Lex.Item != I_Null && Lexer.Lex.Item != I_EOL;) {
      Lexer.GetItem();
      if (Lexer.IsChar("(")) ++Depth;
      if (Lexer.IsChar(")") && --Depth == 0) break;
    }
    Lexer.bSkipping = false;
    if (bOutputPass) AddError(msgMissingMacroDefinition);
    return;
  }
  if (Macro->Mode != VarType::Macro || !Macro->pMacro) {
    AddError(msgSyntaxError);
    return;
  }
  const int32_t Depth = Lexer.Lex.pActiveMacro + 1;
  if (Depth > MaxMacroDepth) {
    AddFatalError(msgOutOfResources);
    return;
  }
  TMacroStackEntry& Call = Lexer.MacroStack[Depth];
  Lexer.GetItem();  // "("
  if (!ReadMacroArguments(Call.LocalParameterList, Macro->pMacro->pMacroParams)) return;
  Call.InvocationLine = StatStartLine;
  Call.InvocationSrc = Lexer.Lex.cSourceListPos;
  Lexer.SaveLexPos(Call.ReturnPos);
  // Labels of the body are private to this expansion.
  std::string BodyPrefix;
  BodyPrefix.reserve(Lexer.Lex.ProcPrefix.size() + Name.size() + 12);
  BodyPrefix.append(Lexer.Lex.ProcPrefix).append(Name).push_back('[');
  AppendHexText(BodyPrefix, static_cast<uint32_t>(Structures.InvocationCounter), 6);
  BodyPrefix.append("].");
  ++Structures.InvocationCounter;
  Lexer.RestoreLexPosKeepScope(Macro->pMacro->StartLex);
  Lexer.Lex.pActiveMacro = Depth;
  Lexer.Lex.ProcPrefix = std::move(BodyPrefix);
}

// MEND ends a REPT body while one is open, otherwise the innermost macro expansion.
void TAssembler::MacroEndStatement() {
  if (Structures.ReptCounter > 0) {
    LoopEndStatement();
    return;
  }
  const int32_t Depth = Lexer.Lex.pActiveMacro;
  if (Depth == 0) {
    AddError(msgSyntaxError);
    return;
  }
  TMacroStackEntry& Call = Lexer.MacroStack[Depth];
  Lexer.RestoreLexPos(Call.ReturnPos, false);
  Call.LocalParameterList.clear();
}

}  // namespace quor
