#pragma once
// Reads the text of a breakpoint tab with the source lexer's rules (numbers in every radix
// form, characters, strings, comments, keywords from the keyword table). Line ends separate
// nothing here, so they never come out as items.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/keyword_table.h"
#include "assembler/lexer.h"

namespace quor {

// The lexer's macro and include stacks make it costly to build and are never used here, so
// one reader is kept and given one text after another.
class TBreakpointTextReader final : private TLexerHost {
 public:
  explicit TBreakpointTextReader(const TKeywordTable& Keywords);
  TBreakpointTextReader(const TBreakpointTextReader&) = delete;
  TBreakpointTextReader& operator=(const TBreakpointTextReader&) = delete;

  // Reads Text from its beginning from now on.
  void SetText(std::string_view Text, bool bStringEscapes);

  // The next item, not yet consumed; I_Null at the end of the text.
  const TLexPos& Look() {
    Lexer->LookItem();
    return Lexer->Lex;
  }
  void Take() { Lexer->GetItem(); }
  bool IsChar(std::string_view Text) {
    Look();
    return Lexer->IsChar(Text);
  }
  bool IsToken(TToken Token) {
    Look();
    return Lexer->IsToken(Token);
  }
  // The value of the float item just looked at.
  long double FloatValue() const { return Lexer->IFltVal; }

  // One line per item of the whole text, read again from its start, ending with "Null".
  std::vector<std::string> ItemDump();

 private:
  void StartOver();
  std::string DescribeItem() const;

  // Nothing the lexer reports matters here: a malformed item is the compiler's error.
  void LexError(int) override {}
  void LexFatalError(int) override {}
  void LexLeadingZeroWarning(std::string_view) override {}
  bool LexEvaluateKeywordText(std::string&) override { return false; }

  TSourceLines Lines;
  int32_t StringEscapes = 0;
  std::unique_ptr<TLexer> Lexer;  // kept off the call stack
};

}  // namespace quor
