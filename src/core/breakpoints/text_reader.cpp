#include "breakpoints/text_reader.h"

#include "common/text.h"

namespace quor {

TBreakpointTextReader::TBreakpointTextReader(const TKeywordTable& Keywords)
    : Lexer(std::make_unique<TLexer>(Keywords, static_cast<TLexerHost&>(*this))) {
  Lexer->pSupportStringEscapes = &StringEscapes;
  // As inside an open parenthesis of an assembler expression: look-ahead reads past line ends.
  Lexer->MultiLineDepth = 1;
  StartOver();
}

void TBreakpointTextReader::SetText(std::string_view Text, bool bStringEscapes) {
  Lines.clear();
  ForEachLine(Text, [this](std::string_view Line) { Lines.emplace_back(Line); });
  StringEscapes = bStringEscapes ? 1 : 0;
  StartOver();
}

void TBreakpointTextReader::StartOver() {
  Lexer->StartSource(0, &Lines);
  Lexer->Lex.Item = I_Null;
}

std::string TBreakpointTextReader::DescribeItem() const {
  // The assembler's detailed report has no text for floats; the dump names them.
  if (Lexer->Lex.Item == I_Float) return "Float {" + Lexer->Lex.ITxt + "}";
  return Lexer->ShowItem();
}

std::vector<std::string> TBreakpointTextReader::ItemDump() {
  StartOver();
  std::vector<std::string> Dump;
  for (;;) {
    Look();
    Dump.push_back(DescribeItem());
    if (Lexer->Lex.Item == I_Null) break;
    Take();
  }
  return Dump;
}

}  // namespace quor
