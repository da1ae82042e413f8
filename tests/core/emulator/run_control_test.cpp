// Run control: stepping, timed runs, stops and what the window is told after each, the speed
// arithmetic, the first step after an assembly, and the debug output files starting afresh.
#include "emulator/run_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emulator/emulator_host.h"
#include "scratch_folder.h"
#include "workspace/headless_hosts.h"
#include "workspace/source_slots.h"
#include "workspace/workspace.h"

namespace quor {
namespace {

// Normal speed gives 66.6 cycles per position and fast gives 2666.6, both truncated. For example,
// 1999 × 66.6 = 133133.4 becomes 133133, and 1999 × 2666.6 = 5330533.4 becomes 5330533.
TEST(RunSpeed, TickBudgetTruncates) {
  struct TCase {
    uint32_t SpeedPosition;
    bool bFast;
    uint32_t Budget;
  };
  const TCase Cases[] = {
      {500, false, 33'300},  {1999, false, 133'133}, {0, false, 0},  {0, true, 0},
      {1, false, 66},        {1, true, 2'666},       {500, true, 1'333'300},
      {1999, true, 5'330'533},
  };
  for (const TCase& Case : Cases) {
    EXPECT_EQ(TickBudget(Case.SpeedPosition, Case.bFast), Case.Budget) << Case.SpeedPosition << " " << Case.bFast;
  }
}

// The budget is multiplied by 30 ticks per second and shown in MHz to two decimals. For example,
// 33300 × 30 = 999000 shows as 1.00MHz, and 66 × 30 = 1980 shows as 0.00MHz.
TEST(RunSpeed, ClockTextCountsThirtyTicksToTheSecond) {
  struct TCase {
    uint32_t Budget;
    const char* Text;
  };
  const TCase Cases[] = {
      {33'300, "1.00MHz"}, {133'133, "3.99MHz"}, {0, "0.00MHz"}, {66, "0.00MHz"}, {5'330'533, "159.92MHz"},
  };
  for (const TCase& Case : Cases) EXPECT_EQ(ClockText(Case.Budget), Case.Text) << Case.Budget;
}

// The machine's host as the window implements it: a stop reaches run control.
class TWindowHost final : public TEmulatorHost {
 public:
  void ConsoleOut(uint8_t) override {}
  // Counts each halt and passes it on to run control's EmuUpdateUI when one is wired, so stops
  // raised inside the machine reach the view.
  void Halted() override {
    ++Halts;
    if (Control) Control->EmuUpdateUI();
  }
  void EmulationMsg(const std::string& Text) override { Messages.push_back(Text); }
  // Returns an empty place when no workspace is wired.
  std::string SourcePlaceText(uint16_t Address) override { return Workspace ? Workspace->SourcePlaceText(Address) : ""; }
  void SetCodePanelAddress(int, uint16_t) override {}

  TRunControl* Control = nullptr;
  TWorkspace* Workspace = nullptr;
  int Halts = 0;
  std::vector<std::string> Messages;
};

// The window's controls, as far as run control shows anything on them.
class TFakeView final : public TRunControlView {
 public:
  void SetRunTimer(bool bOn) override { bTimerOn = bOn; }
  void SetRunCaption(std::string_view Text) override { Caption = Text; }
  void SetMachineSelectorEnabled(bool bEnabled) override { bSelectorEnabled = bEnabled; }
  void ShowRegisters(bool bMarkRunLine) override { RegisterRefreshes.push_back(bMarkRunLine); }
  void DrawRegisterPanelFrame() override { ++FrameDraws; }
  void ShowProfileFields() override { ++ProfileRefreshes; }
  void RebuildLineFields() override { ++LineRebuilds; }
  void ClearRunLine() override { ++RunLineClears; }
  bool EmulatorPageShowing() const override { return bEmulatorPage; }
  void ShowEmulatorPage() override {
    bEmulatorPage = true;
    ++EmulatorPageShows;
  }
  void StartEmulateAfterAssemblyTimer() override { ++DelayTimerStarts; }
  void SetClockText(std::string_view Text) override { Clock = Text; }
  void ShowSpeed(int Position, bool bFast) override {
    ShownSpeed = Position;
    bShownFast = bFast;
  }
  // Counts each read; the counter is mutable because the override is const. Tests use it to see
  // that a stop reopens the output files.
  TDebugOutputFiles::TNames DebugOutputFileNames() const override {
    ++NameReads;
    return Names;
  }

  bool bTimerOn = false;
  // The idle caption; a run changes it to WAIT.
  std::string Caption = "RUN";
  bool bSelectorEnabled = true;
  std::vector<bool> RegisterRefreshes;  // the run-line flag of each refresh
  int FrameDraws = 0, ProfileRefreshes = 0, LineRebuilds = 0, RunLineClears = 0;
  bool bEmulatorPage = true;
  int EmulatorPageShows = 0, DelayTimerStarts = 0;
  std::string Clock;
  int ShownSpeed = -1;
  // Starts true, so a later false proves NormalSpeed sent the normal flag.
  bool bShownFast = true;
  TDebugOutputFiles::TNames Names;
  mutable int NameReads = 0;
};

// $0100 NOP, $0101 BRA $0100: an endless loop of two instructions (2 and 3 cycles).
constexpr uint16_t LoopStart = 0x0100;
// $12 is NOP, and $20 $FD is BRA -3. It branches from $0103 back to $0100.
constexpr uint16_t LoopBranch = 0x0101;

class RunControlTest : public ::testing::Test {
 protected:
  // Wires the host to run control and the workspace, then plants the loop and starts PC at it.
  RunControlTest() {
    Host.Control = &Control;
    Host.Workspace = &Workspace;
    Plant(LoopStart, {0x12, 0x20, 0xFD});
    Machine.Registers.PC = LoopStart;
  }

  void Plant(uint16_t Address, std::initializer_list<uint8_t> Bytes) {
    for (uint8_t Byte : Bytes) Workspace.Memory.Value[Address++] = Byte;
  }
  // The kind is stored as the mark on that address; kind 1 is the one tied to tab 1's program
  // below.
  void SetBreakpoint(uint16_t Address, uint8_t Kind) { Workspace.Memory.Marks[Address] = Kind; }
  // Each call stands in for one firing of the window's run timer.
  void Ticks(int Count) {
    for (int i = 0; i < Count; ++i) Control.RunTimerTimer();
  }
  // The view shows a stopped machine.
  void ExpectIdle() const {
    EXPECT_FALSE(View.bTimerOn);
    EXPECT_FALSE(Control.State().bRunTimerOn);
    EXPECT_EQ(View.Caption, "RUN");
    EXPECT_TRUE(View.bSelectorEnabled);
  }
  void ExpectRunning() const {
    EXPECT_TRUE(View.bTimerOn);
    EXPECT_TRUE(Control.State().bRunTimerOn);
    EXPECT_TRUE(Machine.Running());
    EXPECT_EQ(View.Caption, "WAIT");
    EXPECT_FALSE(View.bSelectorEnabled);
  }

  // Declaration order matters: the workspace needs both hosts, and run control needs the
  // workspace's machine, its debug output and the view, so each must be built before it is used.
  THeadlessHosts Hosts;
  TWindowHost Host;
  TWorkspace Workspace{Hosts.Hosts(), Host};
  TMachine& Machine = Workspace.Machine;
  TFakeView View;
  TRunControl Control{Workspace.Machine, Workspace.DebugOutput, View};
};

TEST_F(RunControlTest, StepPassesOverABreakpointAtPC) {
  SetBreakpoint(LoopStart, 0x0F);
  Control.EmuStep();
  EXPECT_EQ(Machine.Registers.PC, LoopBranch);
  EXPECT_TRUE(Host.Messages.empty());
  EXPECT_EQ(Host.Halts, 0);
  EXPECT_EQ(View.RegisterRefreshes, std::vector<bool>{true});
  ExpectIdle();
}

// The source is assembled so the stop message can name the file and line of the breakpoint.
TEST_F(RunControlTest, EmulateStopsAtOnceOnABreakpointAtPC) {
  Workspace.Sources.SetMainText("main.asm", SplitLines(" ORG $100\nLoop NOP\n BRA Loop\n"));
  ASSERT_TRUE(Workspace.Assembler.Assemble().Succeeded());
  SetBreakpoint(LoopStart, 0x0F);
  View.bEmulatorPage = false;

  Control.EmuStartInTab();
  EXPECT_EQ(View.EmulatorPageShows, 1);
  EXPECT_FALSE(Control.State().bShowEmulationInSource);
  ExpectRunning();

  Ticks(1);
  EXPECT_EQ(Machine.Registers.PC, LoopStart);
  // Zero cycles shows the breakpoint stopped the run before the NOP ran, not after a lap of the
  // loop.
  EXPECT_EQ(Machine.TotalCycles, 0u);  // stopped before the instruction, not after a lap
  EXPECT_EQ(Host.Messages, std::vector<std::string>{"\"main.asm\":    2 : breakpoint!"});
  EXPECT_FALSE(Machine.Running());
  ExpectIdle();
}

// EmuRun executes the instruction at PC at once, past the breakpoint there. The first tick then
// laps back to the breakpoint. With nothing assembled, the message has no source place before it.
TEST_F(RunControlTest, RunExecutesTheBreakpointedInstructionAndStopsAtTheNextHit) {
  SetBreakpoint(LoopStart, 0x0F);
  Control.EmuRun();
  EXPECT_EQ(Machine.Registers.PC, LoopBranch);
  EXPECT_EQ(View.FrameDraws, 1);
  EXPECT_EQ(View.RunLineClears, 1);
  ExpectRunning();

  Ticks(1);
  EXPECT_EQ(Machine.Registers.PC, LoopStart);
  EXPECT_EQ(Host.Messages, std::vector<std::string>{" breakpoint!"});
  EXPECT_EQ(Host.Halts, 1);
  ExpectIdle();
}

TEST_F(RunControlTest, RunTogglesAndStopReachesTheWindowThroughTheHost) {
  Control.EmuRun();
  ExpectRunning();
  View.RegisterRefreshes.clear();
  const int NameReads = View.NameReads;

  // A second EmuRun while running stops the run. The halt goes through the host to EmuUpdateUI,
  // which refreshes the registers, profile and line fields and reads the file names once.
  Control.EmuRun();
  EXPECT_EQ(Host.Halts, 1);
  EXPECT_FALSE(Machine.Running());
  ExpectIdle();
  // What EmuUpdateUI does after every stop.
  EXPECT_EQ(View.RegisterRefreshes.back(), true);
  EXPECT_EQ(View.ProfileRefreshes, 1);
  EXPECT_EQ(View.LineRebuilds, 1);
  EXPECT_EQ(View.NameReads, NameReads + 1);
}

// The opcode at the loop start is marked as data, so the run traps before it starts, and the timer
// never stays on.
TEST_F(RunControlTest, RunStartingOnATrapStaysStopped) {
  Machine.Settings.bTrapOnError = true;
  Workspace.Memory.Flags[LoopStart] &= static_cast<uint8_t>(~mfCode);
  Control.EmuRun();
  EXPECT_EQ(Host.Messages, std::vector<std::string>{"Byte not executable at 0100"});
  EXPECT_EQ(Machine.Registers.PC, LoopStart);
  EXPECT_FALSE(Machine.Running());
  ExpectIdle();
}

// The step switches off the timer and caption but leaves the machine's running flag set and raises
// no halt.
TEST_F(RunControlTest, StepDuringARunSwitchesTheTimerOffAndLeavesTheRunningFlag) {
  Control.EmuRun();
  const uint16_t PC = Machine.Registers.PC;
  Control.EmuStep();
  EXPECT_NE(Machine.Registers.PC, PC);
  ExpectIdle();
  EXPECT_TRUE(Machine.Running());
  EXPECT_EQ(Host.Halts, 0);
}

// After an assembly, the first step only shows the registers and runs nothing; the second step
// executes the NOP.
TEST_F(RunControlTest, FirstStepAfterAnAssemblyOnlyShowsTheState) {
  Control.EmuAssembled();
  EXPECT_TRUE(Control.State().bFirstStep);
  EXPECT_EQ(View.DelayTimerStarts, 0);

  Control.EmuStep();
  EXPECT_EQ(Machine.Registers.PC, LoopStart);
  EXPECT_EQ(Machine.TotalCycles, 0u);
  EXPECT_EQ(View.RegisterRefreshes.size(), 1u);
  EXPECT_FALSE(Control.State().bFirstStep);

  Control.EmuStep();
  EXPECT_EQ(Machine.Registers.PC, LoopBranch);
}

TEST_F(RunControlTest, ATickEndsTheFirstStepState) {
  Control.EmuAssembled();
  Control.EmuStartInTab();
  Ticks(1);
  EXPECT_FALSE(Control.State().bFirstStep);
  EXPECT_GT(Machine.TotalCycles, 0u);
}

// Position 0 gives a budget of 0, yet each tick still runs one instruction: NOP 2, BRA 3, NOP 2.
TEST_F(RunControlTest, SpeedZeroStillRunsOneInstructionPerTick) {
  Control.SetSpeedPosition(0);
  Control.EmuStartInTab();
  const uint16_t Expected[] = {LoopBranch, LoopStart, LoopBranch};
  for (uint16_t PC : Expected) {
    Ticks(1);
    EXPECT_EQ(Machine.Registers.PC, PC);
  }
  EXPECT_EQ(Machine.TotalCycles, 2u + 3u + 2u);
  EXPECT_EQ(View.Clock, "0.00MHz");
  ExpectRunning();
}

// The cases share one fixture, so each case stops its run before the next one starts.
TEST_F(RunControlTest, TickRunsTheBudgetOfTheSpeedControl) {
  struct TCase {
    int SpeedPosition;
    bool bFast;
    const char* Clock;
  };
  const TCase Cases[] = {{1999, false, "3.99MHz"}, {500, false, "1.00MHz"}, {1999, true, "159.92MHz"}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Clock);
    Control.SetSpeedPosition(Case.SpeedPosition);
    Control.SetFast(Case.bFast);
    Control.EmuStartInTab();
    const uint64_t Before = Machine.TotalCycles;
    Ticks(1);
    const uint64_t Budget = TickBudget(static_cast<uint32_t>(Case.SpeedPosition), Case.bFast);
    // The last instruction may run past the budget by less than its own cycles.
    EXPECT_GE(Machine.TotalCycles - Before, Budget);
    // The loop's longest instruction is the 3-cycle BRA, so a tick runs past its budget by less
    // than 3 cycles.
    EXPECT_LT(Machine.TotalCycles - Before, Budget + 3);
    EXPECT_EQ(View.Clock, Case.Clock);
    Control.EmuStop();
  }
}

TEST_F(RunControlTest, NormalSpeedClearsFastAndShowsIt) {
  Control.SetSpeedPosition(1500);
  Control.SetFast(true);
  Control.NormalSpeed();
  EXPECT_EQ(Control.State().SpeedPosition, 500);
  EXPECT_FALSE(Control.State().bFast);
  EXPECT_EQ(View.ShownSpeed, 500);
  EXPECT_FALSE(View.bShownFast);
  EXPECT_EQ(TickBudget(500, false), 33'300u);
}

// Speed is kept within 0..1999 and the update rate within 1..10. The defaults are 500 and 6.
TEST_F(RunControlTest, ControlValuesAreKeptInTheirRanges) {
  Control.SetSpeedPosition(-5);
  EXPECT_EQ(Control.State().SpeedPosition, 0);
  Control.SetSpeedPosition(5000);
  EXPECT_EQ(Control.State().SpeedPosition, 1999);
  Control.SetUpdateRate(0);
  EXPECT_EQ(Control.State().UpdateRate, 1);
  Control.SetUpdateRate(11);
  EXPECT_EQ(Control.State().UpdateRate, 10);
  EXPECT_EQ(TRunState{}.UpdateRate, 6);
  EXPECT_EQ(TRunState{}.SpeedPosition, 500);
}

// The registers are refreshed every 11 - rate ticks. Rate 10 refreshes every tick, 20 times in
// all; rate 6 every 5 ticks, 4 times; rate 1 every 10, twice; rate 9 every 2, 10 times.
TEST_F(RunControlTest, DisplayIsRefreshedEveryElevenMinusUpdateRateTicks) {
  struct TCase {
    int UpdateRate;
    int Refreshes;  // in 20 ticks
  };
  const TCase Cases[] = {{10, 20}, {6, 4}, {1, 2}, {9, 10}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.UpdateRate);
    Control.SetUpdateRate(Case.UpdateRate);
    Control.EmuStartInTab();
    View.RegisterRefreshes.clear();
    Ticks(20);
    EXPECT_EQ(static_cast<int>(View.RegisterRefreshes.size()), Case.Refreshes);
    Control.EmuStop();
  }
}

// A run started away from the emulator page follows execution in the sources. With rate 10, each
// tick refreshes the profile and line fields and marks the run line.
TEST_F(RunControlTest, RunStartedFromAnotherPageKeepsTheSourcesFollowing) {
  Control.SetUpdateRate(10);
  View.bEmulatorPage = false;
  Control.EmuRun();
  EXPECT_TRUE(Control.State().bShowEmulationInSource);
  View.RegisterRefreshes.clear();
  Ticks(2);
  EXPECT_EQ(View.ProfileRefreshes, 2);
  EXPECT_EQ(View.LineRebuilds, 2);
  EXPECT_EQ(View.RegisterRefreshes, (std::vector<bool>{true, true}));
}

// On the emulator page, ticks refresh only the registers and do not mark the run line.
TEST_F(RunControlTest, RunStartedOnTheEmulatorPageLeavesTheSourcesAlone) {
  Control.SetUpdateRate(10);
  Control.EmuRun();
  EXPECT_FALSE(Control.State().bShowEmulationInSource);
  View.RegisterRefreshes.clear();
  Ticks(2);
  EXPECT_EQ(View.ProfileRefreshes, 0);
  EXPECT_EQ(View.LineRebuilds, 0);
  EXPECT_EQ(View.RegisterRefreshes, (std::vector<bool>{false, false}));
}

TEST_F(RunControlTest, TickAfterTheTimerWentOffRunsNothing) {
  Control.EmuRun();
  Control.EmuStop();
  const uint16_t PC = Machine.Registers.PC;
  Ticks(1);
  EXPECT_EQ(Machine.Registers.PC, PC);
}

// At speed 0, four ticks run NOP, BRA, NOP, BRA. With T-states on, each address gains its cycles
// twice: 2 × 2 at the NOP and 2 × 3 at the BRA. With them off, it gains one per execution.
TEST_F(RunControlTest, ProfileCountsCyclesOrInstructionsAsTStatesSays) {
  struct TCase {
    bool bTStates;
    uint64_t AtStart, AtBranch;
  };
  const TCase Cases[] = {{true, 2 * 2, 2 * 3}, {false, 2, 2}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.bTStates);
    // Reset wipes the planted bytes and flags, so the loop and its profile marks are set again for
    // each case.
    Workspace.Memory.Reset();
    Plant(LoopStart, {0x12, 0x20, 0xFD});
    Workspace.Memory.Flags[LoopStart] |= mfProfile;
    Workspace.Memory.Flags[LoopBranch] |= mfProfile;
    Machine.Registers.PC = LoopStart;
    Machine.EmuResetCounters();
    Machine.Settings.bTStates = Case.bTStates;
    Control.SetSpeedPosition(0);
    Control.EmuStartInTab();
    Ticks(4);
    Control.EmuStop();
    EXPECT_EQ(Workspace.Memory.ProfileCycles[LoopStart], Case.AtStart);
    EXPECT_EQ(Workspace.Memory.ProfileCycles[LoopBranch], Case.AtBranch);
    EXPECT_EQ(Machine.ProfileTotal, static_cast<int64_t>(Case.AtStart + Case.AtBranch));
  }
}

TEST_F(RunControlTest, AssembleStopsResetsAndEmulatesAfterwardsWhenAsked) {
  // The reset vector points at $0100, so the reset done for an assembly puts PC on the loop start.
  Plant(0xFFFE, {0x01, 0x00});  // reset vector: $0100
  Machine.Registers.PC = 0x2000;
  Control.EmuRun();
  Machine.TotalCycles = 1234;
  Machine.ProfileTotal = 56;

  // Asking for an assembly stops the run, resets the CPU and zeroes the cycle and profile totals.
  // Passing true asks for an emulation once the assembly is done.
  Control.AssembleRequested(true);
  ExpectIdle();
  EXPECT_FALSE(Machine.Running());
  EXPECT_EQ(Machine.Registers.PC, LoopStart);
  EXPECT_EQ(Machine.TotalCycles, 0u);
  EXPECT_EQ(Machine.ProfileTotal, 0);
  EXPECT_TRUE(Control.State().bEmulateAfterAssembly);
  Control.EmuAssembled();
  EXPECT_EQ(View.DelayTimerStarts, 1);

  // The delay timer's expiry acts as "Emulate".
  View.bEmulatorPage = false;
  Control.EmulateAfterAssemblyTimer();
  EXPECT_TRUE(View.bEmulatorPage);
  ExpectRunning();

  // Without the request, EmuAssembled starts no delay timer, so the count stays at 1.
  Control.AssembleRequested(false);
  EXPECT_FALSE(Control.State().bEmulateAfterAssembly);
  Control.EmuAssembled();
  EXPECT_EQ(View.DelayTimerStarts, 1);
  ExpectIdle();
}

// A newer assembly request without emulation cancels the pending one, so the timer's expiry shows
// no page and starts no run.
TEST_F(RunControlTest, DelayedEmulateIsDroppedByANewerAssemblyAndLeavesARunGoing) {
  Control.AssembleRequested(true);
  Control.EmuAssembled();
  Control.AssembleRequested(false);  // the timer fires while this assembly works
  Control.EmulateAfterAssemblyTimer();
  ExpectIdle();
  EXPECT_EQ(View.EmulatorPageShows, 0);

  Control.AssembleRequested(true);
  Control.EmuAssembled();
  // A run already going is left as it is by the timer. Repeated expiries change nothing.
  Control.EmuRun();  // the user starts a run before the timer fires
  Control.EmulateAfterAssemblyTimer();
  ExpectRunning();
  Control.EmulateAfterAssemblyTimer();  // the timer acts once only
  ExpectRunning();
}

// The first call shows the page and starts the run. The second call stops it and does not show the
// page again.
TEST_F(RunControlTest, EmulateWhileRunningStops) {
  Control.EmuStartInTab();
  Control.EmuStartInTab();
  EXPECT_EQ(Host.Halts, 1);
  EXPECT_EQ(View.EmulatorPageShows, 1);
  ExpectIdle();
}

// After each step or stop, the trace holds only what was written since then. A step that writes
// nothing leaves the content that was already there.
TEST_F(RunControlTest, OutputFilesStartAfreshAfterEveryStepAndStop) {
  test::TScratchFolder Folder;
  View.Names[0] = Folder.Path("trace.txt").string();
  Control.ReopenDebugOutputFiles();
  // Tab 1's program logs PC to file 1 at the loop's start and never stops the run.
  SetBreakpoint(LoopStart, 1);
  Workspace.SetADataBreakpointText(1, "output_hex(1, 1, pc)");
  const auto Trace = [&] { return test::TScratchFolder::Contents(Folder.Path("trace.txt")); };

  Control.SetSpeedPosition(0);
  Control.EmuStartInTab();
  // At speed 0, four ticks run NOP, BRA, NOP, BRA, so the loop start is hit twice.
  Ticks(4);  // the loop's start twice
  Control.EmuStop();
  EXPECT_EQ(Trace(), "$0100\r\n$0100\r\n");

  // The step runs the NOP at the loop start, which writes one line.
  Control.EmuStep();
  EXPECT_EQ(Trace(), "$0100\r\n");

  Control.EmuStep();  // the branch writes nothing, so the file stays as the last step left it
  EXPECT_EQ(Trace(), "$0100\r\n");
  Control.EmuStep();
  EXPECT_EQ(Trace(), "$0100\r\n");
  EXPECT_EQ(Machine.Registers.PC, LoopBranch);
}

}  // namespace
}  // namespace quor
