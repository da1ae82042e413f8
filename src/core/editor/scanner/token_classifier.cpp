/*
 * Keeps a set of keywords loaded from text lines and answers the line scanner's two questions:
 * whether an identifier span is a keyword, and which operator or comment or fold mark starts the
 * rest of a line. LoadKeywords must run before any lookup, and it replaces the whole set each time
 * it runs. FindSymbol walks a fixed table in order and returns the first entry whose text prefixes
 * the rest of the line.
 */
#include "editor/scanner/token_classifier.h"

#include "keywords/keyword_texts.h"

#include "common/text.h"

namespace quor {

namespace {

// A mark's text and the token value returned for it; comment and fold marks carry a token kind
// built with MakeToken plus the comment-colour bit.
struct TSymbol {
  std::string_view Text;
  uint32_t Value;
};

// Two-character symbols first, so that ">=" is not read as ">".
constexpr TSymbol Symbols[] = {
    {">>", 1},
    {">=", 6},
    {"<<", 0},
    {"<>", 3},
    {"<=", 7},
    {"//", MakeToken(tkLineComment) | TokenCommentColour},
    {"/*", MakeToken(tkCommentOpener, 1) | TokenCommentColour},
    {"*/", MakeToken(tkCommentCloser, 2) | TokenCommentColour},
    {"{{", MakeToken(tkFoldOpener, 3) | TokenCommentColour},
    {"}}", MakeToken(tkFoldCloser, 4) | TokenCommentColour},
    {";", MakeToken(tkLineComment) | TokenCommentColour},
    {"=", 2},
    {">", 4},
    {"<", 5},
};

}  // namespace

void TSourceTokenClassifier::LoadKeywords(const std::vector<std::string>& Lines, bool bInclude6309) {
  Keywords.clear();
  bool bIn6309Section = false;
  for (const std::string& Line : Lines) {
    const size_t First = Line.find_first_not_of(" \t\r");
    if (First == std::string::npos) continue;
    // The slice runs from the first to the last non-blank character, so "  lda \r" yields "lda".
    const std::string_view Keyword = std::string_view(Line).substr(First, Line.find_last_not_of(" \t\r") + 1 - First);
    // Lines after the marker belong to the 6309 section; the marker itself is never stored.
    if (Keyword == KeywordList6309Marker) {
      bIn6309Section = true;
      continue;
    }
    if (bIn6309Section && !bInclude6309) continue;
    // Only these two spellings are stored, so "LDA" and "lda" match but "Lda" does not.
    Keywords.insert(UpperCaseAscii(Keyword));
    Keywords.insert(LowerCaseAscii(Keyword));
  }
}

TTokenMatch TSourceTokenClassifier::FindIdentifier(std::string_view Line, int Start, int Length) const {
  // The transparent hash looks up the string_view directly, and a hit covers the whole identifier.
  if (Keywords.contains(Line.substr(Start, Length))) return {TokenKeyword, Length};
  return {};
}

TTokenMatch TSourceTokenClassifier::FindSymbol(std::string_view Rest) const {
  for (const TSymbol& Symbol : Symbols) {
    // The first match wins, so longer marks must come before their one-character prefixes; for
    // example, ">=x" yields value 6 with length 2.
    if (Rest.starts_with(Symbol.Text)) return {Symbol.Value, static_cast<int>(Symbol.Text.size())};
  }
  return {};
}

}  // namespace quor
