/*
 * Loads keywords from text lines into a set and classifies identifiers and symbols for the line
 * scanner. LoadKeywords replaces the set and must run before lookups. Each keyword is stored in
 * two spellings made by CaseOf. FindIdentifier copies the identifier span into a std::string for
 * the lookup. FindSymbol scans a fixed table in order and returns the first entry that prefixes
 * the rest of the line.
 */
#include "editor/token_classifier.h"

#include <algorithm>
#include <cctype>

namespace quor {

namespace {

// A mark's text and its token value; comment and fold marks add a token kind and the
// comment-colour bit.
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

// Each character is cast to unsigned char before Convert, because the <cctype> functions accept
// only unsigned-char values or EOF; a negative char would otherwise be passed.
std::string CaseOf(std::string_view Text, int (*Convert)(int)) {
  std::string Result(Text);
  for (char& Ch : Result) Ch = static_cast<char>(Convert(static_cast<unsigned char>(Ch)));
  return Result;
}

}  // namespace

void TSourceTokenClassifier::LoadKeywords(const std::vector<std::string>& Lines, bool bInclude6309) {
  Keywords.clear();
  bool bIn6309Section = false;
  for (const std::string& Line : Lines) {
    const size_t First = Line.find_first_not_of(" \t\r");
    if (First == std::string::npos) continue;
    const std::string_view Keyword = std::string_view(Line).substr(First, Line.find_last_not_of(" \t\r") + 1 - First);
    // Lines after this marker are 6309-only and are kept only when bInclude6309 is set.
    if (Keyword == "[6309]") {
      bIn6309Section = true;
      continue;
    }
    if (bIn6309Section && !bInclude6309) continue;
    // Upper and lower case are both stored, so mixed-case spellings are not keywords.
    Keywords.insert(CaseOf(Keyword, std::toupper));
    Keywords.insert(CaseOf(Keyword, std::tolower));
  }
}

TTokenMatch TSourceTokenClassifier::FindIdentifier(std::string_view Line, int Start, int Length) const {
  // The span becomes a temporary string for the lookup; a hit returns the keyword bit covering the
  // full length.
  if (Keywords.count(std::string(Line.substr(Start, Length)))) return {TokenKeyword, Length};
  return {};
}

TTokenMatch TSourceTokenClassifier::FindSymbol(std::string_view Rest) const {
  for (const TSymbol& Symbol : Symbols) {
    if (Rest.starts_with(Symbol.Text)) return {Symbol.Value, static_cast<int>(Symbol.Text.size())};
  }
  return {};
}

}  // namespace quor
