// The logic behind the main window's report clicks, template, code listing, symbol overlay and
// recent files.
#include <gtest/gtest.h>

#include "editor/files/support_files.h"
#include "workspace/code_listing.h"
#include "workspace/generic_template.h"
#include "workspace/headless_hosts.h"
#include "workspace/recent_files.h"
#include "workspace/report_place.h"
#include "workspace/symbol_overlay.h"
#include "workspace/workspace.h"

namespace quor {
namespace {

// A report message line is a quoted source name, a colon, padding, the line number and the
// message. A click counts only from the first digit of the number through the last character, so
// column 3, inside the name, names nothing.
TEST(ReportPlace, MessageLinesNameTheirSourceAndLine) {
  const std::string Line = "\"main.asm\":   12 : Syntax Error";
  const auto Place = ReportLinePlace(Line);
  ASSERT_TRUE(Place);
  EXPECT_EQ(Place->ShortName, "main.asm");
  EXPECT_EQ(Place->Line, 12);
  EXPECT_EQ(Place->NumberStart, Line.find("12"));
  EXPECT_FALSE(ClickedReportPlace(Line, 3)) << "a click on the name, before the number";
  EXPECT_TRUE(ClickedReportPlace(Line, Line.find("12")));
  EXPECT_TRUE(ClickedReportPlace(Line, Line.size() - 1));
}

TEST(ReportPlace, OtherLinesNameNothing) {
  for (const char* Text : {"nErrors = 0 nRedef = 0 nUndef = 0", "", "\"unclosed", "\"a.asm\" 12", "\"a.asm\": x",
                           "\"a.asm\":   0 :", " \"a.asm\": 3"}) {
    EXPECT_FALSE(ReportLinePlace(Text)) << Text;
  }
}

// Lines[6] is the entry line, with its label at column 0, its branch at column 12 and its comment
// at column 48. Once assembled, the first byte of memory is that branch.
TEST(GenericTemplate, AssemblesForTheGenericMachine) {
  const std::vector<std::string>& Lines = GenericTemplateLines();
  ASSERT_EQ(Lines.size(), 17u);
  EXPECT_EQ(Lines[6].substr(0, 8), "AppEntry");
  EXPECT_EQ(Lines[6].find("bra AppEntry"), 12u);
  EXPECT_EQ(Lines[6].find("; Replace"), 48u);
  THeadlessHosts Hosts;
  TWorkspace Workspace(Hosts.Hosts(), Hosts.Emulator);
  Workspace.Sources.SetMainText("NEWFILE.ASM", Lines);
  Workspace.Assembler.Settings().ProgramDirectory = ::testing::TempDir();
  // The template writes NewFile.bin beside an unnamed source: the current folder.
  EXPECT_EQ(Workspace.AssembleProject().Outcome, TAssemblyOutcome::aoSucceeded)
      << ::testing::PrintToString(Hosts.Report.Lines);
  EXPECT_EQ(Workspace.Memory.ViewByte(0), 0x20);  // bra AppEntry
  // Removes the output that the assembly left in the current folder.
  std::filesystem::remove("NewFile.bin");
}

// Lines[4] is the row of $1000: the address, sixteen bytes, ';', their characters with '.' for
// 0x86, then four flag columns of sixteen characters each. $1000 sets every flag and shows a
// capital letter in each column, while $1001 clears them all and shows '.'.
TEST(CodeListing, RowsWithBytesAndTheirFlags) {
  TMemoryImage Memory;
  Memory.Value[0x1000] = 'A';
  Memory.Value[0x1001] = 0x86;
  Memory.Flags[0x1000] = mfReadable | mfRead | mfWritable | mfWritten | mfCode | mfROM;
  Memory.Flags[0x1001] = 0;
  const std::vector<std::string> Lines = CodeFlagsListing(Memory);
  ASSERT_EQ(Lines.size(), 5u);
  EXPECT_EQ(Lines[0].substr(0, 6), "0000  ");
  EXPECT_EQ(Lines[1], ".");
  EXPECT_EQ(Lines[3], ".");
  EXPECT_EQ(Lines[4],
            "1000  41 86 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ; A............... "
            "R.rrrrrrrrrrrrrr W.wwwwwwwwwwwwww X.XXXXXXXXXXXXXX R...............");
}

// Columns count from 1, so column 9 is the 'a' of abc_d, which is also where the word starts. From
// column 7, on the digits 12, the word found leaves the digits out. Digits alone, a space, or a
// column past the end give nothing.
TEST(SymbolOverlay, TheWordUnderTheMouse) {
  EXPECT_EQ(SymbolWordAt(" lda  12abc_d,x", 9)->Text, "abc_d");
  EXPECT_EQ(SymbolWordAt(" lda  12abc_d,x", 9)->Column, 9);
  EXPECT_EQ(SymbolWordAt(" lda  12abc_d,x", 7)->Text, "abc_d");
  EXPECT_FALSE(SymbolWordAt(" lda  12,x", 7));
  EXPECT_FALSE(SymbolWordAt(" lda", 1));
  EXPECT_FALSE(SymbolWordAt(" lda", 9));
}

TEST(SymbolOverlay, NamesAnAssembledSymbolAndItsDefinition) {
  THeadlessHosts Hosts;
  TWorkspace Workspace(Hosts.Hosts(), Hosts.Emulator);
  Workspace.Sources.SetMainText("a.asm", {" ORG $1234", "here NOP", " BRA here"});
  ASSERT_EQ(Workspace.AssembleProject().Outcome, TAssemblyOutcome::aoSucceeded);
  const auto Overlay = SymbolOverlayAt(Workspace.LastAssembly().SymbolTable(), " BRA here", 7);
  ASSERT_TRUE(Overlay);
  EXPECT_EQ(Overlay->Text, "here = $00001234");
  EXPECT_EQ(Overlay->Column, 6);
  EXPECT_EQ(Overlay->SourceID, 0);
  EXPECT_EQ(Overlay->Line, 2);
  EXPECT_FALSE(SymbolOverlayAt(Workspace.LastAssembly().SymbolTable(), " BRA nowhere", 7));
}

TEST(RecentFiles, NewestFirstWithoutRepeatsAndKept) {
  TRecentFiles Recent;
  for (int c = 1; c <= 11; ++c) Recent.Add("/f" + std::to_string(c) + ".asm");
  Recent.Add("/f5.asm");
  ASSERT_EQ(Recent.Files().size(), TRecentFiles::MaxFiles);
  EXPECT_EQ(Recent.Files()[0], "/f5.asm");
  EXPECT_EQ(Recent.Files()[1], "/f11.asm");
  EXPECT_EQ(Recent.Files().back(), "/f3.asm");
  TMemorySupportFiles Files;
  ASSERT_TRUE(Recent.Save(Files));
  TRecentFiles Loaded;
  Loaded.Load(Files);
  EXPECT_EQ(Loaded.Files(), Recent.Files());
  Loaded.Remove("/f5.asm");
  EXPECT_EQ(Loaded.Files()[0], "/f11.asm");
}

}  // namespace
}  // namespace quor
