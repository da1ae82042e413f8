// New names for labels Quor cannot take: never a keyword, never a name the program has.
#include <gtest/gtest.h>

#include "porting/label_renamer.h"
#include "porting/quor_names.h"

namespace quor::porting {
namespace {

TEST(LabelRenamerTest, KeywordsPredefinedAndInvalidNamesGetNewNames) {
  TLabelRenamer Labels;
  for (const char* Label : {"END", "end", "End", "SIN", "PAGE", "FILL", "X", "W", "true", "qoStrict", "A.B", "GOOD",
                            "qonst", "L$1"}) {
    Labels.AddDefinition(Label);
  }
  const TRenameMap Map = Labels.Renames();
  const std::pair<const char*, const char*> Expected[] = {
      {"END", "END_"}, {"end", "end_"}, {"SIN", "SIN_"},   {"PAGE", "PAGE_"},       {"FILL", "FILL_"},
      {"X", "X_"},     {"W", "W_"},     {"true", "true_"}, {"qoStrict", "_qoStrict"}, {"A.B", "A_B"},
  };
  for (const auto& [Label, NewName] : Expected) {
    ASSERT_TRUE(Map.contains(Label)) << Label;
    EXPECT_EQ(Map.at(Label), NewName) << Label;
  }
  // Mixed case is no keyword to Quor; ordinary names stay.
  for (const char* Kept : {"End", "GOOD", "qonst", "L$1"}) EXPECT_FALSE(Map.contains(Kept)) << Kept;
}

TEST(LabelRenamerTest, NewNamesNeverMeetAnotherName) {
  TLabelRenamer Labels;
  Labels.AddDefinition("INT");
  Labels.AddDefinition("INT_");
  Labels.AddDefinition("A.B");
  Labels.AddDefinition("A_B");
  // A leading "$" is no start of a Quor name, numbered or not.
  Labels.AddDefinition("$X");
  Labels.AddDefinition("$");
  Labels.AddWordsOf("        LDA   INT_1   ; a word used but defined elsewhere");
  const TRenameMap Map = Labels.Renames();
  EXPECT_EQ(Map.at("INT"), "INT_2");
  EXPECT_EQ(Map.at("A.B"), "A_B1");
  EXPECT_EQ(Map.at("$X"), "_$X");
  EXPECT_EQ(Map.at("$"), "_$");
  for (const auto& [Old, New] : Map) {
    EXPECT_TRUE(IsQuorIdentifier(New)) << New;
    EXPECT_FALSE(IsQuorKeyword(New)) << New;
  }
}

TEST(QuorNamesTest, KeywordsAsTheLexerSeesThem) {
  EXPECT_TRUE(IsQuorKeyword("LDA"));
  EXPECT_TRUE(IsQuorKeyword("lda"));
  EXPECT_FALSE(IsQuorKeyword("Lda"));
  EXPECT_TRUE(IsQuorKeyword("TFM"));  // a 6309 keyword too
  EXPECT_FALSE(IsQuorKeyword("LOOPS"));
  EXPECT_TRUE(IsKeywordIgnoringCase("Lda"));
  EXPECT_TRUE(IsQuorIdentifier("A$%_9"));
  EXPECT_FALSE(IsQuorIdentifier("9A"));
  EXPECT_FALSE(IsQuorIdentifier("A.B"));
}

}  // namespace
}  // namespace quor::porting
