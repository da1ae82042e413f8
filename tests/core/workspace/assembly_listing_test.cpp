/*
 * Tests the text listing made from an assembled workspace. Each source line gets a row with its
 * address, bytes, cycles and line number. Expanded and repeated code follows on + rows, and
 * included sources sit between begin and end rows showing their depth. A symbol listing closes the
 * listing. SourceRows cuts the listing before its symbols, so the tables compare only the source
 * part.
 */
#include "workspace/assembly_listing.h"

#include <gtest/gtest.h>

#include "assembly_fixture.h"
#include "scratch_folder.h"

namespace quor {
namespace {

using Lines = std::vector<std::string>;

class AssemblyListingTest : public test::AssemblyFixture {
 protected:
  // The listing's rows down to the symbol listing.
  Lines SourceRows() {
    Lines Rows = AssemblyListing(*Workspace, Assembled);
    // Every listing is expected to have the Symbols: heading, and End - 1 is the empty row before
    // it.
    const auto End = std::find(Rows.begin(), Rows.end(), "Symbols:");
    EXPECT_NE(End, Rows.end());
    Rows.erase(End - 1, Rows.end());  // the empty row before it too
    return Rows;
  }
};

// Each case: a source and the listing's rows above the symbols.
struct TListingCase {
  // What names the case in failure messages. Rows are compared exactly, blanks included, so column
  // widths are part of the expectation.
  const char* What;
  const char* Source;
  Lines Rows;
};

// A row holds the address, bytes, cycles, line number and source, and a line with no code leaves
// the first columns blank. Data over five bytes continues on rows with only an address and bytes:
// seven bytes at $0010 fill $0010-$0014, then $0015-$0016.
TEST_F(AssemblyListingTest, LinesWithTheirAddressesBytesCyclesAndExpansions) {
  const TListingCase Cases[] = {
      {"instructions with their cycles",
       "; a comment\n ORG $2000\nstart LDX #$1234\n LDA [,X]\n BEQ start\n LBNE start\n",
       {
           "                                1  ; a comment",
           "                                2   ORG $2000",
           "2000  8E 12 34           3      3  start LDX #$1234",
           "2003  A6 94              7      4   LDA [,X]",
           "2005  27 F9              3      5   BEQ start",
           // A long conditional branch takes a cycle more when it branches.
           "2007  10 26 FF F5      5/6      6   LBNE start",
       }},
      {"long data on rows of its own",
       " ORG $10\n DB 1,2,3,4,5,6,7\n DW $ABCD\n",
       {
           "                                1   ORG $10",
           "0010  01 02 03 04 05            2   DB 1,2,3,4,5,6,7",
           "0015  06 07",
           "0017  AB CD                     3   DW $ABCD",
       }},
      {"a macro invocation and its expansion",
       "put MACRO(value)\n LDA #value\n STA $20\n DB value\n MEND\n ORG $100\n put(7)\n",
       {
           "                                1  put MACRO(value)",
           "                                2   LDA #value",
           "                                3   STA $20",
           "                                4   DB value",
           "                                5   MEND",
           "                                6   ORG $100",
           "0100                            7   put(7)",
           "0100  86 07              2 +                   lda #$07",
           "0102  97 20              4 +                   sta $0020",
           "0104  07                   +",
       }},
      {"a line repeated by a loop, at every place it planted",
       " ORG $40\n LOOP 2\n NOP\n DB 9\n LEND\n",
       {
           "                                1   ORG $40",
           "                                2   LOOP 2",
           "0040                            3   NOP",
           "0040  12                 2 +                   nop",
           "0042  12                 2 +                   nop",
           "0041  09                        4   DB 9",
           "0043  09",
           "                                5   LEND",
       }},
  };
  for (const TListingCase& Case : Cases) {
    ASSERT_TRUE(Assemble(Case.Source)) << Case.What << ::testing::PrintToString(Report());
    EXPECT_EQ(SourceRows(), Case.Rows) << Case.What;
  }
}

TEST_F(AssemblyListingTest, IncludedSourcesFollowTheirIncludeWithTheirDepth) {
  test::TScratchFolder Folder;
  test::TScratchFolder::Write(Folder.Path("inner.asm"), " DB 2\n");
  test::TScratchFolder::Write(Folder.Path("outer.asm"), " DB 1\n INCLUDE \"inner.asm\"\n");
  // main.asm's lines come from OpenMain, while outer.asm and inner.asm are files in the scratch
  // folder. inner.asm is included twice, once through outer at depth 2 and once directly.
  Workspace->Sources.OpenMain(Folder.Path("main.asm").string(),
                              {" INCLUDE \"outer.asm\"", " INCLUDE \"inner.asm\"", " DB 3"});
  // The main source is opened here, so the workspace is assembled directly and the result is kept
  // in Assembled, which SourceRows reads.
  Assembled = Asm.Assemble();
  ASSERT_TRUE(Assembled.Succeeded()) << ::testing::PrintToString(Report());
  // The direct second INCLUDE gets only a note pointing above, and DB 3 lands at $0003 after the
  // three bytes before it.
  EXPECT_EQ(SourceRows(), (Lines{
                              "                                1   INCLUDE \"outer.asm\"",
                              "                           1       ;---- begin \"outer.asm\"",
                              "0000  01                   1    1   DB 1",
                              "                           1    2   INCLUDE \"inner.asm\"",
                              "                           2       ;---- begin \"inner.asm\"",
                              // Both inclusions planted through the same line, next to each other.
                              "0001  02 02                2    1   DB 2",
                              "                           2       ;---- end \"inner.asm\"",
                              "                           1       ;---- end \"outer.asm\"",
                              "                                2   INCLUDE \"inner.asm\"",
                              "                           1       ;---- \"inner.asm\" is listed above",
                              "0003  03                        3   DB 3",
                          }));
}

// After the source rows come an empty row, the Symbols: heading, and a row per symbol giving its
// value as an EQU.
TEST_F(AssemblyListingTest, TheSymbolListingEndsIt) {
  ASSERT_TRUE(Assemble("here NOP\n"));
  const Lines Rows = AssemblyListing(*Workspace, Assembled);
  ASSERT_GE(Rows.size(), 3u);
  EXPECT_EQ(Rows[1], "");
  EXPECT_EQ(Rows[2], "Symbols:");
  EXPECT_EQ(Lines(Rows.begin() + 3, Rows.end()), (Lines{"here                            EQU $0000"}));
}

// With the 6309 selected, LDW immediate is expected with its two-byte opcode 10 86 and 4 cycles.
TEST_F(AssemblyListingTest, The6309sInstructionsAreDecodedAndTimed) {
  Select6309();
  ASSERT_TRUE(Assemble(" LDW #$1234\n"));
  EXPECT_EQ(SourceRows(), (Lines{"0000  10 86 12 34        4      1   LDW #$1234"}));
}

}  // namespace
}  // namespace quor
