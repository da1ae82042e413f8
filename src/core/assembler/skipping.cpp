// Passing over code that is not assembled: items are read one by one with skipping on
// (no parameter substitution, no warnings), comments passed over whole.
#include <algorithm>

#include "assembler/assembler.h"

namespace quor {

// Reads the next item while skipping; false at the end of the source.
bool TAssembler::SkipItem() {
  const bool bLineStart = Lexer.Lex.Item == I_EOL;
  Lexer.GetItem();
  if (bLineStart && Lexer.IsChar("*")) {
    Lexer.DiscardRestOfLine();  // a comment line
  } else if (Lexer.IsChar("/*")) {
    for (int32_t Depth = 1; Depth > 0;) {
      Lexer.GetItem();
      if (Lexer.Lex.Item == I_Null) break;
      if (Lexer.IsChar("/*")) ++Depth;
      if (Lexer.IsChar("*/")) --Depth;
    }
  }
  return Lexer.Lex.Item != I_Null;
}

// Skips to the keyword that closes the current block, counting nested blocks. The closing
// keyword is left current; false when the source ended first.
bool TAssembler::SkipToEnd(std::initializer_list<TToken> Openers, std::initializer_list<TToken> Closers) {
  auto IsOneOf = [](TToken Token, std::initializer_list<TToken> Tokens) {
    return std::find(Tokens.begin(), Tokens.end(), Token) != Tokens.end();
  };
  const bool bWasSkipping = Lexer.bSkipping;
  Lexer.bSkipping = true;
  bool bFound = false;
  for (int32_t Depth = 0; SkipItem();) {
    if (Lexer.Lex.Item != I_TokenN) continue;
    if (IsOneOf(Lexer.Lex.ITokVal, Openers)) {
      ++Depth;
    } else if (IsOneOf(Lexer.Lex.ITokVal, Closers) && Depth-- == 0) {
      bFound = true;
      break;
    }
  }
  Lexer.bSkipping = bWasSkipping;
  return bFound;
}

}  // namespace quor
