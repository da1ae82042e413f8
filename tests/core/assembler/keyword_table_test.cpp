/*
 * These tests check that a fresh TKeywordTable maps each keyword text, in all upper case or all
 * lower case, to its token. They also cover aliases that share a token with another word, and the
 * 6309 words that only exist after RegisterTokens(true). A text registered a second time keeps its
 * first token. Each entry stores its own name and length, and ClearTokens leaves the table empty.
 */
#include "assembler/keyword_table.h"

#include <gtest/gtest.h>

#include <set>

#include "common/text.h"
#include "keywords/keyword_texts.h"

namespace quor {
namespace {

TEST(KeywordTable, UpperAndLowerCaseAreKeywordsMixedCaseIsNot) {
  TKeywordTable Table;
  // Both all-lower and all-upper spellings are registered, but a mixed spelling like "Lda" has no
  // entry and gives tNil.
  EXPECT_EQ(Table.LookupToken("lda"), tLDA);
  EXPECT_EQ(Table.LookupToken("LDA"), tLDA);
  EXPECT_EQ(Table.LookupToken("Lda"), tNil);
}

TEST(KeywordTable, AliasesMapToTheirTokens) {
  TKeywordTable Table;
  const std::pair<const char*, TToken> Cases[] = {
      {"FCB", tDB},     {"fdb", tDW},      {"RMB", tDS},      {"SETDP", tDP},  {"SP", tS},
      {"CC", tCCR},     {"ACCA", tA},      {"XORA", tEORA},   {"ENDM", tMEND}, {"BITMAP", tokBITMAP},
      {"DEFINED", tDEF}, {"QUORMEM", tQUOR_MEM}, {"OUTPUT_MOTOROLA", tOUTPUT_SREC}, {"DUP", tLOOP},
  };
  for (const auto& [Text, Token] : Cases) EXPECT_EQ(Table.LookupToken(Text), Token) << Text;
}

TEST(KeywordTable, The6309WordsAreKeywordsOnlyWhenRegistered) {
  TKeywordTable Table;
  for (const char* Word : {"E", "F", "W", "V", "LDQ", "TFM", "tfm", "BIXOR"}) {
    EXPECT_EQ(Table.LookupToken(Word), tNil) << Word;
  }
  Table.RegisterTokens(true);
  EXPECT_TRUE(Table.Includes6309());
  EXPECT_EQ(Table.LookupToken("E"), tE);
  EXPECT_EQ(Table.LookupToken("ldq"), tLDQ);
  EXPECT_EQ(Table.LookupToken("TFM"), tTFM);
  EXPECT_EQ(Table.LookupToken("BIXOR"), tBIEOR);
  EXPECT_EQ(Table.LookupToken("ADDD"), tADDD);  // registered again, still the first entry
  Table.RegisterTokens(false);
  EXPECT_EQ(Table.LookupToken("E"), tNil);
}

TEST(KeywordTable, FirstRegistrationOfATextWins) {
  TKeywordTable Table;
  const size_t Before = Table.EntryCount();
  // The text "ORA" already has an entry, so this call adds nothing: the count stays the same and
  // the old token tORA remains.
  Table.RegisterKeyword("ORA", tNOP);
  EXPECT_EQ(Table.EntryCount(), Before);
  EXPECT_EQ(Table.LookupToken("ORA"), tORA);
}

TEST(KeywordTable, OneEntryPerTextAndCase) {
  TKeywordTable Table;
  std::set<std::string> Texts;
  // Each common keyword adds its upper-case and lower-case forms, and the set keeps each distinct
  // text once, so its size is the table's expected entry count.
  for (const TKeywordText& Keyword : CommonKeywords()) {
    Texts.insert(UpperCaseAscii(Keyword.Text));
    Texts.insert(LowerCaseAscii(Keyword.Text));
  }
  EXPECT_EQ(Table.EntryCount(), Texts.size());
  for (const std::string& Text : Texts) {
    const TTokenEntry* Entry = Table.FindTokenEntry(Text);
    ASSERT_NE(Entry, nullptr) << Text;
    EXPECT_EQ(Entry->Name, Text);
    EXPECT_EQ(Entry->Len, static_cast<int32_t>(Text.size()));
  }
}

TEST(KeywordTable, NoTokenForNothingOrTooLong) {
  TKeywordTable Table;
  EXPECT_EQ(Table.LookupToken(""), tNil);
  // A keyword with extra letters after it is no match: only the exact text finds an entry.
  EXPECT_EQ(Table.LookupToken("QUORSYNTAXHIGHLIGHTING"), tNil);
  EXPECT_EQ(Table.LookupToken("QUORSYNTAXHIGHLIGHT"), tQUORSYNTAXHIGHLIGHT);
  EXPECT_EQ(Table.LookupToken("t"), tNil);
}

TEST(KeywordTable, ClearedTableKnowsNothing) {
  TKeywordTable Table;
  // After clearing, even a base mnemonic is gone and the count is zero.
  Table.ClearTokens();
  EXPECT_EQ(Table.LookupToken("LDA"), tNil);
  EXPECT_EQ(Table.EntryCount(), 0u);
}

}  // namespace
}  // namespace quor
