// Velka's commands one by one: the messages of every command, the lines of the simple
// commands, names, comments and headers, and the settings commands.
#include <gtest/gtest.h>

#include <string>

#include "velka_fixture.h"

namespace quor {
namespace {

using test::Code;
using test::Equate;
using test::Item;
using test::Org;
using test::TLines;
using test::VelkaFixture;

struct TScriptCase {
  TLines Definition;
  TLines Output;
  TVelkaOutcome Outcome = TVelkaOutcome::voCompleted;
};

class VelkaCommands : public VelkaFixture {
 protected:
  void Check(const TScriptCase& Case) {
    const std::string Name = ::testing::PrintToString(Case.Definition);
    EXPECT_EQ(Run(Case.Definition), Case.Output) << Name;
    EXPECT_EQ(Outcome, Case.Outcome) << Name;
  }
};

constexpr TVelkaOutcome Stopped = TVelkaOutcome::voStopped;

TEST_F(VelkaCommands, AMissingNumberGivesTheCommandsMessageAndStopsTheRun) {
  const TScriptCase Cases[] = {
      {{"a"}, {"a command without valid length"}, Stopped},
      {{"b x"}, {"b command without valid length"}, Stopped},
      {{"B"}, {"B command without valid length"}, Stopped},
      {{"g"}, {"g command without valid length"}, Stopped},
      {{"i -"}, {"i command without valid length"}, Stopped},
      {{"w @"}, {"w command without valid length"}, Stopped},
      {{"W"}, {"W command without valid length"}, Stopped},
      {{"z"}, {"z command without valid length"}, Stopped},
      {{"s"}, {"s command without valid length"}, Stopped},
      {{"C"}, {"C command without valid number"}, Stopped},
      {{"H x"}, {"H command without valid number"}, Stopped},
      {{"o"}, {"o command without valid number"}, Stopped},
      {{"d"}, {"d command without valid address"}, Stopped},
      {{"l"}, {"l or L command without valid address"}, Stopped},
      {{"L @ name"}, {"l or L command without valid address"}, Stopped},
      {{"G"}, {"G command without valid width"}, Stopped},
      {{"p"}, {"p command without valid page number 0..ff"}, Stopped},
      {{"r"}, {"r command without valid start address"}, Stopped},
      {{"r 8000"}, {"r command without valid end address"}, Stopped},
      // Only the error flag.
      {{"s 4"}, {}, Stopped},
      {{"t"}, {}, Stopped},
      {{"x"}, {}, Stopped},
      {{"y"}, {}, Stopped},
      // Unknown commands, and lines that look like others.
      {{"q"}, {"Didn't understand this : q"}, Stopped},
      {{"["}, {"Didn't understand this : ["}, Stopped},
      {{"] "}, {"Didn't understand this : ] "}, Stopped},
      {{" b 1"}, {"Didn't understand this :  b 1"}, Stopped},
      {{"I 2"}, {"Didn't understand this : I 2"}, Stopped},
  };
  for (const TScriptCase& Case : Cases) Check(Case);
}

TEST_F(VelkaCommands, NumbersOutsideTheirRangeAreInvalid) {
  const TScriptCase Cases[] = {
      {{"p 100"}, {"p command without valid page number 0..ff"}, Stopped},
      {{"p -1"}, {"p command without valid page number 0..ff"}, Stopped},
      {{"G 0 2E 58"}, {"G command without valid width"}, Stopped},  // lines of no byte
      {{"G -1"}, {"G command without valid width"}, Stopped},
      {{"x 128 big"}, {}, Stopped},
      {{"y -129 small"}, {}, Stopped},
      // One command covers at most the whole image, and never runs past the largest address.
      {{"i 11101"}, {"i command without valid length"}, Stopped},
      {{"b 7FFFFFFF"}, {"b command without valid length"}, Stopped},
      {{"o 7FFFFFFF", "B 2"}, {"B command without valid length"}, Stopped},
  };
  for (const TScriptCase& Case : Cases) Check(Case);
}

TEST_F(VelkaCommands, AnErrorInPassOneLeavesOnlyItsMessage) {
  Plant(0, {0x12});
  Check({{"c before", "o 8000", "B 1", "b", "c after"}, {"b command without valid length"}, Stopped});
  Check({{"l 8000 start", "l 9000 start", "i 1"}, {"Duplicate symbol \"start\""}, Stopped});
  Check({{"d 1 same", ".same"}, {"Duplicate symbol \"same\""}, Stopped});  // one name space for both sorts
  Check({{"l 11100 top"}, {"Out of range symbol \"top\""}, Stopped});
  Check({{"l -1 below"}, {"Out of range symbol \"below\""}, Stopped});
  Check({{"o 11100", ".beyond"}, {"Out of range symbol \"beyond\""}, Stopped});
}

TEST_F(VelkaCommands, MessagesThatDoNotStopTheRun) {
  // G's codes are read in both passes, so their messages come twice.
  Check({{"G 2"}, {"G command without valid OFF code", "G command without valid OFF code"}});
  Check({{"G 2 2D"}, {"G command without valid ON code", "G command without valid ON code"}});
  EXPECT_EQ(Velka.OffCharacter, '-');
  EXPECT_EQ(Velka.OnCharacter, 'X');
}

TEST_F(VelkaCommands, SimpleCommandsWriteTheirLinesInPassTwoOnly) {
  const TScriptCase Cases[] = {
      {{"o 8000"}, {"", std::string(24, ' ') + "org $8000"}},
      {{"o -2"}, {Org("FFFFFFFE")}},  // the empty header at 0 is not due
      {{"o %32768"}, {"", Org("8000")}},
      {{"c   lda #1 ; kept as written"}, {"   lda #1 ; kept as written"}},
      {{"c"}, {""}},
      {{"_", "cx", "_"}, {"", "x", ""}},
      {{"Z", "; a remark", "", "Z anything"}, {}},
  };
  for (const TScriptCase& Case : Cases) Check(Case);
}

TEST_F(VelkaCommands, DotNamesTheCurrentAddress) {
  Plant(0x8000, {0x12, 0x12});
  Check({{"o 8000", ".st-art!", "i 1", ". ", "i 1"}, {"", Org("8000"), Code("start", "nop"), Code("", "nop")}});
}

TEST_F(VelkaCommands, CodeLabelsStartTheirLinesAndDataLabelsNameValues) {
  Plant(0x8000, {0x01, 0x02, 0x0D});
  Check({{"l 8001 mid", "d 0D CR", "d 0D RETURN", "o 8000", "b 3"},
         {"", Org("8000"), Item("", "db $01", "."), Item("mid", "db $02,CR", ".."), Equate("CR", "000D")}});
  EXPECT_TRUE(Referenced(0x8001));
  // RETURN was not defined: its value has a name already.
  Check({{"d 0D CR", "d 0D RETURN", "d 0A CR2"}, {Equate("CR", "000D"), Equate("CR2", "000A")}});
  // l reads its address as a length: "." is the current address, "@" counts from it.
  Check({{"o 8000", "l . here", "L @8002 there", "i 0"}, {"", Org("8000"), Equate("here", "8000"), Equate("there", "0002")}});
  // An empty name defines nothing and marks nothing.
  Check({{"l 9000 -+-"}, {}});
  EXPECT_FALSE(Referenced(0x9000));
}

TEST_F(VelkaCommands, CommentsJoinTheLineOfTheirItem) {
  Plant(0x8000, {0x12, 0xBD, 0x12, 0x34, 0x12});
  // The blank of every instruction comment, then the text after the number.
  Check({{"C 8000 Hello", "o 8000", "i 1"}, {"", Org("8000"), Code("", "nop", " Hello")}});
  // A comment for a byte inside an item joins that item; comments of one address in order.
  Check({{"C 8002 inside", "C 8004 one", "C 8004 two", "o 8000", "i 5"},
         {"", Org("8000"), Code("", "nop"), Code("", "jsr L1234", " inside"), Code("", "nop", " one two"),
          Equate("L1234", "1234")}});
  // Comments of addresses the output has passed join the next line, an org line too.
  Check({{"C 10 early", "o 8000"}, {"", Item("", "org $8000", " early")}});
  // A comment whose address never comes is dropped, and not kept for the next run.
  Check({{"C 9000 never", "o 8000", "i 1"}, {"", Org("8000"), Code("", "nop")}});
  Check({{"o 9000", "i 0"}, {"", Org("9000")}});
}

TEST_F(VelkaCommands, HeadersAreLinesOfTheirOwnBeforeTheItem) {
  Plant(0x8000, {0x12, 0x39, 0x12});
  // A header without text gives the empty line only.
  Check({{"H 8000", "o 8000", "i 1"}, {"", Org("8000"), "", Code("", "nop")}});
  Check({{"H 8000 ; Title", "o 8000", "i 1"}, {"", Org("8000"), "", " ; Title ", Code("", "nop")}});
  // Headers first, then the comments, each in the order of definition.
  Check({{"C 8000 c1", "H 8000 h1", "C 8000 c2", "H 8000 h2", "o 8000", "i 1"},
         {"", Org("8000"), "", " h1 ", " h2 ", Code("", "nop", " c1 c2")}});
  // After a routine's separator no second empty line comes.
  Check({{"H 8002 next", "o 8001", "i 2"}, {"", Org("8001"), Code("", "rts"), "", " next ", Code("", "nop")}});
}

TEST_F(VelkaCommands, GraphicsSettings) {
  Plant(0, {0x3C, 0x81, 0xFF});
  Check({{"g 1"}, {"", Item("", "dg ..XXXX..")}});
  Check({{"G 2 2D 23", "g 3"}, {"", Item("", "dg --####--#------#"), Item("", "dg ########")}});
  // The characters stay for the next run; the width starts at 1 again.
  Check({{"g 2"}, {"", Item("", "dg --####--"), Item("", "dg #------#")}});
}

TEST_F(VelkaCommands, DisplacementNamesBecomeEquatesWithPlantOffsets) {
  const TLines Definition = {"x 5 count", "y -2 back  ", "t 1", "x -128 low", "x 127", "t 99", "x 1 gone",
                             "t 31 clear", "t -4", "x %1F hex", "t 2", "y 0 zero", "t 2   clear"};
  Check({Definition, {}});
  Velka.bPlantOffsets = true;
  // Register x's tables in order, then y's; the names as written.
  Check({Definition,
         {Item("count", "equ 5", " "), Item("hex", "equ 31", " "), Item("low", "equ -128", " "),
          Item("back  ", "equ -2", " ")}});
}

TEST_F(VelkaCommands, CommentAddrStartsEveryItemCommentWithTheAddress) {
  Plant(0x8000, {0x12, 0x41});
  Velka.bCommentAddr = true;
  Check({{"C 8001 text", "o 8000", "i 1", "B 1", "_"},
         {"", Item("", "org $8000", "8000 "), Item("", "nop", "8000  "),
          Item("", "db $41", "8001 A text"), ""}});
}

}  // namespace
}  // namespace quor
