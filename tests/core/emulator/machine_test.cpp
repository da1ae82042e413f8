// The machine state both engines share: reset, bus accesses and their flags, write
// protection, address wrap-around, the executable check and the console input queue.
#include <gtest/gtest.h>

#include "machine_fixture.h"

namespace quor::test {
namespace {

using quor::test::PrintTo;

using MachineState = MachineFixture;

// Reset on each processor: the 6309 reset also clears MD, the 6809 one leaves it alone.
struct TResetCase {
  // Given to CaseName when the suite is instantiated, so each processor's run appears under its
  // own test name.
  std::string Name;
  TCPU_Type CPU;
  // Expected MD after the reset: the 6809 case keeps the $C3 the test plants, and the 6309 case
  // expects it cleared to zero.
  uint8_t MDAfter;
};

class MachineReset : public MachineFixture, public ::testing::WithParamInterface<TResetCase> {};

// Every register is set to a non-zero value first, so any register the reset leaves alone shows up
// as a difference from the default TRegisters.
TEST_P(MachineReset, LoadsTheVectorAndClearsTheRegisters) {
  SelectCPU(GetParam().CPU);
  // The reset vector at $FFFE is read big-endian, so this word becomes the PC of $1234 expected
  // below.
  PokeWord(0xFFFE, 0x1234);
  Memory.ReadStamp[0xFFFE] = 0x4321;
  R = TRegisters{.PC = 0x9999, .U = 1, .S = 2, .X = 3, .Y = 4, .A = 5, .B = 6, .CC = 0xFF, .DP = 7,
                 .E = 8, .F = 9, .V = 0xBEEF, .MD = 0xC3};
  // Non-zero counters and a queued key, so the checks below can tell what the reset clears and
  // what it leaves alone.
  Machine.TotalCycles = 77;
  Machine.TStates = 88;
  Machine.EmuQueueKey('k');

  Machine.EmuResetCPU();

  // R must equal a default TRegisters apart from PC, V and MD, so the default CC is the $50 whose
  // text is checked below.
  TRegisters Expected;
  Expected.PC = 0x1234;
  Expected.V = 0xBEEF;
  Expected.MD = GetParam().MDAfter;
  EXPECT_EQ(R, Expected);
  EXPECT_EQ(FormatConditionCodes(R.CC), "50:.F.I....");
  EXPECT_TRUE(HasFlag(0xFFFE, mfRead));
  EXPECT_TRUE(HasFlag(0xFFFF, mfRead));
  EXPECT_EQ(Memory.ReadStamp[0xFFFE], 0x4321u) << "a peek leaves no stamp";
  EXPECT_EQ(Machine.TotalCycles, 77u) << "a reset costs no cycles";
  EXPECT_EQ(Machine.TStates, 88u);
  EXPECT_TRUE(Machine.Queue(GetParam().CPU).Empty());
}

INSTANTIATE_TEST_SUITE_P(Processors, MachineReset,
                         ::testing::Values(TResetCase{"On6809", ct6809, 0xC3}, TResetCase{"On6309", ct6309, 0x00}),
                         CaseName<TResetCase>);

// The first key goes to the queue of the fixture's starting engine, the 6809, as the count of one
// on that queue shows; the next two go to the 6309's queue.
TEST_F(MachineState, ResetEmptiesOnlyTheQueueOfTheSelectedEngine) {
  Machine.EmuQueueKey('a');
  SelectCPU(ct6309);
  Machine.EmuQueueKey('b');
  Machine.EmuQueueKey('c');

  Machine.EmuResetCPU();
  EXPECT_TRUE(Machine.Queue(ct6309).Empty());
  EXPECT_EQ(Machine.Queue(ct6809).Count(), 1u);

  SelectCPU(ct6809);
  Machine.EmuResetCPU();
  EXPECT_TRUE(Machine.Queue(ct6809).Empty());
}

TEST_F(MachineState, WriteToROMKeepsTheByteButCountsAndStamps) {
  Memory.Value[0x2000] = 0x55;
  Memory.Flags[0x2000] |= mfROM;
  R.A = 0xAA;
  // Extended STA takes 5 cycles, the same as on writable memory; only the stored value is dropped.
  const uint64_t Cycles = RunCode({0xB7, 0x20, 0x00});  // STA $2000
  EXPECT_EQ(Memory.Value[0x2000], 0x55);
  EXPECT_TRUE(HasFlag(0x2000, mfWritten));
  // The write stamp holds the address of the instruction that wrote, here the fixture's Origin.
  EXPECT_EQ(Memory.WriteStamp[0x2000], Origin);
  EXPECT_EQ(Cycles, 5u) << "the discarded write still costs its cycle";

  // The same store to the byte beside it, which is not read-only, lands.
  RunCode({0xB7, 0x20, 0x01});
  EXPECT_EQ(Memory.Value[0x2001], 0xAA);
}

TEST_F(MachineState, WordAccessAtTheTopOfMemoryWrapsToZero) {
  Memory.Value[0xFFFF] = 0x12;
  Memory.Value[0x0000] = 0x34;
  // The high byte comes from $FFFF and the low byte from $0000, which gives $1234.
  RunCode({0xBE, 0xFF, 0xFF});  // LDX $FFFF
  EXPECT_EQ(R.X, 0x1234);
  EXPECT_TRUE(HasFlag(0x0000, mfRead));
  EXPECT_EQ(Memory.ReadStamp[0x0000], Origin);

  // D is A:B, so STD puts $AB at $FFFF and $CD at the wrapped $0000.
  R.SetD(0xABCD);
  RunCode({0xFD, 0xFF, 0xFF});  // STD $FFFF
  EXPECT_EQ(Memory.Value[0xFFFF], 0xAB);
  EXPECT_EQ(Memory.Value[0x0000], 0xCD);
}

TEST_F(MachineState, FetchesWrapFromTheTopOfMemoryToZero) {
  Memory.Value[0x0000] = 0x42;
  // The opcode sits at $FFFF, so PC $FFFF + 2 wraps to $0001.
  RunCode({0x86}, 0xFFFF);  // LDA #, its operand at $0000
  EXPECT_EQ(R.A, 0x42);
  EXPECT_EQ(R.PC, 0x0001);
}

// The image holds cells from $10000 up, but X + 1 = $10000 is cut to 16 bits and lands on $0000.
TEST_F(MachineState, ComputedAddressesNeverReachTheCellsAboveFFFF) {
  Memory.Value[0x10000] = 0x77;
  R.X = 0xFFFF;
  R.A = 0x42;
  RunCode({0xA7, 0x01});  // STA 1,X
  EXPECT_EQ(Memory.Value[0x0000], 0x42);
  EXPECT_EQ(Memory.Value[0x10000], 0x77);
  EXPECT_FALSE(Memory.Flags[0x10000] & mfWritten);

  // Pushing with S at $0000 wraps the decrement to $FFFF.
  R.S = 0x0000;
  R.B = 0x24;
  RunCode({0x34, 0x04});  // PSHS B
  EXPECT_EQ(R.S, 0xFFFF);
  EXPECT_EQ(Memory.Value[0xFFFF], 0x24);
}

TEST_F(MachineState, PushedWordEndsUpBigEndianAtTheNewStackPointer) {
  R.S = 0x1000;
  R.X = 0xABCD;
  // The 2-byte PSHS at $2000 costs 7 cycles; S drops by two, and the high byte goes to the lower
  // address.
  EXPECT_EQ(RunCode({0x34, 0x10}, 0x2000), 7u);  // PSHS X
  EXPECT_EQ(R.S, 0x0FFE);
  EXPECT_EQ(Memory.Value[0x0FFE], 0xAB);
  EXPECT_EQ(Memory.Value[0x0FFF], 0xCD);
  EXPECT_EQ(Memory.WriteStamp[0x0FFE], 0x2000u);

  R.X = 0;
  // PULS sits right after the 2-byte PSHS and restores both X and S.
  RunCode({0x35, 0x10}, 0x2002);  // PULS X
  EXPECT_EQ(R.X, 0xABCD);
  EXPECT_EQ(R.S, 0x1000);
}

// "Trap on error": the opcode byte (and the second byte of a prefixed opcode) must be code.
struct TTrapCase {
  std::string Name;
  TBytes Code;
  int cNotCode;  // which byte of Code is marked as not code
  bool bTrap;
  std::string Message;  // empty: the instruction runs
  uint16_t PC;          // PC afterwards
};

class MachineTrap : public MachineFixture, public ::testing::WithParamInterface<TTrapCase> {};

// Only one byte loses its code flag. The cases that run show the fixture's other bytes count as
// code.
TEST_P(MachineTrap, ChecksOnlyOpcodeBytes) {
  const TTrapCase& Case = GetParam();
  constexpr uint16_t At = 0xABCD;  // letters in the address show the digits are upper case
  Machine.Settings.bTrapOnError = Case.bTrap;
  Memory.Flags[At + Case.cNotCode] &= static_cast<uint8_t>(~mfCode);
  const TRegisters Before = R;

  const uint64_t Cycles = RunCode(Case.Code, At);

  EXPECT_EQ(R.PC, Case.PC);
  if (Case.Message.empty()) {
    EXPECT_NE(R, Before) << "the instruction ran";
    EXPECT_TRUE(Host.Messages.empty());
    EXPECT_NE(LastEnd, TRunEnd::reNotExecutable);
  } else {
    EXPECT_EQ(LastEnd, TRunEnd::reNotExecutable);
    EXPECT_EQ(Host.Messages, std::vector<std::string>{Case.Message});
    EXPECT_EQ(Host.Halts, 1);
    // A, Y and U are the targets of LDA, LDY and CMPU, so an unchanged value shows a trapped
    // instruction did not take effect.
    EXPECT_EQ(R.A, Before.A);
    EXPECT_EQ(R.Y, Before.Y);
    EXPECT_EQ(R.U, Before.U);
    // Only a trap on the opcode byte itself is checked to cost nothing; a trap on the second byte
    // of a prefixed opcode leaves PC past both bytes.
    if (Case.cNotCode == 0) {
      EXPECT_EQ(Cycles, 0u);
    }
  }
}

// Final PC values: $ABCD when stopped at once, $ABCF after the 2-byte LDA or after a prefix pair,
// and $ABD1 after the 4-byte LDY #$1234.
INSTANTIATE_TEST_SUITE_P(
    Bytes, MachineTrap,
    ::testing::Values(
        TTrapCase{"DataByteStopsBeforeItRuns", {0x86, 0x42}, 0, true, "Byte not executable at ABCD", 0xABCD},
        TTrapCase{"DataByteRunsWithTheCheckOff", {0x86, 0x42}, 0, false, "", 0xABCF},
        TTrapCase{"OperandBytesAreNotChecked", {0x86, 0x42}, 1, true, "", 0xABCF},
        TTrapCase{"PrefixByteStopsBeforeItRuns", {0x10, 0x8E, 0x12, 0x34}, 0, true, "Byte not executable at ABCD",
                  0xABCD},
        TTrapCase{"PageTwoSecondByteStopsPastBothBytes", {0x10, 0x8E, 0x12, 0x34}, 1, true,
                  "Byte not executable at ABCE", 0xABCF},
        TTrapCase{"PageThreeSecondByteStopsPastBothBytes", {0x11, 0x83, 0x00, 0x05}, 1, true,
                  "Byte not executable at ABCE", 0xABCF},
        TTrapCase{"PrefixedSecondByteRunsWithTheCheckOff", {0x10, 0x8E, 0x12, 0x34}, 1, false, "", 0xABD1}),
    CaseName<TTrapCase>);

TEST_F(MachineState, TrapStopsARunAtTheFirstDataByteOfAnAssembledProgram) {
  // NOP fills $1000, and FCB puts $86 at $1001. That byte would be LDA #$01 if it ran.
  ASSERT_TRUE(Assemble(" ORG $1000\n NOP\n FCB $86,$01\n"));
  ASSERT_FALSE(HasFlag(0x1001, mfCode)) << "the assembler plants data as not code";
  Machine.Settings.bTrapOnError = true;
  R.PC = 0x1000;
  Machine.EmuBeginRun();

  EXPECT_EQ(Machine.EmuExecute(1000, 0), TRunEnd::reNotExecutable);
  EXPECT_EQ(Host.Messages, std::vector<std::string>{"Byte not executable at 1001"});
  EXPECT_EQ(R.PC, 0x1001);
  EXPECT_EQ(R.A, 0);
  // A NOP costs 2 cycles, so a total of 2 shows the run stopped before the data byte.
  EXPECT_EQ(Machine.TotalCycles, 2u) << "only the NOP ran";
  EXPECT_FALSE(Machine.Running());
}

// After 65535 keys the queue reports that count. One more key, 65536 in all, makes it report
// empty, and a read then finds no key.
TEST_F(MachineState, QueueLooksEmptyAgainAfter65536UnreadKeys) {
  for (int i = 0; i < 65535; ++i) Machine.EmuQueueKey('x');
  EXPECT_FALSE(Machine.Queue(ct6809).Empty());
  EXPECT_EQ(Machine.Queue(ct6809).Count(), 65535u);

  Machine.EmuQueueKey('x');
  EXPECT_TRUE(Machine.Queue(ct6809).Empty());
  R.A = 0x11;
  RunCode({0x18});  // the console input opcode finds nothing
  EXPECT_EQ(R.A, 0x11);
  // With no key, the console input opcode leaves A unchanged and sets Z.
  EXPECT_TRUE(R.CC & ccZero);
}

TEST_F(MachineState, QueuedKeyKeepsItsLowEightBits) {
  // $141 keeps only its low byte, $41.
  Machine.EmuQueueKey(0x141);
  RunCode({0x18});
  EXPECT_EQ(R.A, 0x41);
}

}  // namespace
}  // namespace quor::test
