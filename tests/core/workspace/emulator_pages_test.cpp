// What the emulator pages of the desktop program take from the workspace: breakpoints set in
// a source's margin, the Debugging page's memory dump, the CP/M drive image and the memory
// windows' saved places.
#include <gtest/gtest.h>

#include <filesystem>

#include "machine_fixture.h"
#include "scratch_folder.h"
#include "settings/app_settings.h"
#include "settings/settings_store.h"
#include "workspace/code_listing.h"
#include "workspace/cpm_drive.h"
#include "workspace/line_breakpoints.h"

namespace quor::test {
namespace {

// A click toggles between no breakpoint and 0x0F, and it clears any other tab. A drag picks a tab
// from its distance: every 16 units move one tab on, and tab 9 wraps to 1. A negative distance
// counts by its size. At the halfway points 8 and 40 the lower tab is kept, while at 24 the higher
// one is chosen.
TEST(MarginBreakpoints, ClickToggleAndShiftDragTabs) {
  EXPECT_EQ(ToggledBreakpoint(0), 0x0F);
  EXPECT_EQ(ToggledBreakpoint(0x0F), 0);
  EXPECT_EQ(ToggledBreakpoint(3), 0);
  const std::pair<double, int> Drags[] = {{0, 1}, {7.9, 1}, {8, 1}, {8.1, 2}, {24, 3}, {40, 3},
                                          {16 * 8, 9}, {16 * 9, 1}, {16 * 10, 2}, {-16, 2}};
  for (const auto& [Distance, Tab] : Drags) EXPECT_EQ(DraggedBreakpoint(Distance), Tab) << Distance;
}

class MarginBreakpointTest : public MachineFixture {};

TEST_F(MarginBreakpointTest, ReachesTheLinkedCellAtOnceKeepingTimerBits) {
  Workspace->Sources.SetMainText("main.asm", SplitLines("  ORG $1000\n  NOP\n  LDA #1\n  BRA *"));
  ASSERT_EQ(Workspace->AssembleProject().Outcome, TAssemblyOutcome::aoSucceeded);
  // Updating the user fields builds the line-to-cell links that SetLineBreakpoint writes through,
  // even with the column hidden.
  Workspace->UpdateUserFields(TUserColumn::ucHidden);
  Workspace->Memory.Marks[0x1001] = 0x10;  // a timer start planted there
  Workspace->SetLineBreakpoint(0, 3, 0x0F);
  EXPECT_EQ(Workspace->Memory.Marks[0x1001], 0x1F);
  EXPECT_EQ(Workspace->Memory.Marks[0x1002], 0x00);
  EXPECT_EQ(Workspace->LineBreakpoints.Nibble(0, 3), 0x0F);
  // 4 replaces the old nibble, giving 0x10 | 4 = 0x14. Then 0 leaves only the timer bit.
  Workspace->SetLineBreakpoint(0, 3, 4);
  EXPECT_EQ(Workspace->Memory.Marks[0x1001], 0x14);
  Workspace->SetLineBreakpoint(0, 3, 0);
  EXPECT_EQ(Workspace->Memory.Marks[0x1001], 0x10);
  // A line that planted nothing keeps its nibble for later.
  Workspace->SetLineBreakpoint(0, 1, 0x0F);
  EXPECT_EQ(Workspace->LineBreakpoints.Nibble(0, 1), 0x0F);
}

TEST(DebuggingPage, SetMemLinesOfNonZeroBlocks) {
  // Each 16-byte block of the first 64 KB that holds a nonzero byte gives one line: the block's
  // address in hex, then its 16 bytes. So $1001 shows as the second byte of block $1000, and $FFFF
  // as the last byte of block $FFF0.
  TMemoryImage Memory;
  Memory.Value[0x1001] = 0xAB;
  Memory.Value[0xFFFF] = 0x01;
  Memory.Value[0x10000] = 0x55;  // above the 64 KB space: not listed
  const std::vector<std::string> Lines = DebugSetMemLines(Memory);
  ASSERT_EQ(Lines.size(), 2u);
  EXPECT_EQ(Lines[0], "SetMem('1000  00 AB 00 00 00 00 00 00 00 00 00 00 00 00 00 00');");
  EXPECT_EQ(Lines[1], "SetMem('FFF0  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01');");
}

TEST(CPMDrive, CreatedOnceFullOfFF) {
  TScratchFolder Folder;
  const std::filesystem::path Drive = Folder.Path("cpm_drive.bin");
  std::string Error;
  // A new drive file is created with 67108864 bytes, all 0xFF.
  ASSERT_EQ(CreateCPMDrive(Drive, Error), TCPMDriveOutcome::cdCreated) << Error;
  EXPECT_EQ(std::filesystem::file_size(Drive), 67108864u);
  const std::string Bytes = TScratchFolder::Contents(Drive);
  EXPECT_EQ(Bytes.find_first_not_of('\xFF'), std::string::npos);
  TScratchFolder::Write(Drive, "mine");
  // An existing file is left as it is and reported as cdExists. A folder that does not exist gives
  // cdFailed with an error text.
  EXPECT_EQ(CreateCPMDrive(Drive, Error), TCPMDriveOutcome::cdExists);
  EXPECT_EQ(TScratchFolder::Contents(Drive), "mine");
  EXPECT_EQ(CreateCPMDrive(Folder.Path("no/such/folder/drive.bin"), Error), TCPMDriveOutcome::cdFailed);
  EXPECT_FALSE(Error.empty());
}

TEST(ExtraFormPlaces, DefaultsAndRoundTrip) {
  TMemorySettingsStore Store;
  TLayeredSettings Settings(Store);
  TExtraFormPlaces Places;
  // Reading from an empty store gives the defaults, with slot 31 at {0, 0, 200, 100}.
  ReadExtraFormPlaces(Settings, Places);
  EXPECT_EQ(Places[31], (TExtraFormPlace{0, 0, 200, 100}));
  WriteExtraFormPlace(Settings, 7, {10, 20, 300, 400});
  WriteExtraFormPlace(Settings, 32, {1, 1, 1, 1});  // no such slot: nothing written
  TExtraFormPlaces Read;
  ReadExtraFormPlaces(Settings, Read);
  EXPECT_EQ(Read[7], (TExtraFormPlace{10, 20, 300, 400}));
  // A slot that was never written reads back as a default TExtraFormPlace, not as slot 31's
  // default.
  EXPECT_EQ(Read[6], TExtraFormPlace{});
  // Slot 7's width of 300 is stored as "$" followed by 16 hex digits, ending in 12C.
  EXPECT_EQ(Store.ReadValue("software\\Brindlewick\\Quorish 6809_v1.00_users\\App", "ExtraFormWidth7"),
            "$000000000000012C");
}

}  // namespace
}  // namespace quor::test
