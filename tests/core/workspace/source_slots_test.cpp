/*
 * Checks the source slots that hold a project's texts: slot 0 for the main source and further
 * slots for files it includes. Text is split into lines, and a main file is read only when its
 * lines are first asked for. A read that fails leaves an empty slot and the system's reason.
 * Through a workspace, each assembly reads every source from its slot, so an editor's unsaved
 * lines win over the disk until INCLUDE asks for a reload, and an observer hears of each slot
 * added or reloaded. Different spellings of one path share a slot, and relative output names
 * resolve beside the main source.
 */
#include "workspace/source_slots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "scratch_folder.h"
#include "workspace/headless_hosts.h"
#include "workspace/workspace.h"

namespace quor {
namespace {

TEST(SourceSlots, SplitLinesHandlesLineEnds) {
  // CR LF and LF both end a line, and an empty line between them is kept. A final line end adds no
  // empty line, and empty text gives no lines.
  EXPECT_EQ(SplitLines("a\r\nb\n\nc"), (TSourceLines{"a", "b", "", "c"}));
  EXPECT_EQ(SplitLines("a\n"), TSourceLines{"a"});
  EXPECT_EQ(SplitLines(""), TSourceLines{});
}

TEST(SourceSlots, MainFileIsReadWhenFirstNeeded) {
  const auto File = std::filesystem::temp_directory_path() / "quor_slots_main.asm";
  std::ofstream(File, std::ios::binary) << "one\r\ntwo\n";
  TSourceSlots Slots;
  // SetMainFile only records the name. The lines are read at the first SourceLines call, which is
  // why the rewrite made after it is what appears.
  Slots.SetMainFile(File.string());
  EXPECT_EQ(Slots.ShortName(0), "quor_slots_main.asm");
  EXPECT_EQ(Slots.MainFileName(), File.string());
  std::ofstream(File, std::ios::binary) << "changed\n";
  ASSERT_NE(Slots.SourceLines(0), nullptr);
  EXPECT_EQ(*Slots.SourceLines(0), TSourceLines{"changed"});
  // Slot 1 has nothing in it, so it gives no lines at all rather than an empty list.
  EXPECT_EQ(Slots.SourceLines(1), nullptr);
  std::filesystem::remove(File);
}

TEST(SourceSlots, UnreadableFileGivesTheReason) {
  TSourceSlots Slots;
  Slots.SetMainFile("/nonexistent/folder/x.asm");
  std::string Error;
  // The error text is the system's reason for the failed open. A folder given as the main file
  // fails with "is a directory".
  EXPECT_FALSE(Slots.LoadSlot(0, Error));
  EXPECT_EQ(Error, "No such file or directory");
  Slots.SetMainFile(std::filesystem::temp_directory_path().string());
  EXPECT_FALSE(Slots.LoadSlot(0, Error));
  EXPECT_EQ(Error, "is a directory");
  // After the failure, slot 0 still exists, holding no lines.
  ASSERT_NE(Slots.SourceLines(0), nullptr);
  EXPECT_TRUE(Slots.SourceLines(0)->empty());
}

TEST(SourceSlots, GivenTextNeedsNoFile) {
  TSourceSlots Slots;
  // With no file set, slot 0 is named "NEWFILE.ASM".
  EXPECT_EQ(Slots.ShortName(0), "NEWFILE.ASM");
  Slots.SetMainText("t.asm", {"x"});
  EXPECT_EQ(*Slots.SourceLines(0), TSourceLines{"x"});
  // Text given directly records no file name.
  EXPECT_TRUE(Slots.MainFileName().empty());
}

class TRecordingObserver final : public TSourceSlotObserver {
 public:
  void SourceAdded(int cSlot) override { Added.push_back(cSlot); }
  void SourceReloaded(int cSlot) override { Reloaded.push_back(cSlot); }
  std::vector<int> Added, Reloaded;
};

// A project of a main source that includes "lib.asm", whose slot the test can edit as an
// editor would.
class IncludedSourceTest : public ::testing::Test {
 protected:
  // lib.asm is written with value 1 before each test, and the observer records which slots are
  // added or reloaded.
  IncludedSourceTest() {
    Folder.Write(Folder.Path("lib.asm"), "value EQU 1\n");
    Workspace.Sources.SetObserver(&Observer);
  }

