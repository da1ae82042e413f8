// The profile report and its export: which addresses appear, the columns of a line, the
// decoded instruction, and the file the export writes.
#include "workspace/profile_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "image/memory_image.h"
#include "scratch_folder.h"
#include "workspace/headless_hosts.h"
#include "workspace/workspace.h"

namespace quor {
namespace {

using TLines = std::vector<std::string>;

TEST(ProfileReport, EmptyWithoutProfileCycles) {
  TMemoryImage Memory;
  Memory.Flags[0x1000] |= mfProfile;  // profiled but never run
  // A line comes only from a cell with profile cycles; the mfProfile flag alone gives none.
  EXPECT_TRUE(BuildProfileReport(Memory, ct6809, 0).empty());
}

TEST(ProfileReport, InstructionRunTwiceForThreeCyclesGivesOneLine) {
  THeadlessHosts Hosts;
  TWorkspace Workspace(Hosts.Hosts(), Hosts.Emulator);
  // $20 $FE branches back to $0100 in three cycles. Each call below runs it once, so the cell sums
  // 6 cycles.
  Workspace.Memory.Value[0x0100] = 0x20;  // BRA to itself: three cycles
  Workspace.Memory.Value[0x0101] = 0xFE;
  Workspace.Memory.Flags[0x0100] |= mfProfile;
  Workspace.Machine.Registers.PC = 0x0100;
  Workspace.Machine.EmuExecute(1, 1);
  Workspace.Machine.EmuExecute(1, 1);

  const TLines Report = BuildProfileReport(Workspace.Memory, ct6809, 0);
  ASSERT_EQ(Report.size(), 1u);
  // The columns are the address in decimal, the line's number counted from 1, the summed cycles,
  // and the quoted disassembly in lower case.
  EXPECT_EQ(Report[0], "256     ,1      ,6       ,\"bra $0100\"");
  // The commas stand in columns 9, 17 and 26.
  EXPECT_EQ(Report[0].find(','), 8u);
  EXPECT_EQ(Report[0].find(',', 9), 16u);
  EXPECT_EQ(Report[0].find(',', 17), 25u);
}

TEST(ProfileReport, AddressesInOrderNumberedFromOneUpToFFFF) {
  TMemoryImage Memory;
  Memory.ProfileCycles[0xFFFF] = 1;
  Memory.ProfileCycles[0x0000] = 7;
  Memory.ProfileCycles[0x1000] = 12;
  Memory.ProfileCycles[0x10000] = 99;  // past the 64 KB space: never executed, never shown
  Memory.ProfileCycles[TMemoryImage::LastCell] = 99;
  const TLines Expected = {
      "0       ,1      ,7       ,\"neg $0000\"",
      "4096    ,2      ,12      ,\"neg $0000\"",
      "65535   ,3      ,1       ,\"neg $0000\"",
  };
  // Lines come in address order and are numbered 1, 2, 3. The zero bytes at each address decode as
  // "neg $0000".
  EXPECT_EQ(BuildProfileReport(Memory, ct6809, 0), Expected);
}

TEST(ProfileReport, FieldsLongerThanTheirColumnsAreKeptWhole) {
  TMemoryImage Memory;
  Memory.Value[0x0200] = 0x12;  // NOP
  Memory.ProfileCycles[0x0200] = 123456789012345ull;
  // The cycles field has 15 digits, wider than its column, so it is written whole and its comma
  // follows straight after.
  EXPECT_EQ(BuildProfileReport(Memory, ct6809, 0), TLines{"512     ,1      ,123456789012345,\"nop\""});
}

TEST(ProfileReport, InstructionIsDecodedWithTheDirectPageAndProcessor) {
  TMemoryImage Memory;
  Memory.Value[0x0300] = 0x96;  // LDA direct $34
  Memory.Value[0x0301] = 0x34;
  Memory.Value[0x0400] = 0x10;  // LDW #$1234: only the 6309 has it
  Memory.Value[0x0401] = 0x86;
  Memory.Value[0x0402] = 0x12;
  Memory.Value[0x0403] = 0x34;
  Memory.ProfileCycles[0x0300] = 4;
  Memory.ProfileCycles[0x0400] = 5;
  // The direct page 0x12 supplies the high byte, so LDA direct $34 shows as $1234.
  const TLines Report6309 = BuildProfileReport(Memory, ct6309, 0x12);
  ASSERT_EQ(Report6309.size(), 2u);
  EXPECT_EQ(Report6309[0], "768     ,1      ,4       ,\"lda $1234\"");
  const TLines Report6809 = BuildProfileReport(Memory, ct6809, 0x12);
  ASSERT_EQ(Report6809.size(), 2u);
  EXPECT_EQ(Report6309[1], "1024    ,2      ,5       ,\"ldw #$1234\"");
  // The 6809 has no LDW, so its line shows the raw bytes instead.
  EXPECT_EQ(Report6809[1], "1024    ,2      ,5       ,\"10 86 \"");
}

TEST(ProfileReport, ExportWritesEveryLineEndedByCrLf) {
  test::TScratchFolder Folder;
  const auto File = Folder.Path("profile.csv");
  // The older, longer contents must be replaced entirely, not overwritten in part.
  test::TScratchFolder::Write(File, "older and longer contents\r\n");
  std::string Error;
  // Each line is followed by CR LF, and an empty list leaves an empty file.
  ASSERT_TRUE(ExportProfileData({"first", "second"}, File, Error)) << Error;
  EXPECT_EQ(test::TScratchFolder::Contents(File), "first\r\nsecond\r\n");
  ASSERT_TRUE(ExportProfileData({}, File, Error)) << Error;
  EXPECT_EQ(test::TScratchFolder::Contents(File), "");
}

TEST(ProfileReport, ExportFailureIsReported) {
  test::TScratchFolder Folder;
  // The folder does not exist, so the export returns false with an error text and creates no file.
  const auto File = Folder.Path("missing/profile.csv");
  std::string Error;
  EXPECT_FALSE(ExportProfileData({"line"}, File, Error));
  EXPECT_FALSE(Error.empty());
  EXPECT_FALSE(std::filesystem::exists(File));
}

}  // namespace
}  // namespace quor
