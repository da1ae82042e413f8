// The workspace's data breakpoints: breakpoints on the source lines behind addresses, the
// rebuild of the cells' marks from them, the tabs' texts and compilation (the enable flag,
// start-up, the debug output files) and the QUORDATABREAKPOINT definitions an assembly
// leaves, through to a run that stops where a condition holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine_fixture.h"
#include "scratch_folder.h"

namespace quor::test {
namespace {

// Helpers on the machine fixture: Nibble reads the low four bits of a cell's marks, which is where
// a breakpoint's tab number lands. AssembleProject goes through the workspace's own
// AssembleProject, the path on which these tests see QUORDATABREAKPOINT definitions applied. Tab
// returns tab n of the breakpoint tabs.
class DataBreakpoints : public MachineFixture {
 protected:
  // The low nibble of a cell's marks.
  int Nibble(uint32_t Cell) const { return Memory.Marks[Cell] & 0x0F; }
  bool AssembleProject(std::string_view Source) {
    // The report is cleared first so that lines left by an earlier assembly in the same test are
    // not read as this one's.
    Hosts.Report.Clear();
    Workspace->Sources.SetMainText("main.asm", SplitLines(Source));
    // Only aoSucceeded counts as success; any other outcome returns false.
    return Workspace->AssembleProject().Outcome == TAssemblyOutcome::aoSucceeded;
  }
  const TBreakpointTab& Tab(int n) const { return Workspace->BreakpointTabs.Tab(n); }
};

// $1000 NOP (line 2), $1001 LDA #1 (line 3), $1003 NOP (line 4).
constexpr std::string_view ThreeLines = " ORG $1000\n NOP\n LDA #1\n NOP\n";

TEST_F(DataBreakpoints, AddMarksTheLineThatPlantedTheByte) {
  ASSERT_TRUE(Assemble(ThreeLines));
  Workspace->AddADataBreakpoint(0, 0x1002);  // the operand of LDA
  Workspace->AddADataBreakpoint(7, 0x1003);
  EXPECT_EQ(Workspace->LineBreakpoints.Nibble(0, 3), 0x0F);
  EXPECT_EQ(Workspace->LineBreakpoints.Nibble(0, 4), 7);
  // Adding changes only the per-line record. The cells' marks stay as they were until
  // RebuildBreakpointMarks copies the lines into them.
  EXPECT_EQ(Nibble(0x1001), 0) << "the cells see it at the next rebuild";

  Workspace->RebuildBreakpointMarks();
  EXPECT_EQ(Nibble(0x1000), 0);
  EXPECT_EQ(Nibble(0x1001), 0x0F) << "the first byte of the line";
  EXPECT_EQ(Nibble(0x1002), 0);
  EXPECT_EQ(Nibble(0x1003), 7);

  Workspace->AddADataBreakpoint(2, 0x1001);
  Workspace->RebuildBreakpointMarks();
  EXPECT_EQ(Nibble(0x1001), 2) << "a line holds one nibble";
}

TEST_F(DataBreakpoints, AddIgnoresOtherNumbersAndBytesWithoutASource) {
  ASSERT_TRUE(Assemble(ThreeLines));
  // -1, 10, 12 and 15 each leave no line breakpoint behind.
  for (int Val : {-1, 10, 12, 15}) Workspace->AddADataBreakpoint(Val, 0x1000);
  // $3000 has no source line in this assembly and -5 is below every address, so neither marks a
  // line.
  Workspace->AddADataBreakpoint(1, 0x3000);
  Workspace->AddADataBreakpoint(1, -5);
  EXPECT_TRUE(Workspace->LineBreakpoints.Empty());

  // Every address above $11000 stands for cell $11000.
  Memory.SourceIndex[0x11000] = 0;
  Memory.Line[0x11000] = 9;
  Workspace->AddADataBreakpoint(4, 0x7FFFFFFF);
  EXPECT_EQ(Workspace->LineBreakpoints.Nibble(0, 9), 4);
}

TEST_F(DataBreakpoints, RebuildClearsStaleNibblesAndKeepsTimerBits) {
  ASSERT_TRUE(Assemble(ThreeLines));
  Memory.Marks[0x1001] = tmTimer1Start | 0x05;
  Memory.Marks[0x2000] = tmTimer2Stop | 0x0F;
  Memory.Marks[0x11000] = 0x03;
  Workspace->LineBreakpoints.SetNibble(0, 3, 9);
  Workspace->RebuildBreakpointMarks();
  EXPECT_EQ(Memory.Marks[0x1001], tmTimer1Start | 9);
  EXPECT_EQ(Memory.Marks[0x2000], tmTimer2Stop);
  EXPECT_EQ(Memory.Marks[0x11000], 0);

  Workspace->LineBreakpoints.SetNibble(0, 3, 0);
  Workspace->RebuildBreakpointMarks();
  EXPECT_EQ(Memory.Marks[0x1001], tmTimer1Start) << "0 takes the breakpoint off";
}

// A line that planted bytes in two places (a loop body) gets its nibble at the start of
// each run of its bytes.
TEST_F(DataBreakpoints, EveryRunOfALinesBytesStartsWithItsNibble) {
  ASSERT_TRUE(Assemble(" ORG $1000\n LOOP 2\n NOP\n LDA #1\n LEND"));
  ASSERT_EQ(Memory.Line[0x1000], Memory.Line[0x1003]);
  Workspace->AddADataBreakpoint(5, 0x1000);
  Workspace->RebuildBreakpointMarks();
  EXPECT_EQ(Nibble(0x1000), 5);
  // $1001 belongs to the LDA line, which has no breakpoint. The NOP line's bytes therefore start a
  // new run at $1003, and that start is marked again.
  EXPECT_EQ(Nibble(0x1001), 0);
  EXPECT_EQ(Nibble(0x1003), 5);
}

TEST_F(DataBreakpoints, TextsCompileAsTheyAreSet) {
  // Setting a text compiles it at once: tab 14's program is enabled, and its report holds three
  // lines.
  Workspace->SetADataBreakpointText(14, "a = 1");
  EXPECT_EQ(Tab(14).Text, "a = 1");
  EXPECT_TRUE(Tab(14).Compiled.Program.bEnabled);
  EXPECT_EQ(Tab(14).Compiled.Report.size(), 3u);
  for (int Val : {0, 15, -3}) Workspace->SetADataBreakpointText(Val, "a");  // nothing
  Workspace->SetADataBreakpointText(3, "a :=");
  EXPECT_FALSE(Tab(3).Compiled.Program.bEnabled);
  // A text that does not compile leaves the program disabled, and its report starts with
  // "Assignment".
  EXPECT_EQ(Tab(3).Compiled.Report.front(), "Assignment");

  // EraseAll empties both the text and the report of each tab from 1 to BreakpointTabCount.
  Workspace->BreakpointTabs.EraseAll();
  for (int n = 1; n <= BreakpointTabCount; ++n) {
    EXPECT_EQ(Tab(n).Text, "") << n;
    EXPECT_TRUE(Tab(n).Compiled.Report.empty()) << n;
  }
}

TEST_F(DataBreakpoints, TabCaptions) {
  // Tabs 1 to 9 are captioned by their number, 10, 13 and 14 have names, and 15 gets an empty
  // caption.
  EXPECT_EQ(BreakpointTabCaption(1), "1");
  EXPECT_EQ(BreakpointTabCaption(9), "9");
  EXPECT_EQ(BreakpointTabCaption(10), "Reads");
  EXPECT_EQ(BreakpointTabCaption(13), "I/O In");
  EXPECT_EQ(BreakpointTabCaption(14), "I/O Out");
  EXPECT_EQ(BreakpointTabCaption(15), "");
}

TEST_F(DataBreakpoints, DisablingDataBreakpointsDisablesEveryTab) {
  // A is 1, so "a = 1" would hold if the program ran.
  R.A = 1;
  Workspace->SetADataBreakpointText(2, "a = 1");
  // Turning data breakpoints off disables every tab's compiled program but keeps its report.
  // RunBreakpointProgram then gives false even for a condition that holds.
  Workspace->SetDataBreakpointsEnabled(false);
  EXPECT_FALSE(Tab(2).Compiled.Program.bEnabled);
  EXPECT_FALSE(Workspace->BreakpointTabs.RunBreakpointProgram(2));
  EXPECT_EQ(Tab(2).Compiled.Report.size(), 3u) << "the report stays";
  Workspace->SetADataBreakpointText(2, "1");
  EXPECT_FALSE(Workspace->BreakpointTabs.RunBreakpointProgram(2)) << "new texts are not compiled either";

  Workspace->SetDataBreakpointsEnabled(true);
  // Turning them back on compiles the current text "1", which then runs true.
  EXPECT_TRUE(Workspace->BreakpointTabs.RunBreakpointProgram(2));
}

TEST_F(DataBreakpoints, NothingCompilesBeforeStartUpIsComplete) {
  // With start-up incomplete, setting a text stores it but does not compile it.
  Workspace->BreakpointTabs.bStartUpComplete = false;
  Workspace->SetADataBreakpointText(1, "1");
  EXPECT_FALSE(Workspace->BreakpointTabs.RunBreakpointProgram(1));
  Workspace->BreakpointTabs.bStartUpComplete = true;
  // Once start-up is marked complete, CompileAllBreakpointTabs compiles the stored text.
  Workspace->CompileAllBreakpointTabs();
  EXPECT_TRUE(Workspace->BreakpointTabs.RunBreakpointProgram(1));
}

TEST_F(DataBreakpoints, CompilingAllReopensTheOutputFilesByTheirNames) {
  TScratchFolder Folder;
  const std::string First = Folder.Path("first.txt").string(), Second = Folder.Path("second.txt").string();
  // The program writes A, which is 0 here, to debug output file 3. The checks show that file
  // taking its name from DebugOutputNames[2].
  Workspace->SetADataBreakpointText(1, "output_hex(1, 3, a)");
  Workspace->DebugOutputNames[2] = First;
  Workspace->CompileAllBreakpointTabs();
  Workspace->BreakpointTabs.RunBreakpointProgram(1);
  // Changing the name alone leaves file 3 open on First, so the second run also writes there.
  Workspace->DebugOutputNames[2] = Second;
  Workspace->BreakpointTabs.RunBreakpointProgram(1);
  EXPECT_EQ(Workspace->DebugOutput.File(3).FN, First) << "a name takes effect when the files are reopened";
  // Compiling all tabs reopens the files, so file 3 now opens Second and the third run writes
  // there. First ends with two lines and Second with one.
  Workspace->CompileAllBreakpointTabs();
  Workspace->BreakpointTabs.RunBreakpointProgram(1);
  // The files are closed before their contents are read back.
  Workspace->DebugOutput.CloseAll();
  EXPECT_EQ(TScratchFolder::Contents(First), "$0000\r\n$0000\r\n");
  EXPECT_EQ(TScratchFolder::Contents(Second), "$0000\r\n");
}

TEST_F(DataBreakpoints, AnAssemblyAppliesItsDefinitions) {
  // Each QUORDATABREAKPOINT gives a tab number, then a text, an address, or both. count is defined
  // after the definition that uses it, yet tab 3 still compiles.
  ASSERT_TRUE(AssembleProject(
      " ORG $1000\nstart LDA #0\nagain INCA\n BRA again\n"
      " QUORDATABREAKPOINT 3, \"a = count\", again\n"
      " QUORDATABREAKPOINT 11, \"addr\"\n"
      " QUORDATABREAKPOINT 0, start\n"
      "count EQU 4"));
  EXPECT_EQ(Tab(3).Text, "a = count");
  EXPECT_TRUE(Tab(3).Compiled.Program.bEnabled) << "compiled with the symbols of this assembly";
  EXPECT_EQ(Tab(11).Text, "addr");
  // start is $1000, and tab 0 shows there as 0x0F. again is $1002, after the two-byte LDA #0, so
  // it takes 3, while BRA at $1003 is untouched.
  EXPECT_EQ(Nibble(0x1000), 0x0F);
  EXPECT_EQ(Nibble(0x1002), 3);
  EXPECT_EQ(Nibble(0x1003), 0);
}

TEST_F(DataBreakpoints, RangesMarkEveryLineTheyCover) {
  ASSERT_TRUE(AssembleProject(" ORG 0\n NOP\n NOP\n ORG $1000\n NOP\n NOP\n NOP\n"
                              " QUORDATABREAKPOINT 2, $1001, 2\n"
                              " QUORDATABREAKPOINT 6, -5, 6\n"
                              " QUORDATABREAKPOINT 1, $1000, 0\n"
                              " QUORDATABREAKPOINT 9, $1000, $7FFFFFFF"));
  EXPECT_EQ(Nibble(0x0000), 6);
  EXPECT_EQ(Nibble(0x0001), 0) << "-5 to 0: only address 0 and cell $11000";
  EXPECT_EQ(Nibble(0x1000), 9) << "a length of 0 marks nothing; the last definition wins";
  EXPECT_EQ(Nibble(0x1001), 9);
  EXPECT_EQ(Nibble(0x1002), 9);
}

TEST_F(DataBreakpoints, AFailedAssemblySetsTextsButNoAddresses) {
  // The last line makes the assembly fail. The definition's text still reaches tab 5, but no line
  // is marked.
  EXPECT_FALSE(AssembleProject(" ORG $1000\n NOP\n QUORDATABREAKPOINT 5, \"a = 2\", $1000\n LDA #1/0"));
  EXPECT_EQ(Tab(5).Text, "a = 2");
  EXPECT_TRUE(Workspace->LineBreakpoints.Empty());
}

// The tabs reach the instruction loop: a tab breakpoint stops where its condition holds.
TEST_F(DataBreakpoints, AConditionStopsAtTheRightInstruction) {
  // LDA #0 takes two bytes and INCA one, so BRA sits at $1003, and A goes up by one on each pass.
  ASSERT_TRUE(AssembleProject(" ORG $1000\nstart LDA #0\nagain INCA\n BRA again\n END start"));
  // PlaceText turns the stopping address into the source place that the breakpoint message shows.
  Host.PlaceText = [this](uint16_t Address) { return Workspace->SourcePlaceText(Address); };
  Workspace->SetADataBreakpointText(3, "a = 5");
  // The program is checked each time BRA is reached, before it runs. A is 1 to 4 on the first four
  // passes, so the condition first holds on the fifth pass, with A at 5 and PC still on BRA.
  Workspace->AddADataBreakpoint(3, 0x1003);  // BRA
  Workspace->RebuildBreakpointMarks();
  Machine.EmuBeginRun();
  EXPECT_EQ(Machine.EmuExecute(100000, 0), TRunEnd::reBreakpoint);
  EXPECT_EQ(R.PC, 0x1003);
  EXPECT_EQ(R.A, 5);
  EXPECT_EQ(Host.Messages, std::vector<std::string>{"\"main.asm\":    4 : breakpoint!"});
}

TEST_F(DataBreakpoints, AProgramsPokeReachesTheInstructionAboutToRun) {
  Poke(Origin, {0x86, 0x01});  // LDA #1
  R.PC = Origin;
  // Tab 1 is set on the cell directly, with no source line behind it.
  Memory.Marks[Origin] = 1;
  // $1001 is LDA's immediate operand. A ending as 9 rather than 1 shows that the program runs
  // before the instruction reads its operand.
  Workspace->SetADataBreakpointText(1, "[ $1001 ] := 9, 0");
  Step();
  EXPECT_EQ(R.A, 9);
}

TEST_F(DataBreakpoints, EveryRunStartsWithAByteAccess) {
  Poke(Origin, {0x12});
  R.PC = Origin;
  Memory.Marks[Origin] = 1;
  Workspace->SetADataBreakpointText(1, "bis16bit");
  // The flag is left true before the step. The run resets it to a byte access before the program
  // reads it, so the condition is 0 and the instruction at Origin executes.
  Machine.DataAccess.bIs16Bit = true;
  Step();
  EXPECT_EQ(R.PC, Origin + 1) << "BIS16BIT read 0";
  EXPECT_FALSE(Machine.DataAccess.bIs16Bit);
}

}  // namespace
}  // namespace quor::test
