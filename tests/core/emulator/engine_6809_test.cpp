// The 6809 engine, one instruction at a time: indexed addressing, cycle counts, prefixes,
// register transfers, condition codes, the opcodes beyond the documented set, interrupts,
// the console opcodes, undefined opcodes and the stamps that accesses leave.
#include <gtest/gtest.h>

#include "machine_fixture.h"

namespace quor::test {
namespace {

using quor::test::PrintTo;

using TSetup = std::function<void(TRegisters&)>;

// Plain fixture for the single tests below; R, Memory, Host, Machine, Origin and the Poke, Peek,
// RunCode and Step helpers all come from MachineFixture. Code is placed at Origin, which the stamp
// test at the end shows to be $1000, so every PC-relative number in this file starts from $1000.
class Engine6809 : public MachineFixture {};
// Shared by the Indexed, DirectPage, RepeatedPrefix, Transfers, DecimalAdjust, AccumulatorAliases,
// ConditionCodes and Flow suites. Each case carries a name, the code bytes, a setup lambda, a
// lambda of expected register changes, a cycle count and optional memory contents.
class Engine6809Registers : public MachineFixture, public ::testing::WithParamInterface<TRegisterCase> {};
// Parameterised by TMemoryCase, whose cases name one operand byte with its value and condition
// codes before and after the instruction.
class Engine6809Memory : public MachineFixture, public ::testing::WithParamInterface<TMemoryCase> {};

// CheckRegisterCase does all the work. Cases with an empty changes lambda, such as
// TfrToUnusedCodeWritesNothing, still pass. This shows that a case names only the registers the
// instruction alters; everything else must stay as the setup left it.
TEST_P(Engine6809Registers, ChangeWhatTheInstructionDefines) { CheckRegisterCase(GetParam()); }
// Each memory case goes to CheckMemoryCase. The suite name says the check is on the byte the
// instruction rewrites, together with the flags.
TEST_P(Engine6809Memory, RewriteTheOperandByte) { CheckMemoryCase(GetParam()); }

// LDA through one indexed postbyte: $5A waits at the effective address (behind a pointer
// at Pointer when the form is indirect).
TRegisterCase Indexed(std::string Name, TBytes Operand, TSetup Before, uint16_t Effective, uint32_t Cycles,
                      uint16_t Pointer = 0, TSetup Update = {}) {
  // $A6 is LDA in indexed mode. The operand bytes that follow are the postbyte plus any 8- or
  // 16-bit offset or address the form needs.
  TBytes Code{0xA6};
  Code.insert(Code.end(), Operand.begin(), Operand.end());
  // The loaded value $5A is placed only at the effective address. A wrong address calculation
  // therefore loads some other byte, and the A check fails.
  std::map<uint16_t, TBytes> Data{{Effective, {0x5A}}};
  // A Pointer of zero means the form is direct, so an indirect case can never keep its pointer at
  // $0000. For ExtendedIndirect the pointer word at $3000 becomes {$20, $00}, high byte first, and
  // it points at the $5A in $2000.
  if (Pointer) Data[Pointer] = {static_cast<uint8_t>(Effective >> 8), static_cast<uint8_t>(Effective)};
  // Update is captured by value because the returned lambda outlives this call. Indexed always
  // moves Name, Code, Before and Data into the case.
  return {std::move(Name), std::move(Code), std::move(Before),
          [Update](TRegisters& R) {
            // Every indexed case expects A to be $5A, whatever the form, including the undefined
            // forms whose effective address is $0000.
            R.A = 0x5A;
            // Update adds the side effects on the index register, such as the post-increment or
            // pre-decrement, for the forms that have them.
            if (Update) Update(R);
          },
          Cycles, std::move(Data)};
}

// Worked offsets. FiveBitNegative uses postbyte $10, whose low five bits mean -16, so $2010 - 16 =
// $2000. FiveBitWrapsBelowZero uses $1F (-1) on X = 0 and reaches $FFFF. AccumulatorBSigned adds B
// = $F0 (-16) to $2010. ProgramCounter8 reads PC after the three bytes, $1003, plus $10, giving
// $1013. ProgramCounter16 gives $1004 + $0FFC = $2000. ExtendedIndirectIgnoresBit4 shows that $8F
// acts like $9F. The undefined forms $87, $8A, $8E and $97 give address zero in 4 cycles.
INSTANTIATE_TEST_SUITE_P(
    Indexed, Engine6809Registers,
    ::testing::Values(
        Indexed("ZeroOffsetX", {0x84}, [](TRegisters& R) { R.X = 0x2000; }, 0x2000, 4),
        Indexed("ZeroOffsetY", {0xA4}, [](TRegisters& R) { R.Y = 0x2000; }, 0x2000, 4),
        Indexed("ZeroOffsetU", {0xC4}, [](TRegisters& R) { R.U = 0x2000; }, 0x2000, 4),
        Indexed("ZeroOffsetS", {0xE4}, [](TRegisters& R) { R.S = 0x2000; }, 0x2000, 4),
        Indexed("FiveBitPositive", {0x0F}, [](TRegisters& R) { R.X = 0x1FF1; }, 0x2000, 5),
        Indexed("FiveBitNegative", {0x10}, [](TRegisters& R) { R.X = 0x2010; }, 0x2000, 5),
        Indexed("FiveBitWrapsBelowZero", {0x1F}, [](TRegisters& R) { R.X = 0x0000; }, 0xFFFF, 5),
        Indexed("PostIncrement", {0x80}, [](TRegisters& R) { R.X = 0x2000; }, 0x2000, 6, 0,
                [](TRegisters& R) { R.X = 0x2001; }),
        Indexed("PostIncrementTwice", {0x81}, [](TRegisters& R) { R.X = 0x2000; }, 0x2000, 7, 0,
                [](TRegisters& R) { R.X = 0x2002; }),
        Indexed("PreDecrement", {0x82}, [](TRegisters& R) { R.X = 0x2001; }, 0x2000, 6, 0,
                [](TRegisters& R) { R.X = 0x2000; }),
        Indexed("PreDecrementTwice", {0x83}, [](TRegisters& R) { R.X = 0x2002; }, 0x2000, 7, 0,
                [](TRegisters& R) { R.X = 0x2000; }),
        Indexed("PostIncrementWrapsY", {0xA0}, [](TRegisters& R) { R.Y = 0xFFFF; }, 0xFFFF, 6, 0,
                [](TRegisters& R) { R.Y = 0x0000; }),
        Indexed("AccumulatorBSigned", {0x85}, [](TRegisters& R) { R.X = 0x2010; R.B = 0xF0; }, 0x2000, 5),
        Indexed("AccumulatorASigned", {0x86}, [](TRegisters& R) { R.X = 0x2080; R.A = 0x80; }, 0x2000, 5),
        Indexed("Offset8Signed", {0x88, 0x80}, [](TRegisters& R) { R.X = 0x2080; }, 0x2000, 5),
        Indexed("Offset16", {0x89, 0x10, 0x00}, [](TRegisters& R) { R.X = 0x1000; }, 0x2000, 8),
        Indexed("AccumulatorD", {0x8B}, [](TRegisters& R) { R.X = 0x1000; R.SetD(0x1000); }, 0x2000, 8),
        Indexed("ProgramCounter8", {0x8C, 0x10}, {}, 0x1013, 5),
        Indexed("ProgramCounter16", {0x8D, 0x0F, 0xFC}, {}, 0x2000, 9),
        Indexed("ExtendedIndirect", {0x9F, 0x30, 0x00}, {}, 0x2000, 9, 0x3000),
        Indexed("ExtendedIndirectIgnoresBit4", {0x8F, 0x30, 0x00}, {}, 0x2000, 9, 0x3000),
        Indexed("IndirectZeroOffset", {0x94}, [](TRegisters& R) { R.X = 0x3000; }, 0x2000, 7, 0x3000),
        Indexed("IndirectPostIncrementTwiceReadsTheOldPointer", {0x91}, [](TRegisters& R) { R.X = 0x3000; },
                0x2000, 10, 0x3000, [](TRegisters& R) { R.X = 0x3002; }),
        Indexed("IndirectPostIncrementIsAccepted", {0x90}, [](TRegisters& R) { R.X = 0x3000; }, 0x2000, 9, 0x3000,
                [](TRegisters& R) { R.X = 0x3001; }),
        Indexed("IndirectPreDecrementTwice", {0x93}, [](TRegisters& R) { R.X = 0x3002; }, 0x2000, 10, 0x3000,
                [](TRegisters& R) { R.X = 0x3000; }),
        Indexed("IndirectOffset8", {0x98, 0x02}, [](TRegisters& R) { R.X = 0x2FFE; }, 0x2000, 8, 0x3000),
        Indexed("IndirectOffset16", {0x99, 0x01, 0x00}, [](TRegisters& R) { R.X = 0x2F00; }, 0x2000, 11, 0x3000),
        Indexed("IndirectProgramCounter8", {0x9C, 0x10}, {}, 0x2000, 8, 0x1013),
        Indexed("UndefinedForm7GivesZero", {0x87}, [](TRegisters& R) { R.X = 0x2000; }, 0x0000, 4),
        Indexed("UndefinedFormAGivesZero", {0x8A}, [](TRegisters& R) { R.X = 0x2000; }, 0x0000, 4),
        Indexed("UndefinedFormEGivesZero", {0x8E}, [](TRegisters& R) { R.X = 0x2000; }, 0x0000, 4),
        Indexed("UndefinedIndirectFormGivesZero", {0x97}, [](TRegisters& R) { R.X = 0x2000; }, 0x0000, 4)),
    CaseName<TRegisterCase>);

// The direct page joins DP above the address byte; extended addresses ignore it.
INSTANTIATE_TEST_SUITE_P(
    DirectPage, Engine6809Registers,
    ::testing::Values(
        TRegisterCase{"DirectReadUsesDP", {0x96, 0x20}, [](TRegisters& R) { R.DP = 0x12; },
                      [](TRegisters& R) { R.A = 0x5A; }, 4, {{0x1220, {0x5A}}, {0x0020, {0x11}}}},
        TRegisterCase{"DirectWordReadUsesDP", {0xDC, 0xFF}, [](TRegisters& R) { R.DP = 0x12; },
                      [](TRegisters& R) { R.SetD(0x5A01); }, 5, {{0x12FF, {0x5A, 0x01}}}},
        TRegisterCase{"ExtendedReadIgnoresDP", {0xB6, 0x00, 0x20}, [](TRegisters& R) { R.DP = 0x12; },
                      [](TRegisters& R) { R.A = 0x11; }, 5, {{0x1220, {0x5A}}, {0x0020, {0x11}}}}),
    CaseName<TRegisterCase>);

// Cycle counts of the MC6809 datasheet, by group.
struct TCycleCase {
  // The suffix that gtest's CaseName adds to the test name.
  std::string Name;
  // The bytes run from Origin, including any $10 or $11 prefix.
  TBytes Code;
  // Compared with the value that RunCode returns for the whole instruction.
  uint32_t Cycles;
  // Runs after S is set to $0F00, so a case could override the stack pointer. The suite uses it
  // only to set or clear Z for the conditional branches.
  TSetup Before = {};
  // Poked before the registers are set. The RTI cases use it to lay a stacked frame at $0F00.
  std::map<uint16_t, TBytes> Data = {};
};

class Engine6809Cycles : public MachineFixture, public ::testing::WithParamInterface<TCycleCase> {};

// The runs are checked only for cycle totals and for the absence of host messages. The register
// results are covered by the register suites.
TEST_P(Engine6809Cycles, MatchTheDatasheet) {
  const TCycleCase& Case = GetParam();
  for (const auto& [Address, Bytes] : Case.Data) Poke(Address, Bytes);
  // S at $0F00 leaves room below for the pushes of PSHS, JSR, BSR and SWI. It is also where the
  // RTI cases find their stacked CC and PC.
  R.S = 0x0F00;
  if (Case.Before) Case.Before(R);
  EXPECT_EQ(RunCode(Case.Code), Case.Cycles);
  // gtest builds the streamed message only when the expectation fails, so front() is reached only
  // on a non-empty vector.
  EXPECT_TRUE(Host.Messages.empty()) << Host.Messages.front();
}

// Sets Z alone, which makes BNE and LBNE fall through.
const TSetup ZeroSet = [](TRegisters& R) { R.CC = ccZero; };
// Clears every flag, so BNE and LBNE branch.
const TSetup ZeroClear = [](TRegisters& R) { R.CC = 0; };

// Worked counts. PshsEverything costs 5 plus one cycle for each of the 12 stacked bytes: PC, U, Y
// and X take two each, and DP, B, A and CC take one each, giving 17. Short branches cost 3 whether
// taken or not, while LBNE costs 6 when taken and 5 when not. RtiWithoutEntireState pulls CC $00
// (E clear) and the PC and costs 6. RtiWithEntireState pulls CC $80 with E set, which means the
// full frame, and costs 15.
INSTANTIATE_TEST_SUITE_P(
    Groups, Engine6809Cycles,
    ::testing::Values(
        TCycleCase{"LdaImmediate", {0x86, 0x01}, 2}, TCycleCase{"LdaDirect", {0x96, 0x20}, 4},
        TCycleCase{"LdaIndexed", {0xA6, 0x84}, 4}, TCycleCase{"LdaExtended", {0xB6, 0x20, 0x00}, 5},
        TCycleCase{"StaDirect", {0x97, 0x20}, 4}, TCycleCase{"StaExtended", {0xB7, 0x20, 0x00}, 5},
        TCycleCase{"LddImmediate", {0xCC, 0x12, 0x34}, 3}, TCycleCase{"LddDirect", {0xDC, 0x20}, 5},
        TCycleCase{"LddExtended", {0xFC, 0x20, 0x00}, 6}, TCycleCase{"StdExtended", {0xFD, 0x20, 0x00}, 6},
        TCycleCase{"SubdImmediate", {0x83, 0x00, 0x01}, 4}, TCycleCase{"SubdDirect", {0x93, 0x20}, 6},
        TCycleCase{"SubdExtended", {0xB3, 0x20, 0x00}, 7}, TCycleCase{"CmpxImmediate", {0x8C, 0x00, 0x01}, 4},
        TCycleCase{"NegDirect", {0x00, 0x20}, 6}, TCycleCase{"NegExtended", {0x70, 0x20, 0x00}, 7},
        TCycleCase{"IncExtended", {0x7C, 0x20, 0x00}, 7}, TCycleCase{"IncIndexed", {0x6C, 0x84}, 6},
        TCycleCase{"TstDirect", {0x0D, 0x20}, 6}, TCycleCase{"TstExtended", {0x7D, 0x20, 0x00}, 7},
        TCycleCase{"ClrDirect", {0x0F, 0x20}, 6}, TCycleCase{"ClrExtended", {0x7F, 0x20, 0x00}, 7},
        TCycleCase{"JmpDirect", {0x0E, 0x20}, 3}, TCycleCase{"JmpExtended", {0x7E, 0x20, 0x00}, 4},
        TCycleCase{"JsrDirect", {0x9D, 0x20}, 7}, TCycleCase{"JsrIndexed", {0xAD, 0x84}, 7},
        TCycleCase{"JsrExtended", {0xBD, 0x20, 0x00}, 8}, TCycleCase{"LeaxIndexed", {0x30, 0x84}, 4},
        TCycleCase{"Nega", {0x40}, 2}, TCycleCase{"Inca", {0x4C}, 2}, TCycleCase{"Nop", {0x12}, 2},
        TCycleCase{"Sex", {0x1D}, 2}, TCycleCase{"Daa", {0x19}, 2}, TCycleCase{"Abx", {0x3A}, 3},
        TCycleCase{"Mul", {0x3D}, 11}, TCycleCase{"Orcc", {0x1A, 0x00}, 3}, TCycleCase{"Andcc", {0x1C, 0xFF}, 3},
        TCycleCase{"Exg", {0x1E, 0x12}, 8}, TCycleCase{"Tfr", {0x1F, 0x12}, 6},
        TCycleCase{"PshsNothing", {0x34, 0x00}, 5}, TCycleCase{"PshsEverything", {0x34, 0xFF}, 17},
        TCycleCase{"PuluEverything", {0x37, 0xFF}, 17}, TCycleCase{"Bra", {0x20, 0x00}, 3},
        TCycleCase{"Brn", {0x21, 0x00}, 3}, TCycleCase{"BneTaken", {0x26, 0x10}, 3, ZeroClear},
        TCycleCase{"BneNotTaken", {0x26, 0x10}, 3, ZeroSet}, TCycleCase{"Bsr", {0x8D, 0x00}, 7},
        TCycleCase{"Lbra", {0x16, 0x00, 0x00}, 5}, TCycleCase{"Lbsr", {0x17, 0x00, 0x00}, 9},
        TCycleCase{"Rts", {0x39}, 5},
        TCycleCase{"RtiWithoutEntireState", {0x3B}, 6, {}, {{0x0F00, {0x00, 0x10, 0x00}}}},
        TCycleCase{"RtiWithEntireState", {0x3B}, 15, {}, {{0x0F00, {0x80}}}},
        TCycleCase{"Swi", {0x3F}, 19}, TCycleCase{"Swi2", {0x10, 0x3F}, 20}, TCycleCase{"Swi3", {0x11, 0x3F}, 20},
        TCycleCase{"LbneTaken", {0x10, 0x26, 0x00, 0x10}, 6, ZeroClear},
        TCycleCase{"LbneNotTaken", {0x10, 0x26, 0x00, 0x10}, 5, ZeroSet},
        TCycleCase{"Lbrn", {0x10, 0x21, 0x00, 0x10}, 5}, TCycleCase{"CmpdImmediate", {0x10, 0x83, 0x00, 0x00}, 5},
        TCycleCase{"LdyImmediate", {0x10, 0x8E, 0x00, 0x00}, 4}, TCycleCase{"LdyExtended", {0x10, 0xBE, 0x20, 0x00}, 7},
        TCycleCase{"StyExtended", {0x10, 0xBF, 0x20, 0x00}, 7}, TCycleCase{"LdsImmediate", {0x10, 0xCE, 0x0F, 0x00}, 4},
        TCycleCase{"CmpuImmediate", {0x11, 0x83, 0x00, 0x00}, 5},
        TCycleCase{"CmpsExtended", {0x11, 0xBC, 0x20, 0x00}, 8}, TCycleCase{"ConsoleIn", {0x18}, 1},
        TCycleCase{"ConsoleOut", {0x1B}, 1}, TCycleCase{"ResetOpcode", {0x3E}, 3}),
    CaseName<TCycleCase>);

// A prefix after a prefix is skipped: the first one decides the page, and each costs its
// fetch.
INSTANTIATE_TEST_SUITE_P(
    RepeatedPrefix, Engine6809Registers,
    ::testing::Values(
        TRegisterCase{"PageTwoTwiceLoadsY", {0x10, 0x10, 0x8E, 0x12, 0x34}, {},
                      [](TRegisters& R) { R.Y = 0x1234; }, 5},
        TRegisterCase{"PageThreeAfterPageTwoStaysPageTwo", {0x10, 0x11, 0x8E, 0x12, 0x34}, {},
                      [](TRegisters& R) { R.Y = 0x1234; }, 5},
        TRegisterCase{"PageTwoAfterPageThreeStaysPageThree", {0x11, 0x10, 0x83, 0x00, 0x05},
                      [](TRegisters& R) { R.U = 5; R.CC = 0; }, [](TRegisters& R) { R.CC = ccZero; }, 6},
        TRegisterCase{"PageThreeTwiceComparesU", {0x11, 0x11, 0x83, 0x00, 0x05},
                      [](TRegisters& R) { R.U = 5; R.CC = 0; }, [](TRegisters& R) { R.CC = ccZero; }, 6}),
    CaseName<TRegisterCase>);

// TFR and EXG between registers of different widths, and the codes that name nothing.
INSTANTIATE_TEST_SUITE_P(
    Transfers, Engine6809Registers,
    ::testing::Values(
        TRegisterCase{"TfrAToXPutsFFAbove", {0x1F, 0x81}, [](TRegisters& R) { R.A = 0x12; R.CC = 0x0F; },
                      [](TRegisters& R) { R.X = 0xFF12; }, 6},
        TRegisterCase{"TfrXToBKeepsTheLowByte", {0x1F, 0x19}, [](TRegisters& R) { R.X = 0x1234; R.A = 0xAA; },
                      [](TRegisters& R) { R.B = 0x34; }, 6},
        TRegisterCase{"TfrCCToXDoubles", {0x1F, 0xA1}, [](TRegisters& R) { R.CC = 0x5A; },
                      [](TRegisters& R) { R.X = 0x5A5A; }, 6},
        TRegisterCase{"TfrDPToYDoubles", {0x1F, 0xB2}, [](TRegisters& R) { R.DP = 0x12; },
                      [](TRegisters& R) { R.Y = 0x1212; }, 6},
        TRegisterCase{"TfrXToDPKeepsTheLowByte", {0x1F, 0x1B}, [](TRegisters& R) { R.X = 0x1234; },
                      [](TRegisters& R) { R.DP = 0x34; }, 6},
        TRegisterCase{"TfrXToCCSetsFlags", {0x1F, 0x1A}, [](TRegisters& R) { R.X = 0x12C5; },
                      [](TRegisters& R) { R.CC = 0xC5; }, 6},
        TRegisterCase{"TfrBToA", {0x1F, 0x98}, [](TRegisters& R) { R.B = 0x77; }, [](TRegisters& R) { R.A = 0x77; },
                      6},
        TRegisterCase{"TfrFromUnusedCodeGivesFFFF", {0x1F, 0x61}, [](TRegisters& R) { R.X = 0x1234; },
                      [](TRegisters& R) { R.X = 0xFFFF; }, 6},
        TRegisterCase{"TfrToUnusedCodeWritesNothing", {0x1F, 0x17},
                      [](TRegisters& R) { R.X = 0x1234; R.V = 0xBEEF; }, [](TRegisters&) {}, 6},
        TRegisterCase{"ExgAWithX", {0x1E, 0x81}, [](TRegisters& R) { R.A = 0x12; R.X = 0x3456; },
                      [](TRegisters& R) { R.X = 0xFF12; R.A = 0x56; }, 8},
        TRegisterCase{"ExgXWithCCReadsCCWithFFAbove", {0x1E, 0x1A}, [](TRegisters& R) { R.X = 0x1234; R.CC = 0x50; },
                      [](TRegisters& R) { R.X = 0xFF50; R.CC = 0x34; }, 8},
        TRegisterCase{"ExgCCWithXReadsCCDoubled", {0x1E, 0xA1}, [](TRegisters& R) { R.X = 0x1234; R.CC = 0x50; },
                      [](TRegisters& R) { R.X = 0x5050; R.CC = 0x34; }, 8},
        TRegisterCase{"ExgDPWithYReadsDPDoubled", {0x1E, 0xB2}, [](TRegisters& R) { R.DP = 0x12; R.Y = 0x3456; },
                      [](TRegisters& R) { R.Y = 0x1212; R.DP = 0x56; }, 8},
        TRegisterCase{"ExgYWithDPReadsDPWithFFAbove", {0x1E, 0x2B}, [](TRegisters& R) { R.DP = 0x12; R.Y = 0x3456; },
                      [](TRegisters& R) { R.Y = 0xFF12; R.DP = 0x56; }, 8},
        TRegisterCase{"ExgWithUnusedCodeReadsFFFF", {0x1E, 0x16}, [](TRegisters& R) { R.X = 0x1234; },
                      [](TRegisters& R) { R.X = 0xFFFF; }, 8},
        TRegisterCase{"ExgDWithU", {0x1E, 0x03}, [](TRegisters& R) { R.SetD(0x1234); R.U = 0x5678; },
                      [](TRegisters& R) { R.SetD(0x5678); R.U = 0x1234; }, 8}),
    CaseName<TRegisterCase>);

// DAA: corrections from A, H and C; C is never cleared; V from A before the correction.
TRegisterCase Daa(std::string Name, uint8_t A, uint8_t CC, uint8_t AAfter, uint8_t CCAfter) {
  // DAA is the single opcode $19 and always costs 2 cycles. The setup fixes both A and CC, so
  // every flag is spelled out in the expectation.
  return {std::move(Name), {0x19}, [A, CC](TRegisters& R) { R.A = A; R.CC = CC; },
          [AAfter, CCAfter](TRegisters& R) { R.A = AAfter; R.CC = CCAfter; }, 2};
}

// Worked corrections. $0B has a low digit above nine, so adding $06 gives $11. $12 with H set adds
// $06 to give $18, and H is kept. $25 with C set adds $60 to give $85, and C stays set. $A0 has a
// high digit above nine, so adding $60 gives $100; this leaves $00 with Z and C set. $9A adds $66
// to give $100 as well.
INSTANTIATE_TEST_SUITE_P(
    DecimalAdjust, Engine6809Registers,
    ::testing::Values(Daa("NineAGivesZeroWithCarry", 0x9A, 0x00, 0x00, ccZero | ccCarry | ccOverflow),
                      Daa("LowNibbleAboveNine", 0x0B, 0x00, 0x11, 0x00),
                      Daa("HalfCarryCorrectsTheLowDigit", 0x12, ccHalfCarry, 0x18, ccHalfCarry),
                      Daa("CarryCorrectsTheHighDigitAndStays", 0x25, ccCarry, 0x85, ccNegative | ccCarry),
                      Daa("CarryWithAAtMost19SetsOverflow", 0x15, ccCarry, 0x75, ccOverflow | ccCarry),
                      Daa("NoCorrectionClearsOverflow", 0x45, ccNegative | ccOverflow, 0x45, 0x00),
                      Daa("SevenAWithoutCarrySetsOverflow", 0x7A, 0x00, 0x80, ccNegative | ccOverflow),
                      Daa("HighDigitAboveNineCarries", 0xA0, 0x00, 0x00, ccZero | ccOverflow | ccCarry),
                      Daa("CarryWithA9AOrMoreSetsOverflow", 0x9A, ccCarry, 0x00, ccZero | ccOverflow | ccCarry),
                      Daa("CarryWithA85LeavesOverflowClear", 0x85, ccCarry, 0xE5, ccNegative | ccCarry)),
    CaseName<TRegisterCase>);

// The accumulator opcodes beyond the documented set, and the flag rules of the ALU.
TRegisterCase Alu(std::string Name, TBytes Code, TSetup Before, TSetup Changes, uint32_t Cycles = 2) {
  // Defaults to 2 cycles, the cost of the inherent accumulator forms. No memory contents are
  // given, so only immediate and inherent forms are tested through it.
  return {std::move(Name), std::move(Code), std::move(Before), std::move(Changes), Cycles};
}

// Each alias must match its documented neighbour exactly, flags included. $41 on A = $01 gives $FF
// with N and C set, as NEGA does. $4B on $80 gives $7F, sets V and keeps the incoming C, as DECA
// does. $51 on B = $80 leaves B at $80, so only CC appears in the expectation. $4E and $5E clear
// every flag except Z, which they set.
INSTANTIATE_TEST_SUITE_P(
    AccumulatorAliases, Engine6809Registers,
    ::testing::Values(
        Alu("Op41IsNega", {0x41}, [](TRegisters& R) { R.A = 0x01; R.CC = 0; },
            [](TRegisters& R) { R.A = 0xFF; R.CC = ccNegative | ccCarry; }),
        Alu("Op42IsComa", {0x42}, [](TRegisters& R) { R.A = 0x0F; R.CC = ccOverflow; },
            [](TRegisters& R) { R.A = 0xF0; R.CC = ccNegative | ccCarry; }),
        Alu("Op45IsLsra", {0x45}, [](TRegisters& R) { R.A = 0x03; R.CC = 0; },
            [](TRegisters& R) { R.A = 0x01; R.CC = ccCarry; }),
        Alu("Op4BIsDeca", {0x4B}, [](TRegisters& R) { R.A = 0x80; R.CC = ccCarry; },
            [](TRegisters& R) { R.A = 0x7F; R.CC = ccOverflow | ccCarry; }),
        Alu("Op4EIsClra", {0x4E}, [](TRegisters& R) { R.A = 0x55; R.CC = 0x0B; },
            [](TRegisters& R) { R.A = 0x00; R.CC = ccZero; }),
        Alu("Op51IsNegb", {0x51}, [](TRegisters& R) { R.B = 0x80; R.CC = 0; },
            [](TRegisters& R) { R.CC = ccNegative | ccOverflow | ccCarry; }),
        Alu("Op52IsComb", {0x52}, [](TRegisters& R) { R.B = 0x00; R.CC = 0; },
            [](TRegisters& R) { R.B = 0xFF; R.CC = ccNegative | ccCarry; }),
        Alu("Op55IsLsrb", {0x55}, [](TRegisters& R) { R.B = 0x80; R.CC = ccNegative; },
            [](TRegisters& R) { R.B = 0x40; R.CC = 0; }),
        Alu("Op5BIsDecb", {0x5B}, [](TRegisters& R) { R.B = 0x01; R.CC = 0; },
            [](TRegisters& R) { R.B = 0x00; R.CC = ccZero; }),
        Alu("Op5EIsClrb", {0x5E}, [](TRegisters& R) { R.B = 0xFF; R.CC = ccCarry; },
            [](TRegisters& R) { R.B = 0x00; R.CC = ccZero; })),
    CaseName<TRegisterCase>);

// Worked flags. For ASL of $40, the new V is bit 7 XOR bit 6 of the input, giving $80 with N and V
// set. ROL of $80 with C set gives $01, with C out and V set. SBC of $80 - $00 - 1 gives $7F with
// V set and C clear. SUBD of $0000 - 1 gives $FFFF and keeps H, which the 16-bit subtract does not
// touch. MUL of $0C by $0C gives $0090, whose B has bit 7 set, so C is set. MUL giving zero sets Z
// and clears C but keeps N. LEAX with postbyte $1F adds -1 to X = 1, sets Z and keeps N and C.
// LEAS with postbyte $7F does the same on S, with no flag change.
INSTANTIATE_TEST_SUITE_P(
    ConditionCodes, Engine6809Registers,
    ::testing::Values(
        Alu("NegOf80SetsOverflow", {0x40}, [](TRegisters& R) { R.A = 0x80; R.CC = 0; },
            [](TRegisters& R) { R.CC = ccNegative | ccOverflow | ccCarry; }),
        Alu("NegOfZeroClearsCarry", {0x40}, [](TRegisters& R) { R.A = 0x00; R.CC = ccCarry; },
            [](TRegisters& R) { R.CC = ccZero; }),
        Alu("AslOverflowFromBitsSevenAndSix", {0x48}, [](TRegisters& R) { R.A = 0x40; R.CC = 0; },
            [](TRegisters& R) { R.A = 0x80; R.CC = ccNegative | ccOverflow; }),
        Alu("RolShiftsCarryIn", {0x49}, [](TRegisters& R) { R.A = 0x80; R.CC = ccCarry; },
            [](TRegisters& R) { R.A = 0x01; R.CC = ccOverflow | ccCarry; }),
        Alu("RorShiftsCarryIntoBitSeven", {0x46}, [](TRegisters& R) { R.A = 0x01; R.CC = ccCarry; },
            [](TRegisters& R) { R.A = 0x80; R.CC = ccNegative | ccCarry; }),
        Alu("AsrKeepsBitSeven", {0x47}, [](TRegisters& R) { R.A = 0x81; R.CC = 0; },
            [](TRegisters& R) { R.A = 0xC0; R.CC = ccNegative | ccCarry; }),
        Alu("IncOf7FSetsOverflowKeepsCarry", {0x4C}, [](TRegisters& R) { R.A = 0x7F; R.CC = ccCarry; },
            [](TRegisters& R) { R.A = 0x80; R.CC = ccNegative | ccOverflow | ccCarry; }),
        Alu("AddSetsHalfCarry", {0x8B, 0x08}, [](TRegisters& R) { R.A = 0x08; R.CC = 0; },
            [](TRegisters& R) { R.A = 0x10; R.CC = ccHalfCarry; }),
        Alu("AddSetsOverflow", {0x8B, 0x01}, [](TRegisters& R) { R.A = 0x7F; R.CC = 0; },
            [](TRegisters& R) { R.A = 0x80; R.CC = ccHalfCarry | ccNegative | ccOverflow; }),
        Alu("AdcCountsTheCarryIn", {0x89, 0x00}, [](TRegisters& R) { R.A = 0xFF; R.CC = ccCarry; },
            [](TRegisters& R) { R.A = 0x00; R.CC = ccHalfCarry | ccZero | ccCarry; }),
        Alu("SubBorrows", {0x80, 0x01}, [](TRegisters& R) { R.A = 0x00; R.CC = 0; },
            [](TRegisters& R) { R.A = 0xFF; R.CC = ccNegative | ccCarry; }),
        Alu("SbcOverflowsWithTheBorrowIn", {0x82, 0x00}, [](TRegisters& R) { R.A = 0x80; R.CC = ccCarry; },
            [](TRegisters& R) { R.A = 0x7F; R.CC = ccOverflow; }),
        Alu("CmpLeavesTheAccumulator", {0x81, 0x05}, [](TRegisters& R) { R.A = 0x05; R.CC = ccNegative; },
            [](TRegisters& R) { R.CC = ccZero; }),
        Alu("SubdBorrowsOnSixteenBits", {0x83, 0x00, 0x01}, [](TRegisters& R) { R.SetD(0x0000); R.CC = ccHalfCarry; },
            [](TRegisters& R) { R.SetD(0xFFFF); R.CC = ccHalfCarry | ccNegative | ccCarry; }, 4),
        Alu("LoadClearsOverflowKeepsCarry", {0x86, 0x00}, [](TRegisters& R) { R.CC = ccOverflow | ccCarry; },
            [](TRegisters& R) { R.CC = ccZero | ccCarry; }),
        Alu("MulCarryIsBitSevenOfB", {0x3D}, [](TRegisters& R) { R.A = 0x0C; R.B = 0x0C; R.CC = 0; },
            [](TRegisters& R) { R.SetD(0x0090); R.CC = ccCarry; }, 11),
        Alu("MulZeroSetsOnlyZero", {0x3D}, [](TRegisters& R) { R.A = 0x00; R.B = 0x55; R.CC = ccNegative | ccCarry; },
            [](TRegisters& R) { R.SetD(0x0000); R.CC = ccNegative | ccZero; }, 11),
        Alu("SexOfNegativeB", {0x1D}, [](TRegisters& R) { R.B = 0x80; R.CC = ccOverflow; },
            [](TRegisters& R) { R.A = 0xFF; R.CC = ccNegative; }),
        Alu("SexOfZero", {0x1D}, [](TRegisters& R) { R.A = 0x12; R.B = 0x00; R.CC = 0; },
            [](TRegisters& R) { R.A = 0x00; R.CC = ccZero; }),
        Alu("AndccClearsBits", {0x1C, 0xAF}, [](TRegisters& R) { R.CC = 0xFF; },
            [](TRegisters& R) { R.CC = 0xAF; }, 3),
        Alu("OrccSetsBits", {0x1A, 0x50}, [](TRegisters& R) { R.CC = 0x00; },
            [](TRegisters& R) { R.CC = 0x50; }, 3),
        Alu("LeaxSetsZero", {0x30, 0x1F}, [](TRegisters& R) { R.X = 1; R.CC = ccNegative | ccCarry; },
            [](TRegisters& R) { R.X = 0; R.CC = ccNegative | ccZero | ccCarry; }, 5),
        Alu("LeasSetsNoFlags", {0x32, 0x7F}, [](TRegisters& R) { R.S = 1; R.CC = 0; },
            [](TRegisters& R) { R.S = 0; }, 5),
        Alu("AbxAddsBUnsigned", {0x3A}, [](TRegisters& R) { R.X = 0x1000; R.B = 0xFF; },
            [](TRegisters& R) { R.X = 0x10FF; }, 3)),
    CaseName<TRegisterCase>);

// Offsets count from the PC after the operand. BNE $FE goes from $1002 back by 2 to $1000. LBRA
// $FFFD goes from $1003 back by 3 to $1000. LBEQ $1000 goes from $1004 to $2004. BSR $10 goes from
// $1002 to $1012 and pushes two bytes, so S moves from $0800 to $07FE. RTI with the stacked CC $01
// (E clear) pulls only CC and PC, so S rises by 3 and A keeps its $77.
INSTANTIATE_TEST_SUITE_P(
    Flow, Engine6809Registers,
    ::testing::Values(
        Alu("BneTakenBackwards", {0x26, 0xFE}, [](TRegisters& R) { R.CC = 0; },
            [](TRegisters& R) { R.PC = 0x1000; }, 3),
        Alu("BneNotTaken", {0x26, 0xFE}, [](TRegisters& R) { R.CC = ccZero; }, [](TRegisters&) {}, 3),
        Alu("LbraWrapsItsOffset", {0x16, 0xFF, 0xFD}, {}, [](TRegisters& R) { R.PC = 0x1000; }, 5),
        Alu("LbeqTaken", {0x10, 0x27, 0x10, 0x00}, [](TRegisters& R) { R.CC = ccZero; },
            [](TRegisters& R) { R.PC = 0x2004; }, 6),
        Alu("BsrPushesTheReturnAddress", {0x8D, 0x10}, [](TRegisters& R) { R.S = 0x0800; },
            [](TRegisters& R) { R.PC = 0x1012; R.S = 0x07FE; }, 7),
        Alu("LbsrPushesTheReturnAddress", {0x17, 0x10, 0x00}, [](TRegisters& R) { R.S = 0x0800; },
            [](TRegisters& R) { R.PC = 0x2003; R.S = 0x07FE; }, 9),
        Alu("JsrExtended", {0xBD, 0x30, 0x00}, [](TRegisters& R) { R.S = 0x0800; },
            [](TRegisters& R) { R.PC = 0x3000; R.S = 0x07FE; }, 8),
        TRegisterCase{"RtsPullsThePC", {0x39}, [](TRegisters& R) { R.S = 0x0800; },
                      [](TRegisters& R) { R.PC = 0x1234; R.S = 0x0802; }, 5, {{0x0800, {0x12, 0x34}}}},
        TRegisterCase{"RtiWithoutEntireStatePullsCCAndPC", {0x3B}, [](TRegisters& R) { R.S = 0x0800; R.A = 0x77; },
                      [](TRegisters& R) { R.CC = ccCarry; R.PC = 0x1234; R.S = 0x0803; }, 6,
                      {{0x0800, {0x01, 0x12, 0x34}}}}),
    CaseName<TRegisterCase>);

// The memory opcodes beyond the documented set behave as their neighbours; $02 picks COM
// or NEG by the carry on the direct page only.
INSTANTIATE_TEST_SUITE_P(
    Aliases, Engine6809Memory,
    ::testing::Values(
        TMemoryCase{"Op01IsNegDirect", {0x01, 0x20}, 0, 0x01, 0x0020, 0xFF, ccNegative | ccCarry, 6},
        TMemoryCase{"Op02IsComDirectWhenCarryClear", {0x02, 0x20}, ccOverflow, 0x0F, 0x0020, 0xF0,
                    ccNegative | ccCarry, 6},
        TMemoryCase{"Op02IsNegDirectWhenCarrySet", {0x02, 0x20}, ccCarry, 0x01, 0x0020, 0xFF, ccNegative | ccCarry, 6},
        TMemoryCase{"Op02NegOfZeroClearsCarry", {0x02, 0x20}, ccCarry, 0x00, 0x0020, 0x00, ccZero, 6},
        TMemoryCase{"Op05IsLsrDirect", {0x05, 0x20}, 0, 0x03, 0x0020, 0x01, ccCarry, 6},
        TMemoryCase{"Op0BIsDecDirect", {0x0B, 0x20}, 0, 0x80, 0x0020, 0x7F, ccOverflow, 6},
        TMemoryCase{"Op61IsNegIndexed", {0x61, 0x84}, 0, 0x01, 0x2000, 0xFF, ccNegative | ccCarry, 6},
        TMemoryCase{"Op62IsComIndexedWhateverTheCarry", {0x62, 0x84}, ccCarry, 0x0F, 0x2000, 0xF0,
                    ccNegative | ccCarry, 6},
        TMemoryCase{"Op65IsLsrIndexed", {0x65, 0x84}, 0, 0x02, 0x2000, 0x01, 0, 6},
        TMemoryCase{"Op6BIsDecIndexed", {0x6B, 0x84}, 0, 0x01, 0x2000, 0x00, ccZero, 6},
        TMemoryCase{"Op71IsNegExtended", {0x71, 0x20, 0x00}, 0, 0x80, 0x2000, 0x80,
                    ccNegative | ccOverflow | ccCarry, 7},
        TMemoryCase{"Op72IsComExtendedWhateverTheCarry", {0x72, 0x20, 0x00}, ccCarry, 0x00, 0x2000, 0xFF,
                    ccNegative | ccCarry, 7},
        TMemoryCase{"Op75IsLsrExtended", {0x75, 0x20, 0x00}, 0, 0x01, 0x2000, 0x00, ccZero | ccCarry, 7},
        TMemoryCase{"Op7BIsDecExtended", {0x7B, 0x20, 0x00}, 0, 0x00, 0x2000, 0xFF, ccNegative, 7}),
    CaseName<TMemoryCase>);

// SWI, SWI2 and SWI3 stack the entire state; RTI then restores every register.
struct TInterruptCase {
  // The test name suffix.
  std::string Name;
  // The whole instruction, including the $10 or $11 prefix for SWI2 and SWI3.
  TBytes Code;
  // The address of the vector word. The test stores $3000 there, where an RTI waits.
  uint16_t Vector;
  uint8_t Masks;  // the mask bits the instruction sets after stacking
  // The cost of the software interrupt alone. The RTI that follows is checked separately at 15.
  uint32_t Cycles;
};

class Engine6809Interrupt : public MachineFixture, public ::testing::WithParamInterface<TInterruptCase> {};

// Each case runs one software interrupt, checks the frame it leaves, and then steps the RTI at the
// vector target, checking that RTI restores every register from the copy taken beforehand.
TEST_P(Engine6809Interrupt, StacksEverythingAndRtiRestoresIt) {
  const TInterruptCase& Case = GetParam();
  // Designated initialisers give every register a distinct value, so a swapped byte in the frame
  // shows up. E, F and V keep their defaults.
  R = TRegisters{.PC = 0, .U = 0x6666, .S = 0x0800, .X = 0x4444, .Y = 0x5555, .A = 0x11, .B = 0x22,
                 .CC = 0x0F, .DP = 0x33};
  // Taken before the vector and the RTI are poked, so memory setup cannot affect it.
  const TRegisters Before = R;
  PokeWord(Case.Vector, 0x3000);
  // One RTI at the vector target lets a single Step return.
  Poke(0x3000, {0x3B});  // RTI
  // The return address is the byte after the SWI. That is Origin + 1 for SWI and Origin + 2 for
  // SWI2 and SWI3.
  const uint16_t Return = static_cast<uint16_t>(Origin + Case.Code.size());

  EXPECT_EQ(RunCode(Case.Code), Case.Cycles);
  EXPECT_EQ(R.PC, 0x3000);
  // Twelve bytes are stacked, the full frame, so S moves from $0800 to $07F4.
  EXPECT_EQ(R.S, 0x0800 - 12);
  EXPECT_EQ(R.CC, 0x0F | ccEntire | Case.Masks);
  // The frame is read straight from memory, $07F4 up to $07FF, lowest address first.
  const TBytes Stacked(Memory.Value.begin() + 0x0800 - 12, Memory.Value.begin() + 0x0800);
  // The order from low to high is CC, A, B, DP, X, Y, U and PC, each word high byte first. The CC
  // byte is $8F, the $0F plus E, because E is set before stacking and the masks only after it.
  EXPECT_EQ(Stacked, (TBytes{0x8F, 0x11, 0x22, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66,
                             static_cast<uint8_t>(Return >> 8), static_cast<uint8_t>(Return)}));

  // RTI with E set in the pulled CC takes the full 15-cycle path.
  EXPECT_EQ(Step(), 15u);
  TRegisters Expected = Before;
  Expected.PC = Return;
  // Every other register, the masks included, must come back exactly as in Before.
  Expected.CC |= ccEntire;  // the stacked CC had E set
  EXPECT_EQ(R, Expected);
}

// SWI uses $FFFA and masks both IRQ and FIRQ. SWI2 ($FFF4) and SWI3 ($FFF2) leave the masks as
// they were.
INSTANTIATE_TEST_SUITE_P(Software, Engine6809Interrupt,
                         ::testing::Values(TInterruptCase{"Swi", {0x3F}, 0xFFFA, ccIRQMask | ccFIRQMask, 19},
                                           TInterruptCase{"Swi2", {0x10, 0x3F}, 0xFFF4, 0, 20},
                                           TInterruptCase{"Swi3", {0x11, 0x3F}, 0xFFF2, 0, 20}),
                         CaseName<TInterruptCase>);

// CWAI ANDs CC with its operand and then stacks the full frame. $FF AND $EF gives $EF, whose E bit
// is still set, and that value is stacked at the new S. A follows at S+1, and the return address,
// Origin + 2, sits at S+10.
TEST_F(Engine6809, CwaiStacksTheMaskedStateAndCarriesOn) {
  R.S = 0x0800;
  R.CC = 0xFF;
  R.A = 0x11;
  RunCode({0x3C, 0xEF});
  EXPECT_EQ(R.PC, Origin + 2) << "no interrupt ever comes, so it does not wait";
  EXPECT_EQ(R.CC, 0xEF);
  EXPECT_EQ(R.S, 0x0800 - 12);
  EXPECT_EQ(Memory.Value[R.S], 0xEF);
  EXPECT_EQ(Memory.Value[R.S + 1], 0x11);
  EXPECT_EQ(PeekWord(R.S + 10), Origin + 2);
}

// In PSHU and PULU, bit 6 of the postbyte selects S, the other stack pointer. Pushing it costs 5 +
// 2 = 7 cycles and moves U from $0900 to $08FE. S is cleared before the pull, so the $ABCD it ends
// with must come from memory.
TEST_F(Engine6809, UserStackPushesAndPullsTheSystemStackPointer) {
  R.U = 0x0900;
  R.S = 0xABCD;
  EXPECT_EQ(RunCode({0x36, 0x40}), 7u);  // PSHU S
  EXPECT_EQ(R.U, 0x08FE);
  EXPECT_EQ(PeekWord(0x08FE), 0xABCD);

  R.S = 0;
  RunCode({0x37, 0x40});  // PULU S
  EXPECT_EQ(R.S, 0xABCD);
  EXPECT_EQ(R.U, 0x0900);
}

// With nothing queued, opcode $18 leaves A as it was, sets Z, keeps C, and costs 1 cycle.
TEST_F(Engine6809, ConsoleInputWithAnEmptyQueueSetsZeroOnly) {
  R.A = 0x77;
  R.CC = ccCarry;
  EXPECT_EQ(RunCode({0x18}), 1u);
  EXPECT_EQ(R.A, 0x77);
  EXPECT_EQ(R.CC, ccZero | ccCarry);
}

// Keys come out first in, first out. A read that finds a key clears Z and keeps C. Once the queue
// is drained, A keeps the last key and Z is set again.
TEST_F(Engine6809, ConsoleInputTakesTheQueuedKeysInOrder) {
  Machine.EmuQueueKey('A');
  Machine.EmuQueueKey('B');
  R.CC = ccZero | ccCarry;
  RunCode({0x18});
  EXPECT_EQ(R.A, 0x41);
  EXPECT_EQ(R.CC, ccCarry);
  RunCode({0x18});
  EXPECT_EQ(R.A, 0x42);
  RunCode({0x18});
  EXPECT_EQ(R.A, 0x42) << "the queue is empty again";
  EXPECT_TRUE(R.CC & ccZero);
}

// Writing CR also emits an LF, while a written LF passes through alone. Sending 'H', CR, LF and
// 'i' therefore yields two line feeds in a row. The CC of $0F comes through unchanged.
TEST_F(Engine6809, ConsoleOutputAddsALineFeedAfterACarriageReturnOnly) {
  R.CC = 0x0F;
  for (uint8_t Ch : {'H', '\r', '\n', 'i'}) {
    R.A = Ch;
    RunCode({0x1B});
  }
  EXPECT_EQ(Host.Console, "H\r\n\ni");
  EXPECT_EQ(R.CC, 0x0F);
}

// Opcode $3E takes PC from the reset vector at $FFFE, which here is $4000. It returns every other
// register to a default-constructed TRegisters except V, which keeps $BEEF. It also empties the
// key queue, and it costs 3 cycles.
TEST_F(Engine6809, ResetOpcodeRunsTheResetSequence) {
  PokeWord(0xFFFE, 0x4000);
  R = TRegisters{.PC = 0, .U = 1, .S = 2, .X = 3, .Y = 4, .A = 5, .B = 6, .CC = 0x0F, .DP = 7, .E = 8, .F = 9,
                 .V = 0xBEEF};
  Machine.EmuQueueKey('q');
  EXPECT_EQ(RunCode({0x3E}), 3u);
  TRegisters Expected;
  Expected.PC = 0x4000;
  Expected.V = 0xBEEF;
  EXPECT_EQ(R, Expected);
  EXPECT_TRUE(Machine.Queue(ct6809).Empty());
}

// Undefined opcodes stop the run at the instruction with a message naming it.
struct TUnknownCase {
  // The test name suffix.
  std::string Name;
  // Placed at $2000, where the run starts.
  TBytes Code;
  // Must be the only host message. The address is printed as four hex digits.
  std::string Message;
};

class Engine6809Unknown : public MachineFixture, public ::testing::WithParamInterface<TUnknownCase> {};

// Runs through EmuBeginRun and EmuExecute rather than RunCode, so the test sees the run-end
// reason, the message and the halt count.
TEST_P(Engine6809Unknown, StopsTheRunAtTheInstruction) {
  const TUnknownCase& Case = GetParam();
  Poke(0x2000, Case.Code);
  R.PC = 0x2000;
  // A is given a non-default value so that the comparison with Before covers a changed register.
  R.A = 0x12;
  TRegisters Before = R;
  Machine.EmuBeginRun();
  EXPECT_EQ(Machine.EmuExecute(1000, 0), TRunEnd::reUnknownOpcode);
  EXPECT_EQ(Host.Messages, std::vector<std::string>{Case.Message});
  // The whole register set, PC included, must match the state before the fetch, however many
  // prefix bytes were read.
  EXPECT_EQ(R, Before) << "PC back on the first byte, nothing else changed";
  EXPECT_FALSE(Machine.Running());
  // Exactly one halt is reported to the host for the stopped run.
  EXPECT_EQ(Host.Halts, 1);
}

// Page-one opcodes print as two uppercase hex digits. Prefixed ones print as "$" followed by the
// first prefix and the opcode. AfterRepeatedPrefix runs $10 $11 $01: the second prefix is skipped,
// so the message reports $1001, still at $2000.
INSTANTIATE_TEST_SUITE_P(
    Opcodes, Engine6809Unknown,
    ::testing::Values(TUnknownCase{"Op14", {0x14}, "Unknown instruction 14 at 2000"},
                      TUnknownCase{"Op15", {0x15}, "Unknown instruction 15 at 2000"},
                      TUnknownCase{"Op38", {0x38}, "Unknown instruction 38 at 2000"},
                      TUnknownCase{"Op87", {0x87}, "Unknown instruction 87 at 2000"},
                      TUnknownCase{"Op8F", {0x8F}, "Unknown instruction 8F at 2000"},
                      TUnknownCase{"OpC7", {0xC7}, "Unknown instruction C7 at 2000"},
                      TUnknownCase{"OpCD", {0xCD}, "Unknown instruction CD at 2000"},
                      TUnknownCase{"OpCF", {0xCF}, "Unknown instruction CF at 2000"},
                      TUnknownCase{"PageTwo", {0x10, 0x30}, "Unknown instruction $1030 at 2000"},
                      TUnknownCase{"PageThree", {0x11, 0x86}, "Unknown instruction $1186 at 2000"},
                      TUnknownCase{"PageThreeUpperCase", {0x11, 0xFA}, "Unknown instruction $11FA at 2000"},
                      TUnknownCase{"AfterRepeatedPrefix", {0x10, 0x11, 0x01}, "Unknown instruction $1001 at 2000"}),
    CaseName<TUnknownCase>);

// UnknownOpcodes lists the undefined opcodes of a page, named by prefix, with 0 for page one. Page
// one has exactly the eight listed.
TEST_F(Engine6809, UndefinedOpcodesAreExactlyTheListedOnes) {
  EXPECT_EQ(UnknownOpcodes(0), (std::vector<int>{0x14, 0x15, 0x38, 0x87, 0x8F, 0xC7, 0xCD, 0xCF}));

  // Page two defines the long branches $21 to $2F, SWI2, and the D, Y and S forms listed below.
  // Every other code is expected to be unknown.
  std::vector<int> PageTwo;
  for (int Opcode = 0; Opcode < 256; ++Opcode) {
    const bool bBranch = Opcode >= 0x21 && Opcode <= 0x2F;
    const bool bListed = bBranch || Opcode == 0x3F || Opcode == 0x83 || Opcode == 0x93 || Opcode == 0xA3 ||
                         Opcode == 0xB3 || Opcode == 0x8C || Opcode == 0x9C || Opcode == 0xAC || Opcode == 0xBC ||
                         Opcode == 0x8E || Opcode == 0x9E || Opcode == 0xAE || Opcode == 0xBE || Opcode == 0x9F ||
                         Opcode == 0xAF || Opcode == 0xBF || Opcode == 0xCE || Opcode == 0xDE || Opcode == 0xEE ||
                         Opcode == 0xFE || Opcode == 0xDF || Opcode == 0xEF || Opcode == 0xFF;
    // $10 and $11 are left out on both pages because a repeated prefix is skipped rather than
    // rejected.
    if (!bListed && Opcode != 0x10 && Opcode != 0x11) PageTwo.push_back(Opcode);
  }
  EXPECT_EQ(UnknownOpcodes(0x10), PageTwo);

  // Page three defines only SWI3 and the four addressing modes each of CMPU ($83 and up) and CMPS
  // ($8C and up).
  std::vector<int> PageThree;
  for (int Opcode = 0; Opcode < 256; ++Opcode) {
    const bool bListed = Opcode == 0x3F || Opcode == 0x83 || Opcode == 0x93 || Opcode == 0xA3 || Opcode == 0xB3 ||
                         Opcode == 0x8C || Opcode == 0x9C || Opcode == 0xAC || Opcode == 0xBC;
    if (!bListed && Opcode != 0x10 && Opcode != 0x11) PageThree.push_back(Opcode);
  }
  EXPECT_EQ(UnknownOpcodes(0x11), PageThree);
}

// LDA extended takes 5 cycles, so the STA that follows starts at TotalCycles 505 and TStates 7005.
// These are the values found in its AgeStamp and ExecStamp.
TEST_F(Engine6809, AccessesStampTheInstructionAddressAndItsStartingCycle) {
  Machine.TotalCycles = 500;
  Machine.TStates = 7000;
  Poke(Origin, {0xB6, 0x20, 0x00, 0xB7, 0x20, 0x01});  // LDA $2000 / STA $2001
  R.PC = Origin;
  Step();
  Step();

  // ReadStamp and WriteStamp hold the address of the instruction that made the access, not the
  // address accessed. $1002, the last operand byte of the LDA, is therefore stamped $1000.
  EXPECT_EQ(Memory.ReadStamp[0x2000], 0x1000u);
  EXPECT_EQ(Memory.ReadStamp[0x1002], 0x1000u) << "operand fetches are reads too";
  EXPECT_EQ(Memory.ReadStamp[0x1003], 0x1003u);
  EXPECT_EQ(Memory.WriteStamp[0x2001], 0x1003u);
  // AgeStamp takes TotalCycles at the start of the instruction, while ExecStamp takes TStates.
  EXPECT_EQ(Memory.AgeStamp[0x2000], 500u);
  EXPECT_EQ(Memory.AgeStamp[0x2001], 505u);
  EXPECT_EQ(Memory.ExecStamp[0x1000], 7000u);
  EXPECT_EQ(Memory.ExecStamp[0x1003], 7005u);
  // The read and written flags are kept apart: loading from $2000 marks it read only, and storing
  // to $2001 marks it written only.
  EXPECT_TRUE(HasFlag(0x2000, mfRead));
  EXPECT_FALSE(HasFlag(0x2000, mfWritten));
  EXPECT_TRUE(HasFlag(0x2001, mfWritten));
  EXPECT_FALSE(HasFlag(0x2001, mfRead));
}

}  // namespace
}  // namespace quor::test
