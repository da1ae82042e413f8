// The stack machine of breakpoint programs: every opcode family, saturating division, the
// machine's registers, counters and data-access context, peeks and pokes on the memory
// image at and beyond its edges, the stack's bounds, and the print line, output line and
// code-panel requests a run delivers.
#include "breakpoints/stack_machine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "breakpoints/evaluation_stack.h"
#include "machine_fixture.h"
#include "scratch_folder.h"

namespace quor::test {
namespace {

using TLines = std::vector<std::string>;
using TCode = std::vector<TBreakpointInstruction>;

// Fixture for the breakpoint stack machine. Run and Value go through the compiler and breakpoint
// tab 1, while RunCode feeds the executor hand-built code, so compiled text and bare opcodes are
// checked against the same machine, memory and host.
class BreakpointMachine : public MachineFixture {
 protected:
  // Compiles Text into tab 1 (it must compile) and runs it: true means "stop".
  bool Run(std::string_view Text) {
    // Setting the text compiles it at once; the check below reads the compiled program's enabled
    // flag, so text that fails to compile is reported with the text itself.
    Workspace->SetADataBreakpointText(1, Text);
    EXPECT_TRUE(Tab1().Compiled.Program.bEnabled) << Text;
    // Yields the run's stop decision, which the tests below tie to the last comma-separated
    // expression being nonzero.
    return Workspace->BreakpointTabs.RunBreakpointProgram(1);
  }
  // The value of an expression, as quorprint shows it.
  std::string Value(std::string_view Expression) {
    // Cleared first so the single-message check counts only what this run prints.
    Host.Messages.clear();
    // A condition of 1 makes the print unconditional; a comma list in Expression becomes several
    // arguments, printed as one space-separated message.
    Run("quorprint(1, " + std::string(Expression) + ")");
    // A sentinel text instead of a failure here lets the caller's EXPECT_EQ show both texts.
    return Host.Messages.size() == 1 ? Host.Messages.front() : "no single message";
  }
  // Runs a program made by hand (opcodes the compiler never emits).
  bool RunCode(const TCode& Code) {
    // Program is reused across calls; the appended boEnd terminates the hand-built code.
    Program.Code = Code;
    Program.Code.push_back({boEnd, 0});
    // Re-enabled each time because a run that fills the stack's last slot disables the program,
    // and a later call must not inherit that.
    Program.bEnabled = true;
    return ExecuteBreakpointProgram(Program, Machine, Workspace->DebugOutput);
  }
  const TBreakpointTab& Tab1() const { return Workspace->BreakpointTabs.Tab(1); }

