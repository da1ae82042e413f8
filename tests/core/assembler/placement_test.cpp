/*
 * Tests where and how the assembler plants bytes: data lists, reserved space, XOR lists, bit
 * pictures, origins, alignment, segments, memory attributes and END. Planted puts an ORG $1000
 * line first, so message line numbers run one above the statements' own. It then reads back a run
 * of bytes. Cell reads one memory image entry with its flags, source line and source index.
 */
#include <gtest/gtest.h>

#include "assembly_fixture.h"

namespace quor {
namespace {

using TBytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;

class PlacementTest : public test::AssemblyFixture {
 protected:
  // If the assembly fails, the first message is added to the test output.
  TBytes Planted(const std::string& Statements, size_t Count, uint32_t At = 0x1000) {
    EXPECT_TRUE(Assemble(" ORG $1000\n" + Statements)) << Statements << "\n"
                                                       << (Messages().empty() ? "" : Messages().front());
    return Bytes(At, Count);
  }
  TMemCell Cell(uint32_t Address) const { return Workspace->Memory.Cell(Address); }
};

TEST_F(PlacementTest, DataListsInEverySize) {
  // The expected bytes show these rules: DW "AB" plants each character as a big-endian word; DB
  // 'AB' keeps only the last character; DB 300 keeps the low byte $2C; 2.5 plants 2 and 3.5 plants
  // 4; and DF plants big-endian IEEE singles, with 1.0 as $3F800000.
  const std::pair<const char*, TBytes> Cases[] = {
      {" DB 1,2, DW $1234, DB 3", {0x01, 0x02, 0x12, 0x34, 0x03}},
      {" DW \"AB\"", {0x00, 0x41, 0x00, 0x42}},
      {" DEFWLE $1234", {0x34, 0x12}},
      {" DEFLLE $12345678", {0x78, 0x56, 0x34, 0x12}},
      {" DL $12345678", {0x12, 0x34, 0x56, 0x78}},
      {" DF 1.0, 2", {0x3F, 0x80, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00}},
      {" DB 2.5, 3.5, 300", {0x02, 0x04, 0x2C}},
      {" FCB 1, DEFL 2, DS 2:$EE, DB 3", {0x01, 0x00, 0x00, 0x00, 0x02, 0xEE, 0xEE, 0x03}},
      {" FCC 'AB', \"C\"", {0x41, 0x42, 0x43}},
      {" DB 'AB'", {0x42}},
      {" DEFM \"hi\", 0", {0x68, 0x69, 0x00}},
  };
  for (const auto& [Statement, Expected] : Cases) {
    TBytes WithEnd = Expected;
    // One zero byte past each case's data is also compared, which shows that nothing more was
    // planted.
    WithEnd.push_back(0);
    EXPECT_EQ(Planted(Statement, WithEnd.size()), WithEnd) << Statement;
  }
  EXPECT_FALSE(Assemble(" DB 1,"));
  EXPECT_EQ(Messages(), Lines{"\"main.asm\":    1  : Syntax Error"});
}

TEST_F(PlacementTest, SpaceReservesWritableBytes) {
  // DS 0 and DS -3 reserve nothing. The PC therefore ends at $1005: four $FF bytes plus the one
  // RMB byte, which stays zero.
  EXPECT_EQ(Planted(" DS 4,$FF\n DS 0\n DS -3\n RMB 1", 6), (TBytes{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
  EXPECT_EQ(Assembled.Segments[0].PC, 0x1005);
  const TMemCell Reserved = Cell(0x1000);
  EXPECT_TRUE(Reserved.bWritable);
  EXPECT_FALSE(Reserved.bCode);
  // A fill value larger than a byte is a range error, and space that runs past the image is an
  // address error.
  EXPECT_FALSE(Assemble(" ORG $1000\n DS 2,300"));
  EXPECT_EQ(Messages(), Lines{"\"main.asm\":    2  : Range Error"});
  EXPECT_FALSE(Assemble(" ORG $11000\n DS $200"));
  EXPECT_EQ(Messages(), Lines{"\"main.asm\":    2  : Address Error"});
}

TEST_F(PlacementTest, CodeAndDataBytesCarryTheirFlagsAndSourceLine) {
  EXPECT_TRUE(Assemble(" ORG $1000\n NOP\n NOFLOW\n DB 5"));
  const TMemCell Code = Cell(0x1000), Data = Cell(0x1001);
  EXPECT_TRUE(Code.bCode);
  EXPECT_FALSE(Code.bWritable);
  EXPECT_TRUE(Code.bReadable);
  EXPECT_EQ(Code.Line, 2);
  EXPECT_EQ(Code.SourceIndex, 0);
  // The data byte after NOFLOW is neither code nor writable, unlike DS space.
  EXPECT_FALSE(Data.bCode);
  EXPECT_FALSE(Data.bWritable);
  EXPECT_EQ(Data.Line, 4);
  EXPECT_EQ(Cell(0x1002).SourceIndex, -1);  // untouched
}

TEST_F(PlacementTest, XorListsAndBitPictures) {
  // Each byte is XORed with a key that starts at DBX's first operand and grows by the DBXO step
  // after each byte. With key $55 and step 1, the bytes 0, 0, 0 become $55, $56, $57. The second
  // case gives $0F^$20, $0F^$21 and 1^$22. With step 0, $12 and $34 both use key $01.
  EXPECT_EQ(Planted(" DBXO 1\n DBX $55, 0, 0, 0", 3), (TBytes{0x55, 0x56, 0x57}));
  // After the key, DBX takes the mode switches of DB, a space item first of all.
  EXPECT_EQ(Planted(" DBXO 1\n DBX $20, DS 2:$0F, DB 1", 3), (TBytes{0x2F, 0x2E, 0x23}));
  EXPECT_EQ(Planted(" DBXO 0\n DBX $01, DW $1234", 2), (TBytes{0x13, 0x35}));
  // Each eight-character picture gives one byte. XX..XX.. is $CC, the test expects 00000000 to
  // give $FF, and in --__..-X only the X is set. A three-character picture fails.
  EXPECT_EQ(Planted(" DG XX..XX..\n DG 00000000 --__..-X", 3), (TBytes{0xCC, 0xFF, 0x01}));
  EXPECT_FALSE(Assemble(" DG XXX"));
  EXPECT_EQ(Messages(), Lines{"\"main.asm\":    1  : Syntax Error"});
}

TEST_F(PlacementTest, OriginAndDisplacement) {
  // The label takes the origin $1000, while the bytes land at origin plus displacement, $5000.
  EXPECT_TRUE(Assemble("start ORG $1000, $4000\n DB 1"));
  EXPECT_EQ(Int("start"), 0x1000);
  EXPECT_EQ(Bytes(0x5000, 1), TBytes{1});
  EXPECT_EQ(Bytes(0x1000, 1), TBytes{0});
  Asm.Settings().bORG_Changes = true;
  // With ORG notes on, only an ORG that moves the PC reports; repeating ORG $1200 gives no note.
  EXPECT_TRUE(Assemble(" ORG $1000\n ORG $1200\n ORG $1200"));
  EXPECT_EQ(Messages(), (Lines{"\"main.asm\":    1  : Note - PC moved from 0000 to 1000",
                               "\"main.asm\":    2  : Note - PC moved from 1000 to 1200"}));
}

TEST_F(PlacementTest, AlignAndPage) {
  // ALIGN 16 moves $1201 up to $1210 and leaves $1210 where it is, and ALIGN 0 changes nothing.
  // PAGE moves to the next $100 boundary even from $1200.
  const std::pair<const char*, int32_t> Cases[] = {
      {" ORG $1201\n ALIGN 16", 0x1210}, {" ORG $1210\n ALIGN 16", 0x1210}, {" ORG $1201\n ALIGN 0", 0x1201},
      {" ORG $1200\n PAGE", 0x1300},     {" ORG $12FF\n PAGE", 0x1300},
  };
  for (const auto& [Source, Expected] : Cases) {
    EXPECT_TRUE(Assemble(std::string(Source) + "\nhere:")) << Source;
    EXPECT_EQ(Int("here"), Expected) << Source;
  }
}

TEST_F(PlacementTest, FlowWarningForDataAfterCode) {
  // Data straight after a NOP could be executed, so it warns. Data after RTS, JMP, a BRA to itself
  // or NOFLOW does not.
  EXPECT_TRUE(Assemble(" ORG $1000\n NOP\n DB 0"));
  EXPECT_EQ(Messages(),
            Lines{"\"main.asm\":    3  : Warning!  - this creates data or space that could be executed. (Use noflow?)"});
  for (const char* Source : {" ORG $1000\n RTS\n DB 0", " ORG $1000\n NOP\n NOFLOW\n DB 0",
                             " ORG $1000\n JMP $1000\n DB 0", " ORG $1000\nl: BRA l\n DB 0"}) {
    EXPECT_TRUE(Assemble(Source)) << Source;
    EXPECT_EQ(Messages(), Lines{}) << Source;
  }
  Asm.Settings().bExecutingChecks = true;
  EXPECT_TRUE(Assemble(" ORG $1000\n NOP\n DB 0"));
  EXPECT_EQ(Messages(), Lines{});
}

TEST_F(PlacementTest, PlantingPastTheTopGoesAboveSixtyFourK) {
  EXPECT_TRUE(Assemble(" ORG $FFFF\n DB 1, 2"));
  EXPECT_EQ(Bytes(0xFFFF, 2), (TBytes{1, 2}));
  // The byte after $FFFF goes to $10000 instead of wrapping to 0.
  EXPECT_EQ(Cell(0x10000).Value, 2);
}

TEST_F(PlacementTest, SegmentsAreDefinedThenSelected) {
  // SEGMENT with "=" only defines the segment, so DB 1 still lands at $1000. Selecting the segment
  // moves the PC to $2000, and after one byte it is $2001.
  EXPECT_TRUE(Assemble(" ORG $1000\n SEGMENT data = $2000, $100\n DB 1\n SEGMENT data\n DB 2\nafter:"));
  EXPECT_EQ(Bytes(0x1000, 1), TBytes{1});
  EXPECT_EQ(Bytes(0x2000, 1), TBytes{2});
  EXPECT_EQ(Int("after"), 0x2001);
  EXPECT_EQ(Symbol("data")->Mode, VarType::Segment);
  // A segment of size 1 cannot hold two bytes.
  EXPECT_FALSE(Assemble(" SEGMENT small = $2000, 1\n SEGMENT small\n DB 1, 2"));
  EXPECT_EQ(Messages(), Lines{"\"main.asm\":    3  : Address Error"});
  EXPECT_FALSE(Assemble(" SEGMENT unknown\n DB 1"));
  EXPECT_EQ(Report(), (Lines{"\"main.asm\":    1  : Fatal error in segment statement, can't continue", "ABORTED!"}));
}

TEST_F(PlacementTest, MemoryAttributesProfileAndTimers) {
  EXPECT_TRUE(Assemble(" ORG $1000\n PROFILE = 1\n NOP\n PROFILE = 0\n NOP\n MEM_ROM $1000, 1\n"
                       " MEM_VOID $1001, 1\n PROFILE $3000, 2\n QUORTIMERSTART 1\n QUORTIMERSTOP 2\n"
                       " QUORTIMERSTART 3"));
  const TMemCell First = Cell(0x1000), Second = Cell(0x1001);
  // PROFILE = 1 and PROFILE = 0 profile only the first NOP. MEM_ROM makes that byte ROM and
  // read-only while it stays code, and MEM_VOID clears every access flag.
  EXPECT_TRUE(First.bProfile && First.bROM && First.bReadable && !First.bWritable && First.bCode);
  EXPECT_TRUE(!Second.bProfile && !Second.bCode && !Second.bReadable && !Second.bWritable);
  EXPECT_TRUE(Cell(0x3000).bProfile && Cell(0x3001).bProfile && !Cell(0x3002).bProfile);
  // All three timer statements come at $1002, the PC after the two NOPs, so that one cell carries
  // their marks.
  EXPECT_EQ(Cell(0x1002).Marks, 0x10 | 0x80);
  // A huge range costs no time and stays inside the image.
  EXPECT_TRUE(Assemble(" MEM_VAR 0, $7FFFFFFF"));
  EXPECT_FALSE(Cell(0x11000).bCode);
}

TEST_F(PlacementTest, EndStopsTheSourceAndGivesTheStartAddress) {
  EXPECT_TRUE(Assemble(" ORG $1000\n NOP\n END $1000\n this is not read"));
  // END supplies the start address, and the line after it is never read, or it would be an error.
  EXPECT_TRUE(Assembled.Start.bEndAddressSet);
  EXPECT_EQ(Assembled.Start.EndAddress, 0x1000);
}

}  // namespace
}  // namespace quor
