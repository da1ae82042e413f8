// The option variables and the predefined symbols, made afresh at the start of every pass.
#include "assembler/assembler.h"

namespace quor {

void TAssembler::DefineInternalLabel(std::string_view Name, int32_t Value) {
  TRec* Symbol = Declare({}, Name);
  DefineLabelReported(Symbol, Value);
  Symbol->bInternal = true;
}

void TAssembler::DefineInternalVar(std::string_view Name, const TExpRes& Value) {
  TRec* Symbol = Declare({}, Name);
  SetSymbolValueReported(Symbol, Value, false);
  Symbol->bInternal = true;
}

void TAssembler::DefineInternalString(std::string_view Name, std::string_view Text) {
  TRec* Symbol = Declare({}, Name);
  ReportSymbolOutcome(TSymbolTable::SetSymbolString(Symbol, Text, nPass));
  Symbol->bInternal = true;
}

// Runs at the start of every pass, so each predefined symbol is declared and given its value
// afresh before any source line can read it. The order matters: the option variables must exist
// before the outside labels, and the outside labels come last.
void TAssembler::DefinePredefinedSymbols() {
  static constexpr std::pair<std::string_view, int32_t> Constants[] = {
      {"true", 1},     {"TRUE", 1},     {"false", 0},   {"FALSE", 0},   {"quor6809", 2},
      {"QUOR6809", 2}, {"quorver", 7},  {"QUORVER", 7}, {"quoride", 1}, {"QUORIDE", 1}};
  for (const auto& [Name, Value] : Constants) DefineInternalLabel(Name, Value);
  // The assembly time is defined under both spellings, as the constants above are, so either case
  // finds it.
  DefineInternalString("timestr", AssemblyTime);
  DefineInternalString("TIMESTR", AssemblyTime);

  // The program directory is given with backslashes and a trailing backslash, so "C:/quor" becomes
  // "C:\quor\". An empty directory stays empty and gets no backslash.
  std::string ExecDir = AssemblerSettings.ProgramDirectory;
  for (char& c : ExecDir) {
    if (c == '/') c = '\\';
  }
  if (!ExecDir.empty() && ExecDir.back() != '\\') ExecDir += '\\';
  DefineInternalString("QUOREXECDIR", ExecDir);

  DefineOptionVariables();
  const int32_t Heaven = AssemblerSettings.bHeavenOrHell ? 1 : 0;
  DefineInternalLabel("bQuorRunningInHeaven", Heaven);
  DefineInternalLabel("bQuorRunningInHell", Heaven);
  DefineOutsideLabels();
}

// The labels given from outside the source (quor asm -D), as EQU defines them.
void TAssembler::DefineOutsideLabels() {
  // An integer value is defined as a label, as EQU would do it. Any other sort of value is stored
  // as a symbol value, with the flag passed as true.
  for (const TLabelDefinition& Definition : AssemblerSettings.Definitions) {
    TRec* Label = Declare({}, Definition.Name);
    if (Definition.Value.Sort == erInteger) {
      DefineLabelReported(Label, Definition.Value.Int);
    } else {
      SetSymbolValueReported(Label, Definition.Value, true);
    }
  }
}

void TAssembler::DefineOptionVariables() {
  static constexpr std::string_view Names[OptionVariableCount] = {
      "qoStrict",   "qoCheckORG",           "qoAllowFloatingLabels",   "qoWarnLeadingZero",
      "qoWarnFlow", "qoStringIndexFromZero", "qoLogicOperatorsHighPri", "qoSupportStringEscapes",
      "qoWarnStatementAfterOperand"};
  const TAssemblerSettings& s = AssemblerSettings;
  // The values line up index by index with Names above. Two options are stored inverted: a silent
  // leading zero gives qoWarnLeadingZero 0, and executing checks give qoWarnFlow 0.
  const int32_t Values[OptionVariableCount] = {
      s.bStrictMode ? 1 : 0,
      s.bORG_Changes ? 1 : 0,
      s.bAllowFloatingLabels ? 1 : 0,
      s.bSilentLeadingZero ? 0 : 1,
      s.bExecutingChecks ? 0 : 1,
      s.bStringIndexFromZero ? 1 : 0,
      s.bLogicOperatorHighPriority ? LogicHighPriorityMarker : 0,
      s.bSupportStringEscapes ? 1 : 0,
      s.bWarnStatementAfterOperand ? 1 : 0};
  for (int v = 0; v < OptionVariableCount; ++v) {
    TExpRes Value;
    Value.SetInt(Values[v]);
    DefineInternalVar(Names[v], Value);
    // The symbol records are kept so that SetOptionVariable and the lexer can reach the live
    // values without looking the names up again.
    OptionSymbols[v] = SymbolTable->FindSymbol(Names[v], false);
  }
  // The lexer reads these two options through pointers into the symbols' IntValue. A later
  // assignment to qoSupportStringEscapes or qoWarnLeadingZero, or a call to SetOptionVariable,
  // therefore changes how the lexer behaves from then on.
  Lexer.pSupportStringEscapes = &OptionSymbols[ovSupportStringEscapes]->IntValue;
  Lexer.pWarnLeadingZero = &OptionSymbols[ovWarnLeadingZero]->IntValue;
}

void TAssembler::SetOptionVariable(TOptionVariable Variable, int32_t Value) {
  // Does nothing for a variable whose symbol was not found when the option variables were defined.
  if (OptionSymbols[Variable]) OptionSymbols[Variable]->IntValue = Value;
}

}  // namespace quor