  // Kept as a member so a test can inspect bEnabled after RunCode or ExecuteBreakpointProgram.
  TBreakpointProgram Program;
};

// One parameterized case: Name feeds CaseName for the test's name, Expression is passed to
// quorprint and Value is the printed text it must give.
struct TValueCase {
  std::string Name;
  std::string Expression;
  std::string Value;
};

class BreakpointValue : public BreakpointMachine, public ::testing::WithParamInterface<TValueCase> {};

TEST_P(BreakpointValue, Computes) {
  // The expression is repeated in the failure message, since the printed value alone would not say
  // which case failed.
  EXPECT_EQ(Value(GetParam().Expression), GetParam().Value) << GetParam().Expression;
}

// Values are 32-bit signed: $10001 * $10001 is $1_0002_0001, whose low 32 bits, $20001, print as
// 131073. Division by zero saturates toward the dividend's sign, with 0/0 going up. In 2 + 3 & 1
// the & binds first: 3 & 1 is 1, and 2 + 1 gives 3.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, BreakpointValue,
    ::testing::Values(
        TValueCase{"Add", "7 + 5", "12"}, TValueCase{"Sub", "7 - 9", "-2"}, TValueCase{"Mul", "6 * 7", "42"},
        TValueCase{"MulKeepsTheLow32Bits", "$10001 * $10001", "131073"},
        TValueCase{"AddWraps", "$7FFFFFFF + 1", "-2147483648"}, TValueCase{"NegWraps", "-$80000000", "-2147483648"},
        TValueCase{"DivTruncatesTowardZero", "-7 / 2", "-3"}, TValueCase{"DivByNegative", "7 / -2", "-3"},
        TValueCase{"ModTakesTheDividendsSign", "-7 % 2", "-1"}, TValueCase{"ModByNegative", "7 % -2", "1"},
        TValueCase{"DivByZeroSaturatesUp", "10 / 0", "2147483647"},
        TValueCase{"DivByZeroSaturatesDown", "-10 / 0", "-2147483648"}, TValueCase{"ZeroByZero", "0 / 0", "2147483647"},
        TValueCase{"ModByZeroSaturatesUp", "10 % 0", "2147483647"},
        TValueCase{"ModByZeroSaturatesDown", "-10 % 0", "-2147483648"},
        TValueCase{"LowestByMinusOneWraps", "$80000000 / -1", "-2147483648"},
        TValueCase{"LowestModMinusOne", "$80000000 % -1", "0"}, TValueCase{"Precedence", "2 + 3 & 1", "3"},
        TValueCase{"ComparisonLast", "1 + 2 = 3", "1"}),
    CaseName<TValueCase>);

// Logical operators and comparisons give 1 or 0, and comparisons are signed, so $FFFFFFFF counts
// as -1 and is less than 0.
INSTANTIATE_TEST_SUITE_P(
    Logic, BreakpointValue,
    ::testing::Values(TValueCase{"NotOfZero", "!0", "1"}, TValueCase{"NotOfNonZero", "NOT 7", "0"},
                      TValueCase{"LandBoth", "2 && 3", "1"}, TValueCase{"LandOne", "2 && 0", "0"},
                      TValueCase{"LorNone", "0 || 0", "0"}, TValueCase{"LorOne", "0 || -4", "1"},
                      TValueCase{"LxorBoth", "1 ^^ 5", "0"}, TValueCase{"LxorOne", "0 ^^ 5", "1"},
                      TValueCase{"And", "12 & 10", "8"}, TValueCase{"Or", "12 OR 10", "14"},
                      TValueCase{"Xor", "12 ^ 10", "6"}, TValueCase{"GreaterIsSigned", "-1 > 0", "0"},
                      TValueCase{"LessIsSigned", "$FFFFFFFF < 0", "1"}, TValueCase{"GreaterEqual", "3 >= 3", "1"},
                      TValueCase{"LessEqual", "3 <= 2", "0"}, TValueCase{"Equal", "3 = 3", "1"},
                      TValueCase{"NotEqual", "3 <> 3", "0"}, TValueCase{"BangEqual", "3 != 4", "1"},
                      TValueCase{"ConditionalTrue", "1 ? 10 : 20", "10"},
                      TValueCase{"ConditionalFalse", "0 ? 10 : 20", "20"}),
    CaseName<TValueCase>);

// Value() passes its text as quorprint's arguments, so a list shows every value.
TEST_F(BreakpointMachine, RegistersCountersAndTheDataAccess) {
  R.A = 0x12;
  R.B = 0x34;
  R.CC = 0xA5;
  R.X = 0xFFFF;
  R.Y = 2;
  R.U = 3;
  R.S = 4;
  R.PC = 0x1234;
  // Only the low 32 bits of the 64-bit counter are visible: $1_0000_0005 shows as 5, and TStates
  // $FFFFFFFF prints as -1.
  Machine.TotalCycles = 0x1'0000'0005;
  Machine.TStates = 0xFFFFFFFF;
  // d joins a (high) and b (low): $12 and $34 give $1234 = 4660, the same as pc; ccr $A5 prints as
  // 165.
  EXPECT_EQ(Value("a, b, d, ccr, x, y, u, s, pc"), "18 52 4660 165 65535 2 3 4 4660");
  EXPECT_EQ(Value("cycle, tstate"), "5 -1") << "the low 32 bits of the cycle counter";
  EXPECT_EQ(Value("addr, data, dataword, bis16bit"), "0 0 0 0") << "nothing fills the context yet";
  // Fields in order are address, data byte, data word and the 16-bit flag, so $BEEF, $42 and $4243
  // print as 48879, 66 and 16963.
  Machine.DataAccess = {0xBEEF, 0x42, 0x4243, true};
  EXPECT_EQ(Value("addr, data, dataword, bis16bit"), "48879 66 16963 1");
}

// The condition-code tests exist only for programs made by hand.
TEST_F(BreakpointMachine, ConditionCodeTests) {
  // One case: the condition-code byte to load, the single test opcode and whether its result
  // should stop the run.
  struct TCase {
    uint8_t CC;
    TBreakpointOp Op;
    bool bStops;
  };
  // Each opcode looks at one flag only: the Set form stops when that flag is set, the Clear form
  // when it is clear, whatever the other bits hold.
  const TCase Cases[] = {
      {ccZero, boZeroSet, true},
      {0, boZeroSet, false},
      {ccZero, boZeroClear, false},
      {ccCarry, boZeroClear, true},
      {ccCarry, boCarryClear, false},
      {ccZero | ccNegative, boCarryClear, true},
      {ccNegative, boNegativeSet, true},
      {ccCarry | ccZero, boNegativeSet, false},
      {ccNegative, boNegativeClear, false},
      {0xFF & ~ccNegative, boNegativeClear, true},
  };
  for (const TCase& Case : Cases) {
    R.CC = Case.CC;
    // The program is just the test opcode plus the boEnd that RunCode adds, so the test's pushed
    // result alone decides the stop.
    EXPECT_EQ(RunCode({{Case.Op, 0}}), Case.bStops) << OpcodeName(Case.Op) << " with CC " << int(Case.CC);
  }
}

TEST_F(BreakpointMachine, LastExpressionDecides) {
  R.A = 5;
  EXPECT_TRUE(Run("a = 5"));
  // The trailing 0 is the last expression, so the true comparison before it no longer counts; in
  // "0, a" the 5 in a makes the run stop.
  EXPECT_FALSE(Run("a = 5, 0"));
  EXPECT_TRUE(Run("0, a"));
  R.A = 4;
  EXPECT_FALSE(Run("a = 5"));
  EXPECT_FALSE(Run("")) << "an empty program yields 0";
  EXPECT_FALSE(Run("nosuch")) << "a name that compiles to nothing leaves the 0 below the stack";
}

TEST_F(BreakpointMachine, Peeks) {
  // Two bytes at $1000 make the word $1234 = 4660, read low byte first.
  Memory.Value[0x1000] = 0x34;
  Memory.Value[0x1001] = 0x12;
  // Cells above $FFFF reach up to $110FF; these set up the byte-peek folding and the word at the
  // image's top edge.
  Memory.Value[0x11000] = 9;
  Memory.Value[0x110FE] = 0xCD;
  Memory.Value[0x110FF] = 0xAB;
  EXPECT_EQ(Value("[ $1000 ], [ $1000 ]W"), "52 4660") << "words are little-endian";
  EXPECT_EQ(Value("[ -1 ], [ $11100 ], [ $7FFFFFFF ]"), "0 0 0") << "outside the image";
  // Byte peeks from $11000 up to $110FF all read cell $11000, so the $AB planted at $110FF is not
  // seen here.
  EXPECT_EQ(Value("[ $11000 ], [ $11050 ], [ $110FF ]"), "9 9 9") << "above $11000: cell $11000";
  // Word peeks are not folded: $110FE reads $CD and $AB as $ABCD = 43981, while $110FF would need
  // cell $11100 and so gives 0.
  EXPECT_EQ(Value("[ $110FE ]W, [ $110FF ]W, [ -1 ]W"), "43981 0 0");
  // Flags and the cycle count are sampled before the peek so the checks can show it changed
  // neither.
  const uint8_t FlagsBefore = Memory.Flags[0x1000];
  const uint64_t Cycles = Machine.TotalCycles;
  Value("[ $1000 ]");
  EXPECT_EQ(Memory.Flags[0x1000], FlagsBefore) << "a peek is no emulated read";
  EXPECT_EQ(Machine.TotalCycles, Cycles);
}

TEST_F(BreakpointMachine, PokesStoreStraightIntoTheImage) {
  // Marking the cell as ROM and giving it a write stamp lets the checks below show the poke
  // bypasses both.
  Memory.Flags[0x1000] |= mfROM;
  Memory.WriteStamp[0x1000] = 77;
  const uint8_t FlagsBefore = Memory.Flags[0x1000];
  EXPECT_TRUE(Run("[ $1000 ] := 7")) << "the assignment yields the value stored";
  EXPECT_EQ(Memory.Value[0x1000], 7) << "pokes ignore ROM";
  EXPECT_EQ(Memory.Flags[0x1000], FlagsBefore) << "and set no flags";
  EXPECT_EQ(Memory.WriteStamp[0x1000], 77u);
  EXPECT_EQ(Machine.TotalCycles, 0u);

  // The trailing 0 keeps the run from stopping; the word goes in low byte first.
  EXPECT_FALSE(Run("[ $2000 ]W := $1234, 0"));
  EXPECT_EQ(Bytes(0x2000, 2), (std::vector<uint8_t>{0x34, 0x12}));
  // $1FF = 511 is what the assignment yields, though the byte cell keeps only $FF.
  EXPECT_EQ(Value("[ $3000 ] := $1FF"), "511") << "the result is the whole value";
  EXPECT_EQ(Memory.Value[0x3000], 0xFF) << "its low byte is stored";

  // Known values in $110FF and $11000 show which of the out-of-range pokes below leave cells
  // untouched.
  Memory.Value[0x110FF] = 0x55;
  Memory.Value[0x11000] = 0x66;
  // $11100 and -1 lie outside the image and are dropped; the word at $110FF is dropped because its
  // high byte would land at $11100.
  Run("[ $11100 ] := 1, [ -1 ] := 2, [ $110FF ]W := $1234, [ $11050 ] := 3, 0");
  EXPECT_EQ(Memory.Value[0x110FF], 0x55) << "a word poke must fit below $11100";
  EXPECT_EQ(Memory.Value[0x11050], 3) << "pokes do not fold addresses onto cell $11000";
  EXPECT_EQ(Memory.Value[0x11000], 0x66);
  // A word at $110FE ends at $110FF, the last cell, so it is stored.
  Run("[ $110FE ]W := $ABCD, 0");
  EXPECT_EQ(Bytes(0x110FE, 2), (std::vector<uint8_t>{0xCD, 0xAB}));
}

// peeklong and pokelong are never compiled; the machine still has them.
TEST_F(BreakpointMachine, LongAccesses) {
  // Address first, then value: pokelong stores $11223344 as 44 33 22 11 and leaves a nonzero
  // result, so the run stops.
  EXPECT_TRUE(RunCode({{boPushInt, 0x1000}, {boPushInt, 0x11223344}, {boPokeLong, 0}}));
  EXPECT_EQ(Bytes(0x1000, 4), (std::vector<uint8_t>{0x44, 0x33, 0x22, 0x11}));
  EXPECT_TRUE(RunCode({{boPushInt, 0x1000}, {boPeekLong, 0}, {boPushInt, 0x11223344}, {boEqual, 0}}));
  Memory.Value[0x110FC] = 1;
  // At $110FC the four cells end at $110FF and hold a nonzero value, so the run stops; from $110FD
  // they would pass the image's end and read 0.
  EXPECT_TRUE(RunCode({{boPushInt, 0x110FC}, {boPeekLong, 0}}));
  EXPECT_FALSE(RunCode({{boPushInt, 0x110FD}, {boPeekLong, 0}})) << "four cells must fit";
  EXPECT_FALSE(RunCode({{boPushInt, -1}, {boPeekLong, 0}}));
  // A long poke that would run past $110FF stores nothing, so the three cells stay 0.
  RunCode({{boPushInt, 0x110FD}, {boPushInt, -1}, {boPokeLong, 0}});
  EXPECT_EQ(Bytes(0x110FD, 3), (std::vector<uint8_t>{0, 0, 0}));
}

TEST_F(BreakpointMachine, MissingOperandsReadZero) {
  // With an empty stack each missing operand reads 0: 0 + 0, again 0, negated still 0, so no stop.
  EXPECT_FALSE(RunCode({{boAdd, 0}, {boAdd, 0}, {boNeg, 0}}));
  EXPECT_TRUE(RunCode({{boPushInt, 5}, {boConditional, 0}})) << "c and t missing: c reads 0, so f";
  // Every opcode here starts from an empty or short stack, so the pokes, peeks and output calls
  // all see zeros as their operands.
  EXPECT_FALSE(RunCode({{boPoke, 0},
                        {boPeekWord, 0},
                        {boSub, 0},
                        {boSub, 0},
                        {boQuorPrint, 5},
                        {boOutputHex, 7},
                        {boQuorDisplayAddr, 3},
                        {boOutputBin, 998},
                        {boQuorPrintHex, -4}}));
  EXPECT_TRUE(Host.Messages.empty()) << "every missing condition reads 0";
  // The display call takes the first 1 and finds its other operands missing; the final push
  // decides the stop.
  EXPECT_TRUE(RunCode({{boPushInt, 1}, {boQuorDisplayAddr, 1}, {boPushInt, 1}}));
  EXPECT_EQ(Host.CodePanelRequests, std::vector<THeadlessEmulator::TCodePanelRequest>{}) << "condition missing";
  EXPECT_FALSE(Run("foo + foo * foo - foo")) << "names that compile to nothing leave operands missing";
}

TEST_F(BreakpointMachine, UnknownOpcodesDoNothing) {
  // Opcode 200 and BreakpointOpCount, one past the known opcodes, are skipped, so the pushed 5
  // still decides the run.
  EXPECT_TRUE(RunCode({{boPushInt, 5}, {200, 0}, {BreakpointOpCount, 0}}));
}

TEST_F(BreakpointMachine, FillingTheLastSlotDisablesTheProgram) {
  // Slot 0 holds the 0 below the stack, so SlotCount - 2 pushes leave one slot free and the
  // program stays enabled.
  const TCode Pushes(TEvaluationStack::SlotCount - 2, {boPushInt, 1});
  EXPECT_TRUE(RunCode(Pushes)) << "997 values above slot 0 still fit";
  EXPECT_TRUE(Program.bEnabled);

  // SlotCount - 1 pushes fill the last slot; that push ends the run with no stop and disables the
  // program.
  TCode Overflow(TEvaluationStack::SlotCount - 1, {boPushInt, 1});
  Overflow.push_back({boPushInt, 2});  // never reached
  Program.Code = Overflow;
  Program.bEnabled = true;
  EXPECT_FALSE(ExecuteBreakpointProgram(Program, Machine, Workspace->DebugOutput));
  EXPECT_FALSE(Program.bEnabled) << "disabled until it is compiled again";
  // The disabled program yields no stop again until it is compiled anew.
  EXPECT_FALSE(ExecuteBreakpointProgram(Program, Machine, Workspace->DebugOutput));
}

TEST_F(BreakpointMachine, PrintLine) {
  R.A = 3;
  // quorprint takes a condition, then values, which are joined with spaces.
  EXPECT_FALSE(Run("quorprint(1, a, 10)")) << "a call leaves 0";
  EXPECT_EQ(Host.Messages, TLines{"3 10"});
  Host.Messages.clear();
  Run("quorprint(a = 4, a)");
  EXPECT_TRUE(Host.Messages.empty()) << "condition false";
  // Hex values print in upper case with at least four digits, -1 as its 32-bit pattern, and the
  // quorprint's -7 joins the same message.
  Run("quorprinthex(1, 255, -1, $12345), quorprint(1, -7), 1");
  EXPECT_EQ(Host.Messages, TLines{"00FF FFFFFFFF 12345 -7"}) << "one message per run";
  Host.Messages.clear();
  // A call with only its condition compiles and prints an empty line.
  Workspace->SetADataBreakpointText(1, "quorprint(1)");
  EXPECT_TRUE(Tab1().Compiled.Program.bEnabled) << "the missing argument is only reported";
  Workspace->BreakpointTabs.RunBreakpointProgram(1);
  EXPECT_EQ(Host.Messages, TLines{""});
}

TEST_F(BreakpointMachine, DisabledProgramsDoNothing) {
  // This text leaves the program disabled, so running it yields no stop and even the quorprint
  // before the failing call prints nothing.
  Workspace->SetADataBreakpointText(1, "quorprint(1, 7), quorprinthex(1)");
  ASSERT_FALSE(Tab1().Compiled.Program.bEnabled);
  EXPECT_FALSE(Workspace->BreakpointTabs.RunBreakpointProgram(1));
  EXPECT_TRUE(Host.Messages.empty());
}

TEST_F(BreakpointMachine, CodePanelRequests) {
  // Arguments are condition, panel and address. $2000 goes to panel 1, a zero condition adds
  // nothing and panel 2 adds nothing. -1 counts as true, and $12345 keeps its low 16 bits, $2345.
  // A call without an address requests address 0.
  Run("quordisplayaddr(1, 1, $2000), quordisplayaddr(0, 0, 1), quordisplayaddr(1, 2, 3), quordisplayaddr(-1, 0, "
      "$12345), quordisplayaddr(1, 0), 0");
  using TRequest = THeadlessEmulator::TCodePanelRequest;
  EXPECT_EQ(Host.CodePanelRequests, (std::vector<TRequest>{{1, 0x2000}, {0, 0x2345}, {0, 0}}));
}

// Gives five output file names in the scratch folder, the third one empty, and compiles every tab
// so the programs use them.
class BreakpointOutput : public BreakpointMachine {
 protected:
  BreakpointOutput() {
    Workspace->DebugOutputNames = {File(1), File(2), "", File(4), File(5)};
    // Compiling all tabs after the names are set makes the streams start from these names;
    // recompiling later starts the files afresh.
    Workspace->CompileAllBreakpointTabs();
  }
  std::string File(int n) const { return Folder.Path("out" + std::to_string(n) + ".txt").string(); }
  // What file n holds once the streams are closed, as after a stop.
  std::string Contents(int n) const {
    // Closing the streams flushes what a run wrote, so the contents read here are complete; a file
    // never opened reads as (none).
    Workspace->DebugOutput.CloseAll();
    return std::filesystem::exists(File(n)) ? TScratchFolder::Contents(File(n)) : "(none)";
  }

