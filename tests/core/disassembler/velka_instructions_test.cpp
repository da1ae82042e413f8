// Velka's i command: instructions through the shared decoder with labels for every address
// operand, the direct page, undecoded bytes, the routine separator, inner labels, reads
// past $FFFF and the label range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velka_fixture.h"

namespace quor {
namespace {

using test::Code;
using test::Equate;
using test::Inner;
using test::Item;
using test::Org;
using test::SizeError;
using test::TLines;
using test::VelkaFixture;

class VelkaInstructions : public VelkaFixture {};

TEST_F(VelkaInstructions, DirectAddressesUseTheDirectPage) {
  Plant(0, {0x96, 0x34});
  EXPECT_EQ(Run({"p 12", "i 2"}), (TLines{"", Code("", "lda L1234"), Equate("L1234", "1234")}));
  // Each pass starts on page 0 again: a p after the block does not reach it.
  EXPECT_EQ(Run({"i 2", "p 12"}), (TLines{"", Code("", "lda L0034"), Equate("L0034", "0034")}));
}

TEST_F(VelkaInstructions, EveryAddressOperandGetsALabel) {
  CPU = ct6309;
  Plant(0, {
               0x20, 0xFE,              // bra to itself
               0x17, 0x01, 0xFB,        // lbsr $0200
               0xBD, 0x20, 0x00,        // jsr $2000
               0xA6, 0x8D, 0x00, 0xF4,  // lda $0100,pcr
               0xA6, 0x9F, 0x30, 0x00,  // lda [$3000]
               0x11, 0x30, 0x5A, 0x40,  // band a,3,2,$1240 on page $12
               0x71, 0x01, 0x40, 0x00,  // oim #$01,$4000
           });
  EXPECT_EQ(Run({"p 12", "i 18"}),
            (TLines{"", Code("L0000", "bra L0000"), Code("", "lbsr L0200"), Code("", "jsr L2000"),
                    Code("", "lda L0100,pcr"), Code("", "lda [L3000]"), Code("", "band a,3,2,L1240"),
                    Code("", "oim #$01,L4000"), Equate("L0100", "0100"), Equate("L0200", "0200"),
                    Equate("L1240", "1240"), Equate("L2000", "2000"), Equate("L3000", "3000"),
                    Equate("L4000", "4000")}));
}

TEST_F(VelkaInstructions, ARoutinesLastInstructionIsFollowedByAnEmptyLine) {
  Plant(0, {0x39, 0x3B, 0x7E, 0x12, 0x34, 0x0E, 0x20, 0x6E, 0x84, 0x12});
  EXPECT_EQ(Run({"i a"}), (TLines{"", Code("", "rts"), "", Code("", "rti"), "", Code("", "jmp L1234"), "",
                                  Code("", "jmp L0020"), "", Code("", "jmp ,x"), "", Code("", "nop"),
                                  Equate("L0020", "0020"), Equate("L1234", "1234")}));
}

TEST_F(VelkaInstructions, UndecodedBytesBecomeDataAndDecodingGoesOn) {
  // $CD has no entry; $10 $10 has none either; $A6 $92 has no indexed form.
  Plant(0, {0xCD, 0x10, 0x10, 0xA6, 0x92, 0x12});
  EXPECT_EQ(Run({"i 6"}), (TLines{"", Item("", "db $CD", "."), Item("", "db $10,$10", ".."),
                                  Item("", "db $A6,$92", ".."), Code("", "nop")}));
}

TEST_F(VelkaInstructions, The6309OnlyInstructionsFollowTheProcessor) {
  Plant(0, {0x10, 0x86, 0x12, 0x34});
  EXPECT_EQ(Run({"i 2"}), (TLines{"", Item("", "db $10,$86", "..")}));
  CPU = ct6309;
  EXPECT_EQ(Run({"i 4"}), (TLines{"", Code("", "ldw #$1234")}));
}

TEST_F(VelkaInstructions, ReferencedBytesInsideAnInstructionBecomeInnerLabels) {
  Plant(0, {0xBD, 0x12, 0x34});
  EXPECT_EQ(Run({"l 1 operand", "i 3"}), (TLines{"", Code("", "jsr L1234"), Inner("operand", 2), Equate("L1234", "1234")}));
  // A branch into an instruction gets an inner label too.
  Plant(0, {0x8E, 0x12, 0x34, 0x20, 0xFC});
  EXPECT_EQ(Run({"i 5"}), (TLines{"", Code("", "ldx #$1234"), Inner("L0001", 2), Code("", "bra L0001")}));
}

TEST_F(VelkaInstructions, AnInstructionRunningPastTheEndGivesTheSizeCheck) {
  Plant(0, {0xBD, 0x12, 0x34, 0x12});
  EXPECT_EQ(Run({"i 1", "B 1"}), (TLines{"", Code("", "jsr L1234"), SizeError("0001"), Item("", "db $12", "."),
                                         Equate("L1234", "1234")}));
}

TEST_F(VelkaInstructions, ReadsGoOnPastTheTopOfMemory) {
  Plant(0, {0x12});
  Plant(0xFFFF, {0x10, 0x8E, 0x12, 0x34});  // the opcode and operand in the overflow cells
  EXPECT_EQ(Run({"o FFFF", "i 1"}), (TLines{"", Org("FFFF"), Code("", "ldy #$1234"), SizeError("10000")}));
}

TEST_F(VelkaInstructions, TheLabelRangeHoldsUntilTheNextR) {
  Plant(0x8000, {0xBD, 0x12, 0x34, 0xBD, 0x80, 0x06, 0x12, 0xBD, 0x12, 0x34});
  EXPECT_EQ(Run({"r 8000 8FFF", "o 8000", "i 7", "r 0 FFFF", "i 3"}),
            (TLines{"", Org("8000"), Code("", "jsr $1234"), Code("", "jsr L8006"), Code("L8006", "nop"),
                    Code("", "jsr L1234"), Equate("L1234", "1234")}));
  // Outside the range the address is still marked, but written as a number it needs no equate.
  EXPECT_EQ(Run({"r 8000 8FFF", "o 8000", "i 3"}), (TLines{"", Org("8000"), Code("", "jsr $1234")}));
  EXPECT_TRUE(Referenced(0x1234));
  // Each pass starts with the whole range again, and a range set at the end does not take
  // the equate of a label the output uses.
  EXPECT_EQ(Run({"o 8000", "i 3", "r 9000 9FFF"}), (TLines{"", Org("8000"), Code("", "jsr L1234"), Equate("L1234", "1234")}));
}

TEST_F(VelkaInstructions, AnItemOutsideTheRangeCarriesNoLabel) {
  Plant(0x8000, {0x20, 0x00, 0x12});  // bra to the nop after it
  EXPECT_EQ(Run({"r 9000 9FFF", "o 8000", "i 3"}), (TLines{"", Org("8000"), Code("", "bra $8002"), Code("", "nop")}));
  EXPECT_TRUE(Placed(0x8002));
}

TEST_F(VelkaInstructions, NamesComeBeforeNumbers) {
  Plant(0, {0xBD, 0x12, 0x34, 0xBD, 0x56, 0x78});
  EXPECT_EQ(Run({"d 1234 port", "d 5678 data", "l 5678 code", "i 6"}),
            (TLines{"", Code("", "jsr port"), Code("", "jsr code"), Equate("port", "1234"), Equate("data", "5678"),
                    Equate("code", "5678")}));
  // Of two code labels the later one names the address; the first gets no line.
  EXPECT_EQ(Run({"l 1234 first", "l 1234 second", "i 3"}), (TLines{"", Code("", "jsr second"), Equate("second", "1234")}));
}

}  // namespace
}  // namespace quor
