// Velka's data commands: bytes, text, words, space and graphics, the line splits at labels
// and the size check after a block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velka_fixture.h"

namespace quor {
namespace {

using test::Equate;
using test::Inner;
using test::Item;
using test::Org;
using test::SizeError;
using test::TLines;
using test::VelkaFixture;

// Each test plants bytes at an address, runs a definition and compares the returned lines,
// sometimes with the outcome or the label marks.
class VelkaData : public VelkaFixture {};

// Nine bytes fill one line of eight and start a second; the character field keeps $20, $7F and the
// letters but shows $00, $80, $1F and $FF as dots.
TEST_F(VelkaData, BytesEightToALineWithTheirCharacters) {
  Plant(0, {0x41, 0x00, 0x7F, 0x80, 0x20, 0x1F, 0xFF, 0x42, 0x43});
  EXPECT_EQ(Run({"b 9"}), (TLines{"", Item("", "db $41,$00,$7F,$80,$20,$1F,$FF,$42", "A.\x7F. ..B"),
                                  Item("", "db $43", "C")}));
  EXPECT_EQ(Outcome, TVelkaOutcome::voCompleted);
}

// Only lower b replaces $0D by its data label CR, yet the equate for CR is written in both runs.
TEST_F(VelkaData, BytesTakeDataLabelsWithLowerBAndHexWithUpperB) {
  Plant(0, {0x0D, 0x0A});
  EXPECT_EQ(Run({"d 0D CR", "b 2"}), (TLines{"", Item("", "db CR,$0A", ".."), Equate("CR", "000D")}));
  EXPECT_EQ(Run({"d 0D CR", "B 2"}), (TLines{"", Item("", "db $0D,$0A", ".."), Equate("CR", "000D")}));
}

// The branch targets $0004, so the six bytes from $0002 split into $01,$02 and a line labelled
// L0004.
TEST_F(VelkaData, ALabelledByteStartsALine) {
  // A branch into the middle of a byte block splits it there.
  Plant(0, {0x20, 0x02, 1, 2, 3, 4, 5, 6});
  EXPECT_EQ(Run({"i 2", "b 6"}), (TLines{"", test::Code("", "bra L0004"), Item("", "db $01,$02", ".."),
                                         Item("L0004", "db $03,$04,$05,$06", "....")}));
  EXPECT_TRUE(Placed(4));
}

TEST_F(VelkaData, AReferenceFromALaterLineSplitsAnEarlierBlock) {
  // Pass 1 writes no line but finds every reference, so that pass 2 splits the block at
  // $0003: a word of w at $0006, the operand of an instruction at $0008.
  Plant(0, {'A', 'B', 'C', 'D', 'E', 'F', 0x00, 0x03, 0x7E, 0x00, 0x03});
  // Each case lays out the same image another way, and in each one a later word or operand holds
  // $0003.
  const struct {
    std::vector<std::string> Definition;
    TLines Expected;
  } Cases[] = {
      {{"b 6", "w 2"},
       {"", Item("", "db $41,$42,$43", "ABC"), Item("L0003", "db $44,$45,$46", "DEF"), Item("", "dw L0003")}},
      {{"a 6", "B 2", "i 3"},
       {"", Item("", "db \"ABC\""), Item("L0003", "db \"DEF\""), Item("", "db $00,$03", ".."),
        test::Code("", "jmp L0003"), ""}},
      {{"G 3 2E 58", "g 6", "w 2"},
       {"", Item("", "dg .X.....X.X....X..X....XX"), Item("L0003", "dg .X...X...X...X.X.X...XX."),
        Item("", "dw L0003")}},
  };
  // Placed(3) must hold after every layout, so the split comes from the reference and not from the
  // command kind.
  for (const auto& Case : Cases) {
    EXPECT_EQ(Run(Case.Definition), Case.Expected) << Case.Definition.front();
    EXPECT_TRUE(Placed(3));
  }
}

// The length $0D is 13: six text bytes plus seven more; each quote and $00, $80 stand outside the
// strings, $0D becomes CR, and $7F stays quoted.
TEST_F(VelkaData, TextRunsBecomeStrings) {
  const std::string Text = "Hi \"x\"";
  std::vector<uint8_t> Bytes(Text.begin(), Text.end());
  Bytes.insert(Bytes.end(), {0x00, 0x0D, 0x7F, 0x80, 'e', 'n', 'd'});
  Plant(0, Bytes);
  EXPECT_EQ(Run({"d 0D CR", "a d"}), (TLines{"", Item("", "db \"Hi \",$22,\"x\",$22,$00,CR,\"\x7F\",$80,\"end\""),
                                             Equate("CR", "000D")}));
}

// The length $46 is 70 bytes, written as one line of 62 and one of 8.
TEST_F(VelkaData, TextLinesHoldAtMostSixtyTwoBytes) {
  Plant(0, std::vector<uint8_t>(70, 'A'));
  EXPECT_EQ(Run({"a 46"}), (TLines{"", Item("", "db \"" + std::string(62, 'A') + "\""),
                                   Item("", "db \"" + std::string(8, 'A') + "\"")}));
}

TEST_F(VelkaData, NoStringStartsOnALongLine) {
  std::vector<uint8_t> Bytes(38, 'A');
  // 38 letters, $00, three B's and two bytes make 44, the $2C given to a.
  Bytes.insert(Bytes.end(), {0x00, 'B', 'B', 'B', 0x01, 0x02});
  Plant(0, Bytes);
  // After 38 letters and $00 the text is longer than 40 characters: "BBB" starts a new line,
  // while bytes still join the line they are on.
  EXPECT_EQ(Run({"a 2C"}), (TLines{"", Item("", "db \"" + std::string(38, 'A') + "\",$00"),
                                   Item("", "db \"BBB\",$01,$02")}));
}

// The label at $0002 splits the four letters into two strings.
TEST_F(VelkaData, TextSplitsAtALabel) {
  Plant(0, {'a', 'b', 'c', 'd'});
  EXPECT_EQ(Run({"l 2 half", "a 4"}), (TLines{"", Item("", "db \"ab\""), Item("half", "db \"cd\"")}));
}

// Words are read high byte first, so 80 00 is $8000; lower w names and marks each one, and its
// equates here come out as L1234 before L8000.
TEST_F(VelkaData, WordsAreLabelsWithLowerWAndHexWithUpperW) {
  Plant(0, {0x80, 0x00, 0x12, 0x34});
  EXPECT_EQ(Run({"w 4"}), (TLines{"", Item("", "dw L8000,L1234"), Equate("L1234", "1234"), Equate("L8000", "8000")}));
  EXPECT_TRUE(Referenced(0x8000));
  EXPECT_TRUE(Referenced(0x1234));
  EXPECT_EQ(Run({"W 4"}), (TLines{"", Item("", "dw $8000,$1234")}));
  EXPECT_FALSE(Referenced(0x8000));
}

// Nine words are 18 bytes, the $12 of the length; the second table's first word points at its
// third word, which starts its own line.
TEST_F(VelkaData, WordsEightToALineAndSplitAtALabel) {
  std::vector<uint8_t> Bytes;
  for (int i = 0; i < 9; ++i) Bytes.insert(Bytes.end(), {0x12, static_cast<uint8_t>(i)});
  Plant(0, Bytes);
  EXPECT_EQ(Run({"W 12"}), (TLines{"", Item("", "dw $1200,$1201,$1202,$1203,$1204,$1205,$1206,$1207"),
                                   Item("", "dw $1208")}));
  // A table whose first word points into itself.
  Plant(0, {0x00, 0x04, 0x12, 0x34, 0x56, 0x78});
  EXPECT_EQ(Run({"w 6"}), (TLines{"", Item("", "dw L0004,L1234"), Item("L0004", "dw L5678"), Equate("L1234", "1234"),
                                  Equate("L5678", "5678")}));
}

// The word stops at $0002 while the block ends at $0003; the check names $0003, and B then reads
// the unplanted $00 there.
TEST_F(VelkaData, AnOddWordLengthEndsWithTheSizeCheck) {
  Plant(0, {0x12, 0x34, 0x56});
  EXPECT_EQ(Run({"W 3", "B 1"}), (TLines{"", Item("", "dw $1234"), SizeError("0003"), Item("", "db $00", ".")}));
}

// From $10 a length of -2 ends at $000E, the address in the check; zero lengths, and @10 ending at
// the current address, write nothing.
TEST_F(VelkaData, NegativeLengthsWriteNothingButTheSizeCheck) {
  for (const char* Command : {"b -2", "a -2", "W -2", "g -2", "i -2", "z -2", "s -2 0"}) {
    EXPECT_EQ(Run({"o 10", Command}), (TLines{"", Org("0010"), SizeError("000E")})) << Command;
  }
  for (const char* Command : {"b 0", "z 0", "s 0 0", "i @10"}) {
    EXPECT_EQ(Run({"o 10", Command}), (TLines{"", Org("0010")})) << Command;
  }
}

// s finds $00 at $0002 where $FF was due, while z passes over the $12 at $0004 without a message.
TEST_F(VelkaData, SpaceWithAndWithoutTheFillCheck) {
  Plant(0, {0xFF, 0xFF, 0x00, 0xFF, 0x12});
  EXPECT_EQ(Run({"s 4 ff", "z 1"}), (TLines{"", Item("", "ds $0004,$FF"), "; Not fill value at $0002",
                                          Item("", "ds $0001,$00")}));
  // The fill byte is the low byte of the number.
  EXPECT_EQ(Run({"s 2 1FF"}), (TLines{"", Item("", "ds $0002,$FF")}));
}

// Each inner number is the block end $0004 minus the label's address: 2 for mid, 1 for end.
TEST_F(VelkaData, LabelsInsideSpaceBecomeInnerLabels) {
  EXPECT_EQ(Run({"l 2 mid", "l 3 end", "z 4"}), (TLines{"", Item("", "ds $0004,$00"), Inner("mid", 2), Inner("end", 1)}));
  EXPECT_TRUE(Placed(2));
  EXPECT_TRUE(Placed(3));
}

// The label at $0002 cuts the first line after two bytes, short of the width of three.
TEST_F(VelkaData, GraphicsLinesSplitAtALabel) {
  Plant(0, {0xF0, 0x0F, 0xAA});
  EXPECT_EQ(Run({"G 3 2E 58", "l 2 third", "g 3"}),
            (TLines{"", Item("", "dg XXXX........XXXX"), Item("third", "dg X.X.X.X.")}));
}

TEST_F(VelkaData, TheLargestBlockCoversTheWholeImage) {
  Memory->Value[0xFFFF] = 0x41;
  Memory->Value[0x11000] = 0x42;  // what every position above $11000 reads
  const TLines& Output = Run({"B 11100"});
  EXPECT_EQ(Outcome, TVelkaOutcome::voCompleted);
  ASSERT_EQ(Output.size(), 1u + 0x11100 / 8);
  EXPECT_EQ(Output[1 + 0xFFF8 / 8], Item("", "db $00,$00,$00,$00,$00,$00,$00,$41", ".......A"));
  EXPECT_EQ(Output.back(), Item("", "db $42,$42,$42,$42,$42,$42,$42,$42", "BBBBBBBB"));
}

}  // namespace
}  // namespace quor
