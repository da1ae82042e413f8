// One line at a time: each kind of conversion, as a table of (line, ported line, kinds), and
// every ported line ported again unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "porting/label_renamer.h"
#include "porting/line_converter.h"

namespace quor::porting {
namespace {

using TKinds = std::vector<TPortChangeKind>;

// One table row: the source line, the text ConvertLine is expected to return for it, and the
// change kinds it is expected to report, in the order they appear in Changes.List.
struct TCase {
  const char* Line;
  const char* Ported;
  TKinds Kinds;
};

// Each test gets its own renamer, rename map and context built from the same label list, so the
// renamed forms in every table follow from that list.
class LineConverterTest : public ::testing::Test {
 protected:
  LineConverterTest() {
    // These are the labels the program defines. A label not in the list, such as HERE, is expected
    // to keep its name, and TABLE and TABLEN stay because they are valid and no keyword.
    for (const char* Label : {"END", "INT", "SWI3", "LOOP.1", "TAB", "START", "COUNT", "TABLE", "TABLEN", "W"}) {
      Labels.AddDefinition(Label);
    }
    // A word that is used but not defined still reserves its name. END_ is taken here, which is
    // why the label table expects END to become END_1 rather than END_.
    Labels.AddWordsOf("END_ is taken");
    // The map is taken only after every definition and word has been added. Context.Expression
    // keeps a pointer to this member, so it must outlive Context.
    Renames = Labels.Renames();
    // The context holds raw pointers to the fixture's own members, which stay valid for as long as
    // the fixture lives.
    Context.Expression = TExpressionContext{TPortDialect::Motorola, &Renames};
    Context.Labels = &Labels;
    // Only sub.asm and io.asm have ported names. The INCLUDE and USE cases rely on these two
    // entries.
    Context.IncludeNames = &IncludeNames;
  }

  // Drops each change's detail text and keeps its kind, so the tables compare only the kinds and
  // their order.
  static TKinds KindsOf(const TLineChanges& Changes) {
    TKinds Kinds;
    for (const auto& Change : Changes.List) Kinds.push_back(Change.first);
    return Kinds;
  }

  // Converts the line, checks the text and kinds, then converts the result again. That second
  // conversion must leave the text as it is.
  void Check(const TCase& Case) {
    const TConvertedLine Line = ConvertLine(Case.Line, Context);
    EXPECT_EQ(Line.Text, Case.Ported) << Case.Line;
    EXPECT_EQ(KindsOf(Line.Changes), Case.Kinds) << Case.Line;
    // Porting a ported line changes nothing (a kept line is only counted again).
    const TConvertedLine Again = ConvertLine(Line.Text, Context);
    EXPECT_EQ(Again.Text, Line.Text) << Case.Line;
    // Any kind other than pcNotConverted on the second pass fails the case. A line kept with a
    // PORT note is expected to report pcNotConverted each time it is converted.
    for (const auto& [Kind, Detail] : Again.Changes.List) EXPECT_EQ(Kind, pcNotConverted) << Case.Line << ": " << Detail;
  }