  int32_t AssembleValue(const std::string& Include) {
    TSourceLines Lines = SplitLines(Include);
    // result takes whatever value the included text defined, so the returned number shows which
    // copy of lib.asm was assembled.
    Lines.push_back("result EQU value");
    // OpenMain places main.asm in the scratch folder, so relative includes resolve there.
    Workspace.Sources.OpenMain(Folder.Path("main.asm").string(), std::move(Lines));
    return Reassemble();
  }
  // Assembles the sources as they are now.
  int32_t Reassemble() {
    EXPECT_EQ(Workspace.AssembleProject().Outcome, TAssemblyOutcome::aoSucceeded) << Hosts.Report.Lines.front();
    const TRec* Result = Workspace.LastAssembly().SymbolTable().FindSymbol("result", false);
    // -1 means result is missing from the symbol table.
    return Result ? Result->IntValue : -1;
  }

  test::TScratchFolder Folder;
  THeadlessHosts Hosts;
  TWorkspace Workspace{Hosts.Hosts(), Hosts.Emulator};
  TRecordingObserver Observer;
};

TEST_F(IncludedSourceTest, AnOpenSourceIsReadFromItsSlotUntilAReloadIsAskedFor) {
  EXPECT_EQ(AssembleValue(" INCLUDE \"lib.asm\""), 1);
  EXPECT_EQ(Observer.Added, std::vector<int>{1});
  // The editor's unsaved text is what the next assembly reads, not the file.
  Workspace.Sources.SetSlotLines(1, {"value EQU 2"});
  EXPECT_EQ(Reassemble(), 2);
  Folder.Write(Folder.Path("lib.asm"), "value EQU 3\n");
  // The file now says 3, but the slot's text is still what is read, so the value stays 2.
  EXPECT_EQ(Reassemble(), 2);
  EXPECT_TRUE(Observer.Reloaded.empty());
  // INCLUDE with the reload flag reads the disk again and says so.
  Workspace.Sources.SetSlotLines(0, {" INCLUDE \"lib.asm\", 1", "result EQU value"});
  EXPECT_EQ(Reassemble(), 3);
  ASSERT_FALSE(Observer.Reloaded.empty());
  EXPECT_EQ(Observer.Reloaded.front(), 1);
  EXPECT_EQ(Observer.Added, std::vector<int>{1});
}

// Forward slashes, backslashes, relative and absolute names of one file share its slot.
TEST_F(IncludedSourceTest, EverySpellingOfANameFindsTheSameSlot) {
  std::filesystem::create_directories(Folder.Path("sub"));
  Folder.Write(Folder.Path("sub/part.asm"), "value EQU 4\n");
  const std::string Absolute = Folder.Path("sub/part.asm").string();
  std::string Backslashed = Absolute;
  for (char& c : Backslashed) c = c == '/' ? '\\' : c;
  // Both spellings in the source load the one file into slot 1.
  EXPECT_EQ(AssembleValue(" INCLUDE \"sub/part.asm\"\n INCLUDE \"sub\\part.asm\""), 4);
  for (const std::string& Name : {std::string("sub/part.asm"), std::string("sub\\part.asm"),
                                  std::string("./sub/../sub/part.asm"), Absolute, Backslashed}) {
    EXPECT_EQ(Workspace.Sources.FindSourceFN(Name), 1) << Name;
  }
  EXPECT_EQ(Workspace.Sources.FindSourceTabName("part.asm"), 1);
  // Slots 0 and 1 are taken, so the first free one is 2.
  EXPECT_EQ(Workspace.Sources.GetFreeSourceTab(), 2);
  // Clearing drops the included slot but keeps the main source in slot 0.
  Workspace.Sources.ClearIncluded();
  EXPECT_EQ(Workspace.Sources.FindSourceFN("sub/part.asm"), -1);
  EXPECT_EQ(Workspace.Sources.ShortName(0), "main.asm");
}

// Relative names of output files follow the same rule as includes.
TEST_F(IncludedSourceTest, OutputFilesAreWrittenBesideTheMainSource) {
  std::filesystem::create_directories(Folder.Path("out"));
  // "out\\one.bin" is taken relative to main.asm's folder, with the backslash read as a separator.
  // The file receives the one byte at address 0.
  EXPECT_EQ(AssembleValue(" INCLUDE \"lib.asm\"\n ORG 0\n DB 1\n OUTPUT_BIN \"out\\one.bin\", 0, 1"), 1);
  EXPECT_EQ(Folder.Contents(Folder.Path("out/one.bin")), std::string(1, '\x01'));
}

}  // namespace
}  // namespace quor
