// The editors' per-line fields: each line's link to its first byte, the profile figures of
// a run and the assembly-data texts with a comparison image.
#include <gtest/gtest.h>

#include <string>

#include "machine_fixture.h"
#include "scratch_folder.h"
#include "workspace/line_fields.h"

namespace quor::test {
namespace {

TEST(LineFieldTexts, ProfileAndAssemblyData) {
  EXPECT_EQ(ProfileText(1234, 56), "  1234 : 56");
  EXPECT_EQ(ProfileText(12345678, 9000000000ULL), "12345678 : 9000000000");
  EXPECT_EQ(ProfileText(7, 0), "");
  const uint8_t Bytes[] = {0x86, 0x12, 1, 2, 3, 4, 5, 6, 7};
  EXPECT_EQ(AssemblyDataText(0x1000, Bytes, 2), "1000 86 12");
  EXPECT_EQ(AssemblyDataText(0xFFFE, Bytes, 8), "FFFE 86 12 01 02 03 04 05 06");
  EXPECT_EQ(AssemblyDataText(0x10000, Bytes, 9), "0000 86 12 01 02 03 04 05 06..");
  EXPECT_EQ(UserColumnWidth(TUserColumn::ucAssemblyData), 32);
  EXPECT_EQ(UserColumnWidth(TUserColumn::ucProfileData), 25);
}

class LineFieldsTest : public MachineFixture {
 protected:
  bool AssembleProject(const std::string& Source) {
    Workspace->Sources.SetMainText("main.asm", SplitLines(Source));
    return Workspace->AssembleProject().Outcome == TAssemblyOutcome::aoSucceeded;
  }
  const TLineFields& Line(int32_t L) {
    const TLineFields* Fields = Workspace->LineFields.Find(0, L);
    EXPECT_NE(Fields, nullptr) << "line " << L;
    static const TLineFields None;
    return Fields ? *Fields : None;
  }
};

// A profiled loop run for a while: the loop's lines carry their summed cycles, the line
// outside the profiled range and the lines that planted nothing carry nothing.
TEST_F(LineFieldsTest, ProfileFiguresOfTheLinesThatRan) {
  ASSERT_TRUE(AssembleProject(
      " ORG $1000\n"
      "start LDX #3\n"           // 2: 3 cycles, once
      "again LEAX -1,X\n"        // 3: 5 cycles, three times
      " BNE again\n"             // 4: 3 cycles, three times
      "done BRA done\n"          // 5: not profiled
      " PROFILE start, done-start\n"
      "Quor_PC EQU start\n"));
  R.PC = 0x1000;
  Machine.EmuBeginRun();
  Machine.EmuExecute(3 + 3 * (5 + 3), 0);
  EXPECT_EQ(R.PC, 0x1007);  // at done
  Workspace->UpdateUserFields(TUserColumn::ucProfileData);
  EXPECT_EQ(Line(2).ProfileCycles, 3u);
  EXPECT_EQ(Line(3).ProfileCycles, 15u);
  EXPECT_EQ(Line(4).ProfileCycles, 9u);
  EXPECT_EQ(Line(3).FirstCell, 0x1003u);
  EXPECT_EQ(Line(3).nBytes, 2u);
  EXPECT_EQ(Line(3).UserMsg, ProfileText(Memory.ExecStamp[0x1003], 15));
  EXPECT_EQ(Line(5).UserMsg, "");
  EXPECT_EQ(Workspace->LineFields.Find(0, 6), nullptr);
  EXPECT_EQ(Workspace->LineFields.Lines(0).size(), 4u);
}

// Assembly data: the address and bytes of each line, and where an imported comparison image
// expected other bytes, those bytes after "----", counted.
TEST_F(LineFieldsTest, AssemblyDataAndComparison) {
  TScratchFolder Folder;
  Folder.Write(Folder.Path("expected.bin"), std::string("\x86\x12\x12\x01\x02\x03\x04\x05\x06\x07\x08\x09", 12));
  Workspace->Sources.OpenMain(Folder.Path("main.asm").string(),
                              SplitLines(" ORG $2000\n LDA #$12\n NOP\n DB 1,2,3,4,5,6,7,8,0\n"
                                         " IMPORT_COMPARISON \"expected.bin\", $2000\n"));
  ASSERT_EQ(Workspace->AssembleProject().Outcome, TAssemblyOutcome::aoSucceeded) << Hosts.Report.Lines.front();
  Workspace->UpdateUserFields(TUserColumn::ucAssemblyData);
  EXPECT_EQ(Line(2).UserMsg, "2000 86 12");
  EXPECT_EQ(Line(2).UserMsg2, "");
  EXPECT_EQ(Line(3).UserMsg, "2002 12");
  EXPECT_EQ(Line(3).UserMsg2, "");
  EXPECT_EQ(Line(4).UserMsg, "2003 01 02 03 04 05 06 07 08..");
  EXPECT_EQ(Line(4).UserMsg2, "----2003 01 02 03 04 05 06 07 08..");
  EXPECT_EQ(Workspace->LineFields.nDifferingLines(), 1);
  // Hidden, the column's texts are empty but the links stay.
  Workspace->UpdateUserFields(TUserColumn::ucHidden);
  EXPECT_EQ(Line(4).UserMsg, "");
  EXPECT_EQ(Line(4).FirstCell, 0x2003u);
}

// The rebuild also carries the lines' breakpoints into the cells.
TEST_F(LineFieldsTest, BreakpointNibblesReachTheFirstByteOfTheirLine) {
  ASSERT_TRUE(AssembleProject(" ORG $1000\n NOP\n LDA #1\n"));
  Workspace->LineBreakpoints.SetNibble(0, 3, 0x0F);
  Workspace->UpdateUserFields(TUserColumn::ucHidden);
  EXPECT_EQ(Memory.Marks[0x1001] & 0x0F, 0x0F);
  EXPECT_EQ(Memory.Marks[0x1002] & 0x0F, 0);
}

}  // namespace
}  // namespace quor::test