  TLabelRenamer Labels;
  TRenameMap Renames;
  std::unordered_map<std::string, std::string> IncludeNames{{"sub.asm", "sub.quor.asm"}, {"io.asm", "io.quor.asm"}};
  TLineContext Context;
};

// The cases expect a constant with no closing quote to get one. A quote character as the constant
// comes out as '''', whether written ''' or ''. A space or ';' after the quote is the constant and
// not a comment, and an already closed 'x' reports no change.
TEST_F(LineConverterTest, CharacterConstants) {
  const TCase Cases[] = {
      {"        LDA   #'c", "        LDA   #'c'", {pcCharacterConstant}},
      {"        CMPA  #'''", "        CMPA  #''''", {pcCharacterConstant}},
      {"        CMPA  #''", "        CMPA  #''''", {pcCharacterConstant}},
      {"        LDB   #' ", "        LDB   #' '", {pcCharacterConstant}},
      {"        CMPB  #';", "        CMPB  #';'", {pcCharacterConstant}},
      {"        FCB   'A,'B+1,$0D", "        FCB   'A','B'+1,$0D", {pcCharacterConstant, pcCharacterConstant}},
      {"        LDA   #'x'", "        LDA   #'x'", {}},
  };
  for (const TCase& Case : Cases) Check(Case);
}

// A definition and every use share one new name, and each renamed word counts once, so LOOP.1 on
// both sides gives two changes. TABLE+TAB renames only the TAB word, so names are matched whole
// and not by prefix. A label alone on its line gets a colon, reported after the rename, as in INT
// becoming INT_:.
TEST_F(LineConverterTest, LabelsThatAreKeywordsOrNoQuorNames) {
  const TCase Cases[] = {
      {"END     RTS", "END_1   RTS", {pcLabelRenamed}},  // END_ is a name of the program
      {"        JSR   INT", "        JSR   INT_", {pcLabelRenamed}},
      {"SWI3    RMB   2", "SWI3_   RMB   2", {pcLabelRenamed}},
      {"LOOP.1  BRA   LOOP.1", "LOOP_1  BRA   LOOP_1", {pcLabelRenamed, pcLabelRenamed}},
      {"TAB     FCB   TAB", "TAB_    FCB   TAB_", {pcLabelRenamed, pcLabelRenamed}},
      {"        LDX   #TABLE+TAB", "        LDX   #TABLE+TAB_", {pcLabelRenamed}},
      {"START   LDA   #1", "START   LDA   #1", {}},
      {"START", "START:", {pcLabelColon}},
      {"START:", "START:", {}},
      {"INT", "INT_:", {pcLabelRenamed, pcLabelColon}},
      {"START   * entry point", "START:  ;* entry point", {pcLabelColon, pcFreeComment}},
  };
  for (const TCase& Case : Cases) Check(Case);
}

// Other FCC delimiters become double quotes. Text holding a double quote is split into parts, and
// the quote goes in single quotes. FCS /AB/ is expected as FCC of "A" plus the last character with
// its top bit set, 'B' $42 giving $C2. A one-character FCS becomes a single FCB, and FCN gains a
// closing 0.
TEST_F(LineConverterTest, TextDirectives) {
  const TCase Cases[] = {
      {"        FCC   /HELLO WORLD/", "        FCC   \"HELLO WORLD\"", {pcFccDelimiter}},
      {"        FCC   \"SAME\"", "        FCC   \"SAME\"", {}},
      {"        FCC   'IT\"S'", "        FCC   'IT\"S'", {}},
      {"        FCC   ,A\"B'C,", "        FCC   \"A\",'\"',\"B'C\"", {pcFccDelimiter}},
      {"        FCS   /AB/", "        FCC   \"A\",$C2", {pcDirective}},
      {"        FCS   /Q/", "        FCB   $D1", {pcDirective}},
      {"        FCN   /OK/  END OF TEXT", "        FCC   \"OK\",0 ;END OF TEXT", {pcDirective, pcFreeComment}},
  };
  for (const TCase& Case : Cases) Check(Case);
}

TEST_F(LineConverterTest, FreeFormComments) {
  const TCase Cases[] = {
      {"        LDA   #1   CLEAR IT", "        LDA   #1   ;CLEAR IT", {pcFreeComment}},
      {"        TST   COUNT NOP IF ZERO", "        TST   COUNT ;NOP IF ZERO", {pcFreeComment}},
      {"        NOP   IF ZERO", "        NOP   ;IF ZERO", {pcFreeComment}},
      {"        RTS\tRETURN", "        RTS\t;RETURN", {pcFreeComment}},
      {"        LDA   #1    ; already one", "        LDA   #1    ; already one", {}},
      {"        END   of the program", "        END   ;of the program", {pcFreeComment}},
      {"        END   START", "        END   START", {}},
      {"* a comment line", "* a comment line", {}},
      {"*/ a comment line Quor would end a block comment with", ";*/ a comment line Quor would end a block comment with",
       {pcComment}},
  };
  for (const TCase& Case : Cases) Check(Case);
}

// FILL value,count is expected as DS count,value, keeping the directive's case. Listing directives
// are commented out, with a label before them keeping its colon. INCLUDE and USE take the quoted
// name from IncludeNames. A mixed-case mnemonic like Lda is upper-cased while its operand keeps
// its case.
TEST_F(LineConverterTest, DirectivesQuorSpellsDifferentlyOrLacks) {
  const TCase Cases[] = {
      {"        FILL  $FF,4", "        DS    4,$FF", {pcFill}},
      {"        fill  ' ,COUNT", "        ds    COUNT,' '", {pcCharacterConstant, pcFill}},
      {"        BSZ   10", "        ZMB   10", {pcDirective}},
      {"COUNT   SET   5", "COUNT   DEFL  5", {pcDirective}},
      {"        NAM   MONITOR", "        ;NAM   MONITOR", {pcListingDirective}},
      {"        TTL   A title with words", "        ;TTL   A title with words", {pcListingDirective}},
      {"        OPT   l,s", "        ;OPT   l,s", {pcListingDirective}},
      {"        SPC   2", "        ;SPC   2", {pcListingDirective}},
      {"HERE    PAGE", "HERE:   ;PAGE", {pcLabelColon, pcListingDirective}},
      {"        SETDP $10", "        SETDP $10", {}},
      {"        INCLUDE sub.asm", "        INCLUDE \"sub.quor.asm\"", {pcInclude}},
      {"        USE   \"io.asm\"", "        INCLUDE \"io.quor.asm\"", {pcInclude}},
      {"        Lda   ,x", "        LDA   ,x", {}},
  };
  for (const TCase& Case : Cases) Check(Case);
}

// A lone * operand is the location counter and becomes $. An @ octal number becomes a Q suffix,
// and leading zeros are dropped from decimal, 010 giving 10 and 00 giving 0. % between two
// operands gets each side parenthesized, while %0101 stays a binary number.
TEST_F(LineConverterTest, LocationCounterAndNumberForms) {
  const TCase Cases[] = {
      {"        BRA   *", "        BRA   $", {pcLocationCounter}},
      {"TABLEN  EQU   *-TABLE", "TABLEN  EQU   $-TABLE", {pcLocationCounter}},
      {"        FDB   *,*+2", "        FDB   $,$+2", {pcLocationCounter, pcLocationCounter}},
      {"        LDA   #@17", "        LDA   #17Q", {pcNumberForm}},
      {"        LDA   #010", "        LDA   #10", {pcNumberForm}},
      {"        LDA   #00", "        LDA   #0", {pcNumberForm}},
      {"        LDB   #%0101", "        LDB   #%0101", {}},
      {"        LDX   #$0F00", "        LDX   #$0F00", {}},
      {"        LDA   #COUNT%10", "        LDA   #(COUNT)%(10)", {pcParentheses}},
  };
  for (const TCase& Case : Cases) Check(Case);
}

// These operands are expected unchanged, register names in any case included. W alone or before ,X
// is renamed because the fixture defines W as a label.
TEST_F(LineConverterTest, OperandsQuorReadsAlready) {
  const TCase Cases[] = {
      {"        LEAX  <TABLE,PCR", "        LEAX  <TABLE,PCR", {}},
      {"        LDA   [>TABLE,PCR]", "        LDA   [>TABLE,PCR]", {}},
      {"        LDA   >5,X", "        LDA   >5,X", {}},
      {"        PSHS  A,B,X,CC", "        PSHS  A,B,X,CC", {}},
      {"        LDD   ,--S", "        LDD   ,--S", {}},
      {"        LDA   [,X++]", "        LDA   [,X++]", {}},
      {"        TFR   a,dp", "        TFR   a,dp", {}},
      {"        LDA   b,Y", "        LDA   b,Y", {}},
      {"        LDD   W", "        LDD   W_", {pcLabelRenamed}},  // a label the 6809 program defines
      {"        LDD   W,X", "        LDD   W_,X", {pcLabelRenamed}},
      {"", "", {}},
  };
  for (const TCase& Case : Cases) Check(Case);
}

// A line that cannot be converted keeps its text and gets a ;PORT: note. A line already carrying
// such a note stays as it is and reports the kind again. On the INT line the label is not renamed
// either, so the only change expected on a failing line is the note.
TEST_F(LineConverterTest, LinesKeptAndMarked) {
  const TCase Cases[] = {
      {"        MACRO1 ARG", "        MACRO1 ARG ;PORT: unknown operation MACRO1", {pcNotConverted}},
      {"        LDA   #1<2", "        LDA   #1<2 ;PORT: unexpected \"<2\"", {pcNotConverted}},
      {"        FCC   /NO END", "        FCC   /NO END ;PORT: the text has no closing /", {pcNotConverted}},
      {"        FILL  1", "        FILL  1 ;PORT: FILL needs value,count", {pcNotConverted}},
      {"        XYZ   1 ;PORT: unknown operation XYZ", "        XYZ   1 ;PORT: unknown operation XYZ", {pcNotConverted}},
      {"INT     LDA   #'", "INT     LDA   #' ;PORT: a quote without a character", {pcNotConverted}},
  };
  for (const TCase& Case : Cases) Check(Case);
}

}  // namespace
}  // namespace quor::porting
