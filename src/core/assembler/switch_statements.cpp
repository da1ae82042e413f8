// Selection: SWITCH, CASE, DEFAULT, ENDCASE and ENDSWITCH.
#include "assembler/assembler.h"

namespace quor {

void TAssembler::SwitchStatement() {
  TExpRes Value;
  Get_Expr(Value);
  auto& Stack = Structures.SwitchStack;
  if (Stack.size() >= TStructuredState::StackLimit) {
    AddError(msgOutOfResources);
    return;
  }
  Stack.push_back(Value.Sort);
  SkipSwitch(Value, false);
}

// A CASE list: values and "low .. high" ranges, each of the switch value's kind. With
// bCompare, true when one of them matches the value.
bool TAssembler::CaseListMatches(const TExpRes& Value, bool bCompare) {
  const TExpSort Kind = Structures.SwitchStack.back();
  bool bMatch = false;
  for (;;) {
    TExpRes Low, High;
    Get_Expr(Low);
    Lexer.LookItem();
    const bool bRange = Lexer.IsChar("..");
    if (bRange) {
      Lexer.GetItem();
      Get_Expr(High);
    }
    if (Kind == erError) {
      AddError(msgSyntaxError);
      return false;
    }
    if (Low.Sort != Kind || (bRange && (High.Sort != Kind || Kind == erString))) {
      AddError(msgSwitchTypeMismatch);
      return false;
    }
    if (bCompare && !bMatch) {
      switch (Kind) {
        case erInteger:
          bMatch = bRange ? (Value.Int >= Low.Int && Value.Int <= High.Int) : Value.Int == Low.Int;
          break;
        case erFloat:
          bMatch = bRange ? (Value.Float >= Low.Float && Value.Float <= High.Float) : Value.Float == Low.Float;
          break;
        default:
          bMatch = Value.Str == Low.Str;  // strings compare exactly
          break;
      }
    }
    Lexer.LookItem();
    if (!Lexer.IsChar(",")) return bMatch;
    Lexer.GetItem();
  }
}

// Skips forward inside the current SWITCH level: to a CASE that matches or DEFAULT (which
// start assembling), or to ENDSWITCH (which closes the level). With bToEnd only ENDSWITCH
// ends it.
void TAssembler::SkipSwitch(const TExpRes& Value, bool bToEnd) {
  Lexer.bSkipping = true;
  bool bClosed = false;
  for (int32_t Depth = 0; SkipItem();) {
    if (Lexer.Lex.Item != I_TokenN) continue;
    const TToken Keyword = Lexer.Lex.ITokVal;
    if (Keyword == tSWITCH) {
      ++Depth;
    } else if (Keyword == tENDSWITCH) {
      if (Depth-- == 0) {
        Structures.SwitchStack.pop_back();
        bClosed = true;
        break;
      }
    } else if (Depth == 0 && !bToEnd && Keyword == tDEFAULT) {
      bClosed = true;
      break;
    } else if (Depth == 0 && !bToEnd && Keyword == tCASE) {
      StatStartLine = Lexer.Lex.ILine;  // messages of the list belong to its line
      Lexer.bSkipping = false;
      const bool bMatch = CaseListMatches(Value, true);
      Lexer.bSkipping = true;
      if (bMatch) {
        bClosed = true;
        break;
      }
    }
  }
  Lexer.bSkipping = false;
  if (!bClosed && bToEnd) AddError(msgSyntaxError);
}

// CASE or DEFAULT reached while assembling: the previous case runs on into this one.
void TAssembler::CaseStatement(bool bDefault) {
  if (Structures.SwitchStack.empty()) {
    AddError(msgSyntaxError);
    return;
  }
  if (!bDefault) CaseListMatches(TExpRes{}, false);
}

void TAssembler::EndCaseStatement() {
  if (Structures.SwitchStack.empty()) {
    AddError(msgSyntaxError);
    return;
  }
  SkipSwitch(TExpRes{}, true);
}

void TAssembler::EndSwitchStatement() {
  if (Structures.SwitchStack.empty()) {
    AddError(msgSyntaxError);
    return;
  }
  Structures.SwitchStack.pop_back();
}

}  // namespace quor
