// The reformatter's column rules: labels, instructions, comments, nesting of blocks and
// conditionals, quotes, block comments, and the wider operand distance of TextUglify.
#include "editor/reformatter/text_tidy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quor {
namespace {

// Text at a 1-based column: blanks up to Column - 1, then the text.
std::string At(int Column, const std::string& Text, std::string Before = "") {
  // Resizing pads Before with blanks (or cuts it) so that Text starts at Column; At(25, "lda #1",
  // "start") is "start", 19 blanks, then "lda #1".
  Before.resize(Column - 1, ' ');
  return Before + Text;
}

// Pads the code to 56 characters and puts the comment sign at column 57, as the tidy does for a
// line with an instruction.
std::string WithComment(const std::string& Code) { return At(57, ";", Code); }

TEST(TextTidy, SingleLines) {
  struct TCase {
    const char* Name;
    std::string Line;
    std::string Expected;
  };
  // A label stays at column 1, an instruction goes to column 25 with its operand one blank after
  // it, and a comment goes to column 57. A comment-only line moves to 25, except one at column 9,
  // which stays. A line with only a label gets no ";", and code past column 56 is followed by ";"
  // directly.
  const TCase Cases[] = {
      {"label and instruction", "start lda #1", WithComment(At(25, "lda #1", "start"))},
      {"label with a colon", "start: lda #1", WithComment(At(25, "lda #1", "start:"))},
      {"instruction alone", "   lda   #1", WithComment(At(25, "lda #1"))},
      {"comment line", "   ; word", At(25, "; word")},
      {"comment line after eight blanks", "        ; word", "        ; word"},
      {"comment at column one gets a blank", ";word", "; word"},
      {"comment after an operand", "  lda #1 ;note", At(57, "; note", At(25, "lda #1 "))},
      {"comment after a label", "start ; note", At(57, "; note", "start")},
      {"quoted blanks stay", " db 'a  b'", WithComment(At(25, "db 'a  b'"))},
      {"semicolon in quotes", " fcc \";\"", WithComment(At(25, "fcc \";\""))},
      {"label alone", "start", "start"},
      {"label and blank", "start   ", "start"},
      {"empty line", "", ""},
      {"long code is not cut", std::string(" ") + std::string(60, 'x'),
       std::string(24, ' ') + std::string(60, 'x') + ";"},
  };
  for (const TCase& Case : Cases) {
    // A new object per case, so no earlier line can affect the one checked.
    TTextTidy Tidy(false);
    EXPECT_EQ(Tidy.TidyLine(Case.Line), Case.Expected) << Case.Name;
  }
}

TEST(TextTidy, UglifyPutsTheOperandAtAFixedDistance) {
  TTextTidy Tidy(true);
  // With uglify the operand starts at column 33 instead of one blank after the instruction.
  EXPECT_EQ(Tidy.TidyLine("  lda #1"), WithComment(At(33, "#1", At(25, "lda"))));
  EXPECT_EQ(Tidy.TidyLine("  lda ,x+ ; next"), At(57, "; next", At(33, ",x+ ", At(25, "lda"))));
}

TEST(TextTidy, ConditionalsAndBlocksMoveTheColumns) {
  // Each IF level moves IF, ELSE and ENDIF two columns right of column 9, while instructions
  // inside stay at 25. A macro body and its MEND go to 27. CASE sits at 11 and ENDCASE at 13,
  // while STRUCT and SEND both stay at 9.
  std::vector<std::string> Lines = {
      "  IF x",        "  lda #1",   "  IF y",     "  nop",      "  ELSE",   "  nop",
      "  ENDIF",       "  ENDIF",    "m MACRO",    "  lda #2",   "  MEND",   "  lda #3",
      "  SWITCH a",    "  CASE 1",   "  nop",      "  ENDCASE",  "  ENDSWITCH",
      "  STRUCT",      "  SEND",
  };
  TidyLines(Lines, false);
  const std::vector<std::string> Expected = {
      WithComment(At(9, "IF x")),       WithComment(At(25, "lda #1")),  WithComment(At(11, "IF y")),
      WithComment(At(25, "nop")),       WithComment(At(11, "ELSE")),    WithComment(At(25, "nop")),
      WithComment(At(11, "ENDIF")),     WithComment(At(9, "ENDIF")),    WithComment(At(25, "MACRO", "m")),
      WithComment(At(27, "lda #2")),    WithComment(At(27, "MEND")),    WithComment(At(25, "lda #3")),
      WithComment(At(9, "SWITCH a")),   WithComment(At(11, "CASE 1")),  WithComment(At(25, "nop")),
      WithComment(At(13, "ENDCASE")),   WithComment(At(11, "ENDSWITCH")),
      WithComment(At(9, "STRUCT")),     WithComment(At(9, "SEND")),
  };
  ASSERT_EQ(Lines.size(), Expected.size());
  // Checked line by line so a failure names the line.
  for (size_t i = 0; i < Lines.size(); ++i) EXPECT_EQ(Lines[i], Expected[i]) << "line " << i + 1;
}

TEST(TextTidy, BlockCommentsAreLeftAlone) {
  std::vector<std::string> Lines = {" /* start", "   lda #1", "end */ lda #2", "  (* other", "x   y", "*)"};
  TidyLines(Lines, false);
  EXPECT_EQ(Lines[0], " /* start");
  EXPECT_EQ(Lines[1], "   lda #1");
  // The closing line is laid out as usual, with "end" taken as the label.
  EXPECT_EQ(Lines[2], WithComment(At(25, "*/ lda #2", "end")));  // the closing line is reformatted
  EXPECT_EQ(Lines[3], "  (* other");
  EXPECT_EQ(Lines[4], "x   y");
  EXPECT_EQ(Lines[5], "*)");
}

// Every spelling of a block's opener and closer moves the columns as the statement it stands
// for: a macro closed with ENDM leaves the lines after it where they were.
TEST(TextTidy, AliasesOfOpenersAndClosersLayOutAsTheirStatement) {
  // Each pair opens and closes a block: the line inside goes to 27 and the line after the closer
  // back to 25.
  const std::vector<std::pair<std::string, std::string>> Blocks = {
      {"m MACRO", "  ENDM"}, {"m MACRO", "  ENDMACRO"}, {"  DUP 3", "  EDUP"},
      {"  REPT 3", "  ENDL"}, {"  LOOP 3", "  LEND"},   {"  WHILE x", "  ENDW"},
  };
  for (const auto& [Opener, Closer] : Blocks) {
    std::vector<std::string> Lines = {Opener, "  nop", Closer, "  nop"};
    TidyLines(Lines, false);
    EXPECT_EQ(Lines[1], WithComment(At(27, "nop"))) << Opener;
    EXPECT_EQ(Lines[3], WithComment(At(25, "nop"))) << Closer;
  }
}

TEST(TextTidy, KeywordsAreFoundAfterALabelInAnyCase) {
  // "while" after the label "loop1" opens a block even in lower case, and "wend" closes it; the
  // closer itself stays at the body's column 27.
  std::vector<std::string> Lines = {"loop1 while x", "  nop", "  wend", "  nop"};
  TidyLines(Lines, false);
  EXPECT_EQ(Lines[1], WithComment(At(27, "nop")));
  EXPECT_EQ(Lines[2], WithComment(At(27, "wend")));
  EXPECT_EQ(Lines[3], WithComment(At(25, "nop")));
}

}  // namespace
}  // namespace quor
