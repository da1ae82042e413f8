/*
 * These tests assemble single 6809 or 6309 statements at $1000 and compare the bytes they plant,
 * or the first error message they give. They cover the smallest indexed offset and the forced
 * offset widths, program-counter-relative offsets measured from the instruction's end, and direct
 * page against extended addressing under SETDP. Also covered are immediate widths, register pairs,
 * stack lists, bit instructions, and branches that grow from short to long across passes. Planted,
 * ExpectPlants and ErrorOf wrap the fixture's Assemble, Bytes and Messages for this.
 */
#include <gtest/gtest.h>

#include "assembly_fixture.h"

namespace quor {
namespace {

using TBytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;

class OperandsTest : public test::AssemblyFixture {
 protected:
  // Assembles the statements at $1000 and returns the bytes planted there.
  TBytes Planted(const std::string& Statements, size_t Count) {
    EXPECT_TRUE(Assemble(" ORG $1000\n" + Statements)) << Statements << "\n"
                                                       << (Messages().empty() ? "" : Messages().front());
    // Reads Count bytes back from $1000, whether or not the assembly succeeded.
    return Bytes(0x1000, Count);
  }
  // The statement plants exactly these bytes at $1000.
  void ExpectPlants(const std::string& Statement, TBytes Expected) {
    Expected.push_back(0);  // and nothing after them
    EXPECT_EQ(Planted(Statement, Expected.size()), Expected) << Statement;
  }
  // Expects the assembly to fail and returns the first message, or an empty string if there is
  // none.
  std::string ErrorOf(const std::string& Statements) {
    EXPECT_FALSE(Assemble(" ORG $1000\n" + Statements)) << Statements;
    return Messages().empty() ? std::string() : Messages().front();
  }
};

TEST_F(OperandsTest, IndexedOffsetsTakeTheSmallestForm) {
  // Offsets -16..15 use the single-byte form. 16 needs an 8-bit byte, and 200 a 16-bit word. -129
  // is one below the 8-bit range and is stored as $FF7F. The bracketed [5,X] takes the 8-bit form
  // even though 5 would fit in the short one.
  const std::pair<const char*, TBytes> Cases[] = {
      {" LDA 0,X", {0xA6, 0x84}},          {" LDA [0,X]", {0xA6, 0x94}},
      {" LDA 15,X", {0xA6, 0x0F}},         {" LDA -16,X", {0xA6, 0x10}},
      {" LDA 16,X", {0xA6, 0x88, 0x10}},   {" LDA [5,X]", {0xA6, 0x98, 0x05}},
      {" LDA 200,X", {0xA6, 0x89, 0x00, 0xC8}}, {" LDA -129,Y", {0xA6, 0xA9, 0xFF, 0x7F}},
      {" LDA $FFFF,X", {0xA6, 0x89, 0xFF, 0xFF}}, {" LDA 1,S", {0xA6, 0x61}},
      {" LDA ,X+", {0xA6, 0x80}},          {" LDA [,X++]", {0xA6, 0x91}},
      {" LDA ,--U", {0xA6, 0xC3}},         {" LDA ,-Y", {0xA6, 0xA2}},
      {" LDA 0,--S", {0xA6, 0xE3}},        {" LDA 0,X++", {0xA6, 0x81}},
      {" LDA B,Y", {0xA6, 0xA5}},          {" LDA [D,U]", {0xA6, 0xDB}},
      {" LDA 5,PC", {0xA6, 0x8C, 0x05}},   {" LDA [$1234]", {0xA6, 0x9F, 0x12, 0x34}},
      {" JMP [,S]", {0x6E, 0xF4}},
  };
  for (const auto& [Statement, Expected] : Cases) ExpectPlants(Statement, Expected);
}

// An extension: < and > before an indexed or PC-relative offset force 8 or 16 bits, in
// brackets too. T is $1010, the statements start at $1000.
TEST_F(OperandsTest, ForcedOffsetWidths) {
  const std::pair<const char*, TBytes> Cases[] = {
      {" LDA <5,X", {0xA6, 0x88, 0x05}},              {" LDA >5,X", {0xA6, 0x89, 0x00, 0x05}},
      {" LDA <0,X", {0xA6, 0x88, 0x00}},              {" LDA >0,Y", {0xA6, 0xA9, 0x00, 0x00}},
      {" LDA >-2,U", {0xA6, 0xC9, 0xFF, 0xFE}},       {" LDA [<5,X]", {0xA6, 0x98, 0x05}},
      {" LDA [>5,X]", {0xA6, 0x99, 0x00, 0x05}},      {" LDA <5,PC", {0xA6, 0x8C, 0x05}},
      {" LDA >5,PC", {0xA6, 0x8D, 0x00, 0x05}},       {" LEAX <T,PCR", {0x30, 0x8C, 0x0D}},
      {" LEAX >T,PCR", {0x30, 0x8D, 0x00, 0x0C}},     {" LDA [<T,PCR]", {0xA6, 0x9C, 0x0D}},
      {" LDA [>T,PCR]", {0xA6, 0x9D, 0x00, 0x0C}},    {" LDY >T,PCR", {0x10, 0xAE, 0x8D, 0x00, 0x0B}},
      {" STA >16,S", {0xA7, 0xE9, 0x00, 0x10}},       {" LDA >$12", {0xB6, 0x00, 0x12}},
  };
  // T is appended after the statement. Worked PC-relative cases: LEAX <T,PCR is 3 bytes and ends
  // at $1003, so $1010 - $1003 = $0D. The > form is 4 bytes and gives $0C. LDY >T,PCR is 5 bytes
  // and gives $0B.
  for (const auto& [Statement, Expected] : Cases) ExpectPlants(std::string(Statement) + "\nT EQU $1010", Expected);
}

TEST_F(OperandsTest, ForcedOffsetToALaterLabelSettles) {
  // In the first pass the label is still unknown (0), far out of an 8-bit reach.
  ExpectPlants(" LEAX <Next,PCR\nNext NOP", {0x30, 0x8C, 0x00, 0x12});
}

TEST_F(OperandsTest, ForcedOffsetsFromW) {
  Select6309();
  ExpectPlants(" LDA >5,W", {0xA6, 0xAF, 0x00, 0x05});  // always 16 bits
  // W has no 8-bit offset form, so forcing 8 bits there is an error.
  EXPECT_EQ(ErrorOf(" LDA <5,W"), "\"main.asm\":    2  : Illegal addressing mode");
}

TEST_F(OperandsTest, ForcedEightBitOffsetOutOfReach) {
  // 200 and -129 fall outside -128..127. In the third case T is at $2000, which is too far from
  // $1003.
  const char* Cases[] = {" LDA <200,X", " LDA <-129,Y", " LEAX <T,PCR\n ORG $2000\nT NOP"};
  for (const char* Statement : Cases) {
    EXPECT_EQ(ErrorOf(Statement), "\"main.asm\":    2  : Range Error") << Statement;
  }
}

TEST_F(OperandsTest, IndexedFormsThatDoNotExist) {
  const std::pair<const char*, const char*> Cases[] = {
      {" LDA [,X+]", "Illegal addressing mode"},  {" LDA [,-X]", "Illegal addressing mode"},
      {" LDA ,PC", "Illegal addressing mode"},    {" LDA ,--A", "Syntax Error"},
      {" LDA [#1]", "Illegal addressing mode"},   {" LDA [<$12]", "Illegal addressing mode"},
      {" LDA [5,X", "Missing Close Bracket"},     {" LDA 5,A", "Syntax Error"},
      {" LDA 70000,X", "Syntax Error"},           {" STA #1", "Illegal addressing mode"},
      {" LEAX $1234", "Illegal addressing mode"}, {" LDA D,PC", "Illegal addressing mode"},
  };
  for (const auto& [Statement, Message] : Cases) {
    EXPECT_EQ(ErrorOf(Statement), std::string("\"main.asm\":    2  : ") + Message) << Statement;
    // A failing statement plants nothing, so the segment's PC stays at $1000.
    EXPECT_EQ(Assembled.Segments[0].PC, 0x1000) << Statement;  // nothing planted
  }
}

TEST_F(OperandsTest, ProgramCounterRelativeOffsets) {
  // With DS 7 after it, target is at $100A, and the instruction ends at $1003, so the offset is 7.
  // At $1000+300 = $112C the 16-bit form is needed: $112C - $1004 = $128.
  EXPECT_EQ(Planted(" LEAX target,PCR\n DS 7\ntarget:", 3), (TBytes{0x30, 0x8C, 0x07}));
  EXPECT_EQ(Planted(" LEAX target,PCR\n ORG $1000+300\ntarget:", 4), (TBytes{0x30, 0x8D, 0x01, 0x28}));
  EXPECT_EQ(Planted(" LDY back,PCR\nback:", 4), (TBytes{0x10, 0xAE, 0x8C, 0x00}));
  EXPECT_EQ(Planted(" LEAX [target,PCR]\ntarget:", 3), (TBytes{0x30, 0x9C, 0x00}));
}

TEST_F(OperandsTest, DirectPageFollowsSETDP) {
  // With the direct page at $12, $1234 and $1256 use the 2-byte direct form, while $2000 lies
  // outside that page and takes the 3-byte extended form.
  EXPECT_EQ(Planted(" SETDP $12\n LDA <$1234\n LDA $1256\n LDA $2000", 7),
            (TBytes{0x96, 0x34, 0x96, 0x56, 0xB6, 0x20, 0x00}));
  // Forcing direct on an address outside the page set by SETDP is an address error.
  EXPECT_EQ(ErrorOf(" SETDP $00\n LDA <$1234"), "\"main.asm\":    3  : Address Error");
  // With no SETDP, $34 is direct and > forces the extended form.
  EXPECT_EQ(Planted(" LDA $34\n LDA >$34", 5), (TBytes{0x96, 0x34, 0xB6, 0x00, 0x34}));
}

TEST_F(OperandsTest, ImmediateWidthsFollowTheMnemonic) {
  EXPECT_EQ(Planted(" LDA #-1\n LDX #$1234\n CMPU #1", 9),
            (TBytes{0x86, 0xFF, 0x8E, 0x12, 0x34, 0x11, 0x83, 0x00, 0x01}));
  // #256 does not fit the 8-bit immediate of LDA.
  EXPECT_EQ(ErrorOf(" LDA #256"), "\"main.asm\":    2  : Range Error");
  Select6309();
  EXPECT_EQ(Planted(" LDQ #$12345678\n CMPW #$1234", 9),
            (TBytes{0xCD, 0x12, 0x34, 0x56, 0x78, 0x10, 0x81, 0x12, 0x34}));
  EXPECT_EQ(Planted(" LDA 2,W\n LDA ,W++\n LDA [,--W]", 6), (TBytes{0xA6, 0xAF, 0x00, 0x02, 0xA6, 0xCF}));
}

TEST_F(OperandsTest, RegisterPairsAndTheProcessor) {
  // On the 6809, TFR between 8-bit and 16-bit registers is an error, and 0 is no register. After
  // Select6309 both are accepted.
  EXPECT_EQ(ErrorOf(" TFR A,X"), "\"main.asm\":    2  : Mixing 8 and 16 bit values not allowed");
  EXPECT_EQ(ErrorOf(" TFR 0,D"), "\"main.asm\":    2  : Syntax Error");
  EXPECT_EQ(Planted(" TFR X,Y\n EXG A,B\n TFR CC,A", 6), (TBytes{0x1F, 0x12, 0x1E, 0x89, 0x1F, 0xA8}));
  Select6309();
  EXPECT_EQ(Planted(" TFR A,X\n TFR 0,D\n ADDR W,D", 7), (TBytes{0x1F, 0x81, 0x1F, 0xC0, 0x10, 0x30, 0x60}));
}

TEST_F(OperandsTest, StackLists) {
  EXPECT_TRUE(Assemble(" ORG $1000\n PSHS A,B,A"));
  EXPECT_EQ(Bytes(0x1000, 2), (TBytes{0x34, 0x06}));
  // The repeated A only warns: it is still planted once.
  EXPECT_EQ(Messages(), Lines{"\"main.asm\":    2  : Warning! Duplicated Register"});
  EXPECT_EQ(ErrorOf(" PSHS S"), "\"main.asm\":    2  : Register not allowed");
  // A pull of all eight registers gives the same mask, $FF, as the immediate form.
  EXPECT_EQ(Planted(" PULU PC,S,Y,X,DP,B,A,CC\n PSHS #$FF", 4), (TBytes{0x37, 0xFF, 0x34, 0xFF}));
}

TEST_F(OperandsTest, MemoryImmediateAndBitInstructions) {
  Select6309();
  EXPECT_EQ(Planted(" AIM #$F0,4,X", 3), (TBytes{0x62, 0xF0, 0x04}));
  // The PC-relative offset counts from the end of the whole instruction.
  EXPECT_EQ(Planted(" AIM #$F0,target,PCR\ntarget:", 4), (TBytes{0x62, 0xF0, 0x8C, 0x00}));
  EXPECT_EQ(Planted(" BAND A,3,5,$40", 4), (TBytes{0x11, 0x30, 0x5D, 0x40}));
  // Bit numbers run 0..7. The address operand must be a direct-page address, so $1234 gives an
  // address error.
  EXPECT_EQ(ErrorOf(" BAND A,8,5,$40"), "\"main.asm\":    2  : Range Error");
  EXPECT_EQ(ErrorOf(" BAND A,1,5,$1234"), "\"main.asm\":    2  : Address Error");
  EXPECT_EQ(Planted(" TFM X+,Y+\n TFM D,U+", 6), (TBytes{0x11, 0x38, 0x12, 0x11, 0x3B, 0x03}));
}

TEST_F(OperandsTest, DoubleAccumulatorShiftsDependOnTheProcessor) {
  // On the 6809 each of these becomes a pair of 8-bit instructions. On the 6309 each is a single
  // prefixed one.
  EXPECT_EQ(Planted(" ASLD\n CLRD", 4), (TBytes{0x58, 0x49, 0x4F, 0x5F}));
  Select6309();
  EXPECT_EQ(Planted(" ASLD\n CLRD", 4), (TBytes{0x10, 0x48, 0x10, 0x4F}));
}

TEST_F(OperandsTest, ShortBranchesGrowAndNeverShrinkBack) {
  // Both branches are long: far = $1000 + 4 + 3 + 200 = $10CF. BNE ends at $1004 (offset $CB) and
  // BRA at $1007 (offset $C8). Near at $1016 is $14 past the 2-byte BNE.
  EXPECT_EQ(Planted(" BNE far\n BRA far\n DS 200\nfar:", 7), (TBytes{0x10, 0x26, 0x00, 0xCB, 0x16, 0x00, 0xC8}));
  EXPECT_EQ(Planted(" BNE near\n DS 20\nnear:", 2), (TBytes{0x26, 0x14}));
  // Backward offsets: BRA ends at $1003, and back at $1000 gives -3 = $FD. BSR ends at $1005 and
  // gives -5 = $FB.
  EXPECT_EQ(Planted("back: NOP\n BRA back\n BSR back", 5), (TBytes{0x12, 0x20, 0xFD, 0x8D, 0xFB}));
  // The first pass takes the forward branch as short; it grows in the second pass, and
  // the label after it moves: the sizes settle in a further pass.
  EXPECT_TRUE(Assemble(" ORG $1000\n BEQ far\nafter: DS 130\nfar:"));
  // far = $1004 + 130 = $1086, which is 130 past the branch's end. That is more than 127, so the
  // long form stays.
  EXPECT_EQ(Bytes(0x1000, 4), (TBytes{0x10, 0x27, 0x00, 0x82}));
  EXPECT_EQ(Int("after"), 0x1004);
  EXPECT_GE(Assembled.Counts.nPass, 4);
}

TEST_F(OperandsTest, LongBranchesAndConsoleInstructions) {
  // nxt is at $1003. LBRA ends there, so its offset is 0. LBEQ ends at $1007 (-4 = $FFFC) and LBSR
  // at $100A (-7 = $FFF9). The console instructions plant one byte each.
  EXPECT_EQ(Planted(" LBRA nxt\nnxt: LBEQ nxt\n LBSR nxt\n QUORCHARIN\n QUORCHAROUT", 12),
            (TBytes{0x16, 0x00, 0x00, 0x10, 0x27, 0xFF, 0xFC, 0x17, 0xFF, 0xF9, 0x18, 0x1B}));
}

}  // namespace
}  // namespace quor
