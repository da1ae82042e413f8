// The source editors' token classifier: keywords in upper or lower case (the 6309 section
// only while the 6309 is selected) and the operator and comment table.
#include "editor/scanner/token_classifier.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(SourceTokenClassifier, KeywordsInUpperOrLowerCase) {
  TSourceTokenClassifier Classifier;
  // The list mixes upper and lower case, padding, an empty entry and a "[6309]" section line. The
  // cases expect " STB " to match both STB and stb, and expect ldw, listed after the section line,
  // to match only once LoadKeywords is called with true.
  const std::vector<std::string> List = {"lda", " STB ", "", "[6309]", "ldw"};
  Classifier.LoadKeywords(List, false);
  struct TCase {
    const char* Line;
    bool bKeyword;
  };
  // "Lda" must fail because a keyword matches only in all-lower or all-upper case. "LDAX" must
  // fail because the whole given span has to equal a keyword, not just begin with one.
  const TCase Cases[] = {{"LDA", true}, {"lda", true}, {"Lda", false}, {"stb", true},
                         {"STB", true}, {"ldw", false}, {"LDAX", false}};
  for (const TCase& Case : Cases) {
    const std::string_view Line = Case.Line;
    const TTokenMatch Match = Classifier.FindIdentifier(Line, 0, static_cast<int>(Line.size()));
    EXPECT_EQ(Match.Length, Case.bKeyword ? static_cast<int>(Line.size()) : 0) << Case.Line;
    EXPECT_EQ(Match.Value, Case.bKeyword ? TokenKeyword : 0u) << Case.Line;
  }
  Classifier.LoadKeywords(List, true);
  // Start 2 and length 3 pick out "LDW" inside a longer line, so the match is bounded by the given
  // span and not by the end of the string.
  EXPECT_EQ(Classifier.FindIdentifier("  LDW ,x", 2, 3).Length, 3);
}

TEST(SourceTokenClassifier, SymbolsTheLongestFirst) {
  TSourceTokenClassifier Classifier;
  struct TCase {
    const char* Rest;
    uint32_t Value;
    int Length;
  };
  // The longer symbol wins: ">>" and ">=" both begin with ">" but report length 2, while a lone
  // ">" gives 4 with length 1. "+" and a single "{" are not in the table and give length 0 with
  // value 0.
  const TCase Cases[] = {
      {">> 2", 1, 2},         {">=", 6, 2},           {"<<", 0, 2},           {"<>", 3, 2},
      {"<=", 7, 2},           {"// x", 0x140000, 2},  {"; x", 0x140000, 1},   {"/* x", 0x240001, 2},
      {"*/", 0x340002, 2},    {"{{", 0x440003, 2},    {"}}", 0x540004, 2},    {"=1", 2, 1},
      {"> ", 4, 1},           {"<", 5, 1},            {"+", 0, 0},            {"{", 0, 0},
  };
  for (const TCase& Case : Cases) {
    const TTokenMatch Match = Classifier.FindSymbol(Case.Rest);
    EXPECT_EQ(Match.Length, Case.Length) << Case.Rest;
    EXPECT_EQ(Match.Value, Case.Value) << Case.Rest;
  }
  EXPECT_EQ(TokenKindOf(0x240001), tkCommentOpener);
  EXPECT_EQ(TokenKindOf(0x540004), tkFoldCloser);
}

}  // namespace
}  // namespace quor
