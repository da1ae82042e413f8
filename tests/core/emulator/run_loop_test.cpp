// The instruction loop of EmuExecute: the budget and the running flag, breakpoints and the
// hits passed over, breakpoint programs, timer marks, profiling and the counters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text.h"
#include "machine_fixture.h"

namespace quor::test {
namespace {

using quor::test::PrintTo;

// Each NOP is one byte and two cycles, so N instructions leave PC at Origin + N and TotalCycles at
// 2N, as the budget cases expect.
constexpr uint8_t Nop = 0x12;
// This mark nibble stops the run every time. Tab nibbles 1 to 9 stop only when their breakpoint
// program yields non-zero.
constexpr uint8_t PlainBreakpoint = 0x0F;

// Each test starts with PC at Origin over a run of NOPs. A run that doesn't stop leaves PC at
// Origin plus the number of instructions that ran.
class RunLoop : public MachineFixture {
 protected:
  RunLoop() {
    Poke(Origin, TBytes(200, Nop));
    R.PC = Origin;
  }

  // Runs as a timer tick does: running flag set, no hit passed over.
  TRunEnd Tick(int32_t Budget, int32_t PassCount = 0) {
    // The running flag must be set first: with it clear, EmuExecute runs one instruction whatever
    // the budget is.
    Machine.EmuBeginRun();
    return Machine.EmuExecute(Budget, PassCount);
  }
};

// A budget of N cycles with the running flag set; a single instruction with it clear.
struct TBudgetCase {
  std::string Name;
  bool bRunning;
  int32_t Budget;
  // This is the number of NOPs expected to run. TotalCycles is expected to be twice this.
  int Instructions;
};

class RunLoopBudget : public RunLoop, public ::testing::WithParamInterface<TBudgetCase> {};

// The budget is checked only after an instruction has run. Budget 11: five NOPs use 10 cycles, 1
// is left, so a sixth runs and the total reaches 12. Budgets of 0 and -5 still run one
// instruction.
TEST_P(RunLoopBudget, RunsTheInstructionsItAllows) {
  const TBudgetCase& Case = GetParam();
  // Without the flag the loop stops after the first instruction, so every flag-clear case expects
  // exactly one.
  if (Case.bRunning) Machine.EmuBeginRun();
  Machine.EmuExecute(Case.Budget, 0);
  EXPECT_EQ(R.PC, Origin + Case.Instructions);
  EXPECT_EQ(Machine.TotalCycles, 2u * Case.Instructions);
  EXPECT_EQ(Machine.Running(), Case.bRunning) << "using up the budget is not a stop";
  EXPECT_EQ(Host.Halts, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Nops, RunLoopBudget,
    ::testing::Values(TBudgetCase{"FlagClearBudgetOne", false, 1, 1}, TBudgetCase{"FlagClearBudgetZero", false, 0, 1},
                      TBudgetCase{"FlagClearLargeBudget", false, 1000, 1},
                      TBudgetCase{"FlagSetBudgetUsedExactly", true, 10, 5},
                      TBudgetCase{"FlagSetLastInstructionOverruns", true, 11, 6},
                      TBudgetCase{"FlagSetBudgetOne", true, 1, 1}, TBudgetCase{"FlagSetBudgetZero", true, 0, 1},
                      TBudgetCase{"FlagSetNegativeBudget", true, -5, 1}),
    CaseName<TBudgetCase>);

// The check comes before the instruction runs: PC stays, A keeps 0, and no cycles are counted. The
// running flag is cleared and the host is halted once. The message is the place text followed by "
// breakpoint!".
TEST_F(RunLoop, PlainBreakpointStopsBeforeItsInstruction) {
  Poke(Origin, {0x86, 0x42});  // LDA #$42
  Memory.Marks[Origin] = PlainBreakpoint;
  // TStates is preset so the ExecStamp check can show the stamp was taken before the breakpoint
  // check.
  Machine.TStates = 1234;
  std::vector<uint16_t> Places;
  // Records every address passed to PlaceText, to show it is asked once and only about the
  // breakpoint's address.
  Host.PlaceText = [&](uint16_t Address) {
    Places.push_back(Address);
    return std::string("\"main.asm\":   12 :");
  };

  EXPECT_EQ(Tick(1000), TRunEnd::reBreakpoint);
  EXPECT_EQ(Host.Messages, std::vector<std::string>{"\"main.asm\":   12 : breakpoint!"});
  EXPECT_EQ(Places, std::vector<uint16_t>{Origin});
  EXPECT_EQ(R.PC, Origin);
  EXPECT_EQ(R.A, 0);
  EXPECT_EQ(Machine.TotalCycles, 0u);
  EXPECT_FALSE(Machine.Running());
  EXPECT_EQ(Host.Halts, 1);
  EXPECT_EQ(Memory.ExecStamp[Origin], 1234u) << "the start of the instruction is stamped before the check";
}

// With no place text the message keeps only its own leading blank.
TEST_F(RunLoop, BreakpointWithoutAPlaceIsTheBareText) {
  Memory.Marks[Origin] = PlainBreakpoint;
  Tick(1000);
  EXPECT_EQ(Host.Messages, std::vector<std::string>{" breakpoint!"});
}

TEST_F(RunLoop, BreakpointMessageNamesTheSourceLine) {
  ASSERT_TRUE(Assemble(" ORG $1000\n NOP\n LDA #1\n NOP\n"));
  Memory.Marks[0x1001] = PlainBreakpoint;
  Host.PlaceText = [this](uint16_t Address) { return Workspace->SourcePlaceText(Address); };
  R.PC = 0x1000;
  EXPECT_EQ(Tick(1000), TRunEnd::reBreakpoint);
  EXPECT_EQ(Host.Messages, std::vector<std::string>{"\"main.asm\":    3 : breakpoint!"});
  EXPECT_EQ(R.PC, 0x1001);
}

// Flag clear with pass count 1: the hit at Origin is passed over, the NOP runs, and no message is
// sent.
TEST_F(RunLoop, StepPassesABreakpointOnce) {
  Memory.Marks[Origin] = PlainBreakpoint;
  EXPECT_NE(Machine.EmuExecute(1, 1), TRunEnd::reBreakpoint);
  EXPECT_EQ(R.PC, Origin + 1);
  EXPECT_TRUE(Host.Messages.empty());
}

// The step passes the hit and runs the NOP (2 cycles). The run then takes BRA (3 cycles) back to
// Origin and stops at the second hit, for a total of 2 + 3.
TEST_F(RunLoop, RunLeavesTheBreakpointAndStopsAtTheNextHit) {
  Poke(Origin + 1, {0x20, 0xFD});  // BRA back to the NOP at Origin
  Memory.Marks[Origin] = PlainBreakpoint;
  Machine.EmuExecute(1, 1);  // the first instruction of Run
  EXPECT_EQ(Tick(100000), TRunEnd::reBreakpoint);
  EXPECT_EQ(R.PC, Origin);
  EXPECT_EQ(Machine.TotalCycles, 2u + 3u);
  EXPECT_EQ(Host.Messages.size(), 1u);
}

// Pass count 2 passes the first two hits at Origin, each loop costing 2 + 3 cycles. The third hit
// stops the run at 10 cycles.
TEST_F(RunLoop, PassCountPassesThatManyHits) {
  Poke(Origin + 1, {0x20, 0xFD});
  Memory.Marks[Origin] = PlainBreakpoint;
  EXPECT_EQ(Tick(100000, 2), TRunEnd::reBreakpoint);
  EXPECT_EQ(R.PC, Origin);
  EXPECT_EQ(Machine.TotalCycles, 2u * (2u + 3u)) << "two passes round the loop";
}

// A negative count is treated like zero, so the first hit stops the run.
TEST_F(RunLoop, NegativePassCountPassesNothing) {
  Memory.Marks[Origin] = PlainBreakpoint;
  EXPECT_EQ(Machine.EmuExecute(1, -1), TRunEnd::reBreakpoint);
  EXPECT_EQ(R.PC, Origin);
}

// A tab breakpoint (nibble 1-9) asks its breakpoint program; other nibbles below $F are no
// breakpoint at all.
struct TTabCase {
  std::string Name;
  uint8_t Nibble;
  int64_t Value;  // what the program yields
  // Set when the mark should stop the run before the NOP runs.
  bool bStops;
};

class RunLoopTab : public RunLoop, public ::testing::WithParamInterface<TTabCase> {};

TEST_P(RunLoopTab, StopsWhenTheProgramYieldsNonZero) {
  const TTabCase& Case = GetParam();
  // Every tab's program names its tab in a message, then yields the case's value.
  for (int Tab = 1; Tab <= BreakpointTabCount; ++Tab) {
    // quorprint(1, Tab) sends the tab number as a message. The yield is the last value of the
    // list.
    Workspace->SetADataBreakpointText(Tab, "quorprint(1, " + std::to_string(Tab) + "), " + std::to_string(Case.Value));
  }
  Memory.Marks[Origin] = Case.Nibble;
  // A budget of 2 covers one NOP, so PC shows whether the instruction ran.
  Tick(2);
  std::vector<std::string> Expected;
  // Only nibbles 1 to 9 run a program, so nibbles $A and $E produce no message at all.
  if (Case.Nibble >= 1 && Case.Nibble <= 9) Expected.push_back(std::to_string(Case.Nibble));
  if (Case.bStops) Expected.push_back(" breakpoint!");
  EXPECT_EQ(Host.Messages, Expected);
  EXPECT_EQ(R.PC, Case.bStops ? Origin : Origin + 1);
}

INSTANTIATE_TEST_SUITE_P(Nibbles, RunLoopTab,
                         ::testing::Values(TTabCase{"TabThreeYieldingZeroRunsOn", 3, 0, false},
                                           TTabCase{"TabThreeYieldingFiveStops", 3, 5, true},
                                           TTabCase{"TabOneYieldingZeroRunsOn", 1, 0, false},
                                           TTabCase{"TabNineYieldingMinusOneStops", 9, -1, true},
                                           TTabCase{"NibbleTenIsNoBreakpoint", 0x0A, 5, false},
                                           TTabCase{"NibbleFourteenIsNoBreakpoint", 0x0E, 5, false}),
                         CaseName<TTabCase>);

// Before Origin + 2 two NOPs have used 4 cycles. The program reads cycle 4 and pc Origin + 2, then
// yields 0, so the LDA still runs.
TEST_F(RunLoop, BreakpointProgramSeesTheMachineAsTheInstructionStarts) {
  Poke(Origin + 2, {0x86, 0x01});  // NOP, NOP, LDA #1
  Memory.Marks[Origin + 2] = 2;
  Workspace->SetADataBreakpointText(2, "quorprint(1, cycle, pc), 0");
  // Budget 6 covers NOP, NOP and the two-cycle LDA.
  Tick(6);
  EXPECT_EQ(Host.Messages, std::vector<std::string>{"4 " + std::to_string(Origin + 2)});
  EXPECT_EQ(R.A, 1) << "the run went on";
}

TEST_F(RunLoop, TimerMarksApplyStartsBeforeStops) {
  // All four bits on one instruction: applied as start 1, start 2, stop 1, stop 2, both
  // timers measure a period of 0 and end closed.
  Memory.Marks[Origin] = tmTimer1Start | tmTimer1Stop | tmTimer2Start | tmTimer2Stop;
  Machine.TotalCycles = 100;
  Step();
  for (const TPeriodTimer* Timer : {&Machine.Timers.Timer1, &Machine.Timers.Timer2}) {
    EXPECT_FALSE(Timer->bOpen);
    EXPECT_EQ(Timer->LastPeriod, 0);
    EXPECT_EQ(Timer->Start, 100u);
  }
  EXPECT_EQ(Machine.Timers.Timer1To2, 0);
}

// Timer 1 starts at 1000. NOP (2) plus MUL (11) bring the NOP at Origin + 2 to 1013, where timer 1
// closes with a period of 13 and timer 2 opens. Timer1To2 also comes out at 13.
TEST_F(RunLoop, TimerPeriodIsMeasuredOnTheTotalCycleCounter) {
  Poke(Origin + 1, {0x3D});  // NOP, MUL, NOP
  Memory.Marks[Origin] = tmTimer1Start;
  Memory.Marks[Origin + 2] = tmTimer1Stop | tmTimer2Start;
  Machine.TotalCycles = 1000;
  // 15 is 2 + 11 + 2, enough to run all three instructions.
  Tick(15);
  const TPeriodTimer& Timer1 = Machine.Timers.Timer1;
  EXPECT_FALSE(Timer1.bOpen);
  EXPECT_EQ(Timer1.Start, 1000u);
  EXPECT_EQ(Timer1.LastPeriod, 13);
  EXPECT_EQ(Timer1.ShortestPeriod, 13);
  EXPECT_EQ(Timer1.LongestPeriod, 13);
  EXPECT_TRUE(Machine.Timers.Timer2.bOpen);
  EXPECT_EQ(Machine.Timers.Timer2.Start, 1013u);
  EXPECT_EQ(Machine.Timers.Timer1To2, 13);
}

// Timer bits count whatever the breakpoint nibble did, unless the breakpoint stopped the
// loop before the instruction.
struct TTimerBreakCase {
  std::string Name;
  uint8_t Nibble;
  int32_t PassCount;
  int64_t Value;  // what a breakpoint program yields
  bool bTimerStarts;
};

class RunLoopTimerBreak : public RunLoop, public ::testing::WithParamInterface<TTimerBreakCase> {};

TEST_P(RunLoopTimerBreak, AppliesTheTimerBitsOnlyWhenTheInstructionRuns) {
  const TTimerBreakCase& Case = GetParam();
  Workspace->SetADataBreakpointText(4, std::to_string(Case.Value));
  // The timer bit and the breakpoint nibble share one mark byte, so both apply to the same
  // instruction.
  Memory.Marks[Origin] = static_cast<uint8_t>(tmTimer1Start | Case.Nibble);
  Machine.TotalCycles = 40;
  // Budget 2 covers only the NOP at Origin, so PC shows whether it ran.
  Tick(2, Case.PassCount);
  EXPECT_EQ(Machine.Timers.Timer1.bOpen, Case.bTimerStarts);
  EXPECT_EQ(R.PC, Case.bTimerStarts ? Origin + 1 : Origin);
  if (Case.bTimerStarts) {
    EXPECT_EQ(Machine.Timers.Timer1.Start, 40u);
  }
}

// Passing the hit with count 1 lets the NOP run. Tab 4 yielding 7 stops the run before the timer
// bit applies.
INSTANTIATE_TEST_SUITE_P(Marks, RunLoopTimerBreak,
                         ::testing::Values(TTimerBreakCase{"StoppingBreakpoint", PlainBreakpoint, 0, 0, false},
                                           TTimerBreakCase{"PassedBreakpoint", PlainBreakpoint, 1, 0, true},
                                           TTimerBreakCase{"TabYieldingZero", 4, 0, 0, true},
                                           TTimerBreakCase{"TabYieldingNonZero", 4, 0, 7, false},
                                           TTimerBreakCase{"NoBreakpoint", 0, 0, 0, true}),
                         CaseName<TTimerBreakCase>);

// Fresh timers are closed and report -1 for each period, and a stop on a closed timer leaves that
// unchanged.
TEST(PeriodTimers, StopWithoutStartChangesNothing) {
  TPeriodTimers Timers;
  Timers.Apply(tmTimer1Stop | tmTimer2Stop, 50);
  for (const TPeriodTimer* Timer : {&Timers.Timer1, &Timers.Timer2}) {
    EXPECT_FALSE(Timer->bOpen);
    EXPECT_EQ(Timer->LastPeriod, -1);
    EXPECT_EQ(Timer->ShortestPeriod, -1);
    EXPECT_EQ(Timer->LongestPeriod, -1);
  }
}

// A start on an open timer closes a period of 130 - 100 = 30 and reopens at 130.
TEST(PeriodTimers, SecondStartCountsTheTimeBetweenAsAPeriod) {
  TPeriodTimers Timers;
  Timers.Apply(tmTimer1Start, 100);
  Timers.Apply(tmTimer1Start, 130);
  EXPECT_EQ(Timers.Timer1.LastPeriod, 30);
  EXPECT_TRUE(Timers.Timer1.bOpen);
  EXPECT_EQ(Timers.Timer1.Start, 130u);
}

// The periods are 30, 10 and 50, giving last 50, shortest 10 and longest 50.
TEST(PeriodTimers, ShortestAndLongestFollowThePeriods) {
  TPeriodTimers Timers;
  const std::pair<uint64_t, uint64_t> Periods[] = {{0, 30}, {100, 110}, {200, 250}};
  for (const auto& [Start, Stop] : Periods) {
    Timers.Apply(tmTimer2Start, Start);
    Timers.Apply(tmTimer2Stop, Stop);
  }
  EXPECT_EQ(Timers.Timer2.LastPeriod, 50);
  EXPECT_EQ(Timers.Timer2.ShortestPeriod, 10);
  EXPECT_EQ(Timers.Timer2.LongestPeriod, 50);

  Timers.Apply(tmTimer2Stop, 900);  // already closed
  EXPECT_EQ(Timers.Timer2.LastPeriod, 50);
  EXPECT_EQ(Timers.Timer2.LongestPeriod, 50);
}

// Profiling charges the address an instruction starts at: its cycles with "T-States" set,
// 1 without.
struct TProfileCase {
  std::string Name;
  bool bTStates;
  uint64_t First;   // LDA #1 at Origin
  uint64_t Second;  // LDA $2000 after it
};

class RunLoopProfile : public RunLoop, public ::testing::WithParamInterface<TProfileCase> {};

TEST_P(RunLoopProfile, ChargesProfiledInstructionStarts) {
  const TProfileCase& Case = GetParam();
  // LDA #1 is two bytes and LDA $2000 is three, so of the five profiled bytes only Origin and
  // Origin + 2 start instructions.
  Poke(Origin, {0x86, 0x01, 0xB6, 0x20, 0x00});  // then NOPs, not profiled
  for (uint16_t Address = Origin; Address < Origin + 5; ++Address) Memory.Flags[Address] |= mfProfile;
  Machine.Settings.bTStates = Case.bTStates;
  // A non-zero start shows that charges add to ProfileTotal.
  Machine.ProfileTotal = 100;

  // Budget 9 is 2 + 5 + 2: both LDAs and one unprofiled NOP. Running twice doubles each charge.
  Tick(9);
  R.PC = Origin;
  Tick(9);

  EXPECT_EQ(Memory.ProfileCycles[Origin], 2 * Case.First);
  EXPECT_EQ(Memory.ProfileCycles[Origin + 1], 0u) << "an operand byte starts no instruction";
  EXPECT_EQ(Memory.ProfileCycles[Origin + 2], 2 * Case.Second);
  EXPECT_EQ(Memory.ProfileCycles[Origin + 5], 0u) << "not profiled";
  EXPECT_EQ(Machine.ProfileTotal, static_cast<int64_t>(100 + 2 * (Case.First + Case.Second)));
}

INSTANTIATE_TEST_SUITE_P(Settings, RunLoopProfile,
                         ::testing::Values(TProfileCase{"Cycles", true, 2, 5}, TProfileCase{"Instructions", false, 1, 1}),
                         CaseName<TProfileCase>);

// The undefined opcode ends the run with reUnknownOpcode and is charged nothing, so only the NOP's
// 2 cycles reach the profile.
TEST_F(RunLoop, StoppedInstructionsAreNotProfiled) {
  Poke(Origin + 1, {0x15});  // NOP, then an undefined opcode
  Memory.Flags[Origin] |= mfProfile;
  Memory.Flags[Origin + 1] |= mfProfile;
  EXPECT_EQ(Tick(1000), TRunEnd::reUnknownOpcode);
  EXPECT_EQ(Memory.ProfileCycles[Origin], 2u);
  EXPECT_EQ(Memory.ProfileCycles[Origin + 1], 0u);
  EXPECT_EQ(Machine.ProfileTotal, 2);
}

// 2 + 5 + 11 = 18 cycles. TotalCycles adds them without wrapping, but TStates wraps from
// 0xFFFFFFF0 to 2. Each ExecStamp holds TStates at its instruction's start: F0, F2, F7.
TEST_F(RunLoop, CountersAdvanceByEachInstructionsCycles) {
  Poke(Origin, {0x86, 0x01, 0xB6, 0x20, 0x00, 0x3D});  // LDA #1 (2), LDA $2000 (5), MUL (11)
  Machine.TotalCycles = 1'000'000'000'000;
  Machine.TStates = 0xFFFFFFF0u;
  Tick(18);
  EXPECT_EQ(R.PC, Origin + 6);
  EXPECT_EQ(Machine.TotalCycles, 1'000'000'000'018u);
  EXPECT_EQ(Machine.TStates, 2u) << "the T-state counter is 32 bits wide";
  EXPECT_EQ(Memory.ExecStamp[Origin], 0xFFFFFFF0u);
  EXPECT_EQ(Memory.ExecStamp[Origin + 2], 0xFFFFFFF2u);
  EXPECT_EQ(Memory.ExecStamp[Origin + 5], 0xFFFFFFF7u);
}

// The reset leaves TStates and the per-address ProfileCycles as they were.
TEST_F(RunLoop, ResetCountersClearsTheCycleAndProfileTotalsOnly) {
  Memory.Flags[Origin] |= mfProfile;
  Tick(4);
  ASSERT_EQ(Machine.TotalCycles, 4u);
  Machine.EmuResetCounters();
  EXPECT_EQ(Machine.TotalCycles, 0u);
  EXPECT_EQ(Machine.ProfileTotal, 0);
  EXPECT_EQ(Machine.TStates, 4u);
  EXPECT_EQ(Memory.ProfileCycles[Origin], 2u);
}

// The host hears of console output, stops and messages only after the engine has returned:
// what it reads of the machine then is the machine's state at the end of the run.
TEST_F(RunLoop, TheHostHearsOfTheRunAfterTheEngineHasReturned) {
  ASSERT_TRUE(Assemble(" ORG $1000\n LDA #'A'\n QUORCHAROUT\n NOP\nstop NOP\n"));
  Workspace->LineBreakpoints.SetNibble(0, 5, PlainBreakpoint);
  // Turns the line breakpoint into the memory marks the run loop reads.
  Workspace->RebuildBreakpointMarks();
  R.PC = Origin;
  std::vector<std::string> Heard;
  auto Record = [&](const std::string& What) {
    // Each callback records PC and the running flag as they are when it is called. Both entries
    // show $1004 and idle, the state at the end of the run, not at QUORCHAROUT.
    Heard.push_back(What + " PC=" + HexText(R.PC, 4) + (Machine.Running() ? " running" : " idle"));
  };
  Host.OnConsole = [&](uint8_t Ch) { Record(std::string("console ") + static_cast<char>(Ch)); };
  Host.OnMessage = [&](const std::string& Text) { Record("message " + Text); };
  Host.PlaceText = [&](uint16_t Address) { return Workspace->SourcePlaceText(Address); };
  EXPECT_EQ(Tick(1000), TRunEnd::reBreakpoint);
  EXPECT_EQ(Heard, (std::vector<std::string>{"console A PC=1004 idle",
                                             "message \"main.asm\":    5 : breakpoint! PC=1004 idle"}));
  EXPECT_EQ(Host.Halts, 1);
}

}  // namespace
}  // namespace quor::test
