// IF, ELSEIF (ELIF), ELSE and ENDIF.
#include "assembler/assembler.h"

namespace quor {

void TAssembler::IfStatement() {
  const int32_t Condition = Get_IntExpr();
  auto& Levels = Structures.IfElseSeen;
  if (Levels.size() >= TStructuredState::NestingLimit) {
    AddError(msgOutOfResources);
    return;
  }
  Levels.push_back(false);
  if (Condition == 0) SkipConditional(true);
}

// ELSE or ELSEIF reached while assembling: the branch taken ends here, the rest of the
// level is skipped. ELSE marks the level.
void TAssembler::ElseStatement(bool bElse) {
  auto& Levels = Structures.IfElseSeen;
  if (Levels.empty()) {
    AddError(msgMissingIf);
    return;
  }
  if (Levels.back()) {
    AddError(msgSyntaxError);
    return;
  }
  if (bElse) Levels.back() = true;
  SkipConditional(false);
}

void TAssembler::EndIfStatement() {
  auto& Levels = Structures.IfElseSeen;
  if (Levels.empty()) {
    AddError(msgMissingIf);
    return;
  }
  Levels.pop_back();
}

// Passes over the rest of the current IF level. With bTakeBranch (the IF or an ELSEIF was
// false) an ELSE, or an ELSEIF whose condition holds, ends the skipping; otherwise only the
// level's ENDIF does, and a second ELSE, or an ELSEIF after the ELSE, is an error that ends it.
void TAssembler::SkipConditional(bool bTakeBranch) {
  auto& Levels = Structures.IfElseSeen;
  const size_t Level = Levels.size();
  Lexer.bSkipping = true;
  while (SkipItem()) {
    if (Lexer.Lex.Item != I_TokenN) continue;
    const TToken Keyword = Lexer.Lex.ITokVal;
    if (Keyword == tIF) {
      Levels.push_back(false);
      continue;
    }
    if (Keyword == tENDIF) {
      Levels.pop_back();
      if (Levels.size() < Level) break;
      continue;
    }
    if (Keyword != tELSE && Keyword != tELSEIF && Keyword != tELIF) continue;
    if (Levels.size() > Level) {  // a nested level that is skipped whole
      Levels.back() = true;
      continue;
    }
    StatStartLine = Lexer.Lex.ILine;  // the message belongs to this line
    if (Levels.back()) {
      Lexer.bSkipping = false;
      AddError(msgSyntaxError);
      break;
    }
    if (Keyword == tELSE) {
      Levels.back() = true;
      if (bTakeBranch) break;
      continue;
    }
    if (bTakeBranch) {
      Lexer.bSkipping = false;
      const int32_t Condition = Get_IntExpr();
      Lexer.bSkipping = true;
      if (Condition != 0) break;
    }
  }
  Lexer.bSkipping = false;
}

}  // namespace quor