  // Holds the output files for the fixture's lifetime.
  TScratchFolder Folder;
};

TEST_F(BreakpointOutput, OutputHexWritesOneLinePerRun) {
  R.PC = 0x1234;
  R.A = 1;
  R.B = 2;
  // Each run writes its values to the numbered file as $-prefixed hex with at least four digits,
  // separated by commas and ended by CR LF.
  EXPECT_FALSE(Run("output_hex(pc >= $1000, 2, a, b)"));
  EXPECT_FALSE(Run("output_hex(pc >= $1000, 2, -1, $12345)"));
  EXPECT_EQ(Contents(2), "$0001,$0002\r\n$FFFFFFFF,$12345\r\n");
  EXPECT_EQ(Contents(1), "(none)") << "created by its first line only";
}

TEST_F(BreakpointOutput, OnlyTheLastCallOfARunCounts) {
  // The later call with a false condition replaces the earlier pending line, so nothing reaches
  // file 1.
  Run("output_hex(1, 1, 5), output_hex(0, 1, 6), 0");
  EXPECT_EQ(Contents(1), "(none)") << "a false condition still discards the pending line";
  // Both calls are true, yet only the last one's line, for file 5, is written.
  Run("output_hex(1, 4, 5), output_hex(1, 5, 6), 0");
  EXPECT_EQ(Contents(4), "(none)");
  EXPECT_EQ(Contents(5), "$0006\r\n");
}

TEST_F(BreakpointOutput, FilesThatAreNotThere) {
  Run("output_hex(1, 3, 1), 0");  // no name for file 3
  // 6 and 0 lie outside the five names, so neither run opens a file.
  Run("output_hex(1, 6, 1), 0");
  Run("output_hex(1, 0, 1), 0");
  Run("output_bin(1, 1, 7)");
  // None of the five files exists afterwards.
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(Contents(n), "(none)") << n;
}

TEST_F(BreakpointOutput, RecompilingAllStartsTheFilesAfresh) {
  Run("output_hex(1, 1, 1)");
  // Recompiling all tabs discards what the first run wrote, so only the second line remains.
  Workspace->CompileAllBreakpointTabs();
  Run("output_hex(1, 1, 2)");
  EXPECT_EQ(Contents(1), "$0002\r\n");
}

}  // namespace
}  // namespace quor::test
