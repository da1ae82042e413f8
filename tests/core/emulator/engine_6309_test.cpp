// The 6309 engine: the instructions it adds to the 6809 set, the register widths of its
// transfers, its DAA, its reset opcode, its undefined opcodes and its own input queue.
#include <gtest/gtest.h>

#include <algorithm>

#include "machine_fixture.h"

namespace quor::test {
namespace {

using quor::test::PrintTo;

using TSetup = std::function<void(TRegisters&)>;

// Test fixture for the 6309 engine, built on MachineFixture. The parameterised fixtures below
// derive from it, and the DAA and input-queue tests switch engines with SelectCPU themselves.
class Engine6309 : public MachineFixture {
 protected:
  // The engine is chosen in the constructor, so each test body starts on the 6309 before it pokes
  // memory or sets registers.
  Engine6309() { SelectCPU(ct6309); }
};
// Parameterised on TRegisterCase. Every INSTANTIATE_TEST_SUITE_P on this fixture builds its cases
// through Case or one of the wrappers below it.
class Engine6309Registers : public Engine6309, public ::testing::WithParamInterface<TRegisterCase> {};
// Parameterised on TMemoryCase, for the OIM, AIM, EIM and TIM table only.
class Engine6309Memory : public Engine6309, public ::testing::WithParamInterface<TMemoryCase> {};

// Each case goes to the fixture's CheckRegisterCase. A case's Changes setup names only the
// registers the instruction alters, which is why TfrXToZeroWritesNothing passes an empty lambda.
TEST_P(Engine6309Registers, ChangeWhatTheInstructionDefines) { CheckRegisterCase(GetParam()); }
// Each case goes to the fixture's CheckMemoryCase. The TIM cases pass false as their last field,
// matching their names, which say the operand byte is not written back.
TEST_P(Engine6309Memory, ApplyTheMaskToTheOperandByte) { CheckMemoryCase(GetParam()); }

// OIM, AIM, EIM and TIM: N and Z from the masked value, V cleared, C kept.
INSTANTIATE_TEST_SUITE_P(
    MemoryImmediate, Engine6309Memory,
    ::testing::Values(
        TMemoryCase{"OimDirect", {0x01, 0x81, 0x20}, ccOverflow | ccCarry, 0x40, 0x0020, 0xC1, ccNegative | ccCarry, 7},
        TMemoryCase{"AimDirect", {0x02, 0x0F, 0x20}, 0, 0xF0, 0x0020, 0x00, ccZero, 7},
        TMemoryCase{"AimIgnoresTheCarry", {0x02, 0x0F, 0x20}, ccCarry, 0x3C, 0x0020, 0x0C, ccCarry, 7},
        TMemoryCase{"EimDirect", {0x05, 0xFF, 0x20}, 0, 0x0F, 0x0020, 0xF0, ccNegative, 7},
        TMemoryCase{"TimDirectWritesNothing", {0x0B, 0x0F, 0x20}, ccNegative, 0xF0, 0x0020, 0xF0, ccZero, 6, false},
        TMemoryCase{"OimIndexed", {0x61, 0x01, 0x84}, 0, 0x80, 0x2000, 0x81, ccNegative, 7},
        TMemoryCase{"OimIndexedWithOffset", {0x61, 0x01, 0x00}, 0, 0x80, 0x2000, 0x81, ccNegative, 8},
        TMemoryCase{"AimIndexed", {0x62, 0x0F, 0x84}, 0, 0x35, 0x2000, 0x05, 0, 7},
        TMemoryCase{"EimIndexed", {0x65, 0x01, 0x84}, 0, 0x01, 0x2000, 0x00, ccZero, 7},
        TMemoryCase{"TimIndexed", {0x6B, 0x80, 0x84}, 0, 0x80, 0x2000, 0x80, ccNegative, 6, false},
        TMemoryCase{"OimExtended", {0x71, 0x01, 0x20, 0x00}, 0, 0x02, 0x2000, 0x03, 0, 9},
        TMemoryCase{"AimExtended", {0x72, 0x7F, 0x20, 0x00}, ccOverflow, 0xFF, 0x2000, 0x7F, 0, 9},
        TMemoryCase{"EimExtended", {0x75, 0x80, 0x20, 0x00}, 0, 0x01, 0x2000, 0x81, ccNegative, 9},
        TMemoryCase{"TimExtended", {0x7B, 0x00, 0x20, 0x00}, 0, 0xFF, 0x2000, 0xFF, ccZero, 8, false}),
    CaseName<TMemoryCase>);

// Builds a TRegisterCase from its first five fields in order. Name, code and both setups are moved
// in, so the wrappers can pass temporaries. Load and DirectLoad fill Data afterwards on the
// returned value.
TRegisterCase Case(std::string Name, TBytes Code, TSetup Before, TSetup Changes, uint32_t Cycles) {
  return {std::move(Name), std::move(Code), std::move(Before), std::move(Changes), Cycles};
}

// SEXW ($14) fills D from bit 15 of W: $8000 gives $FFFF and $0080 gives 0. N follows the result.
// Z is set only when W and the new D are both zero, so W=$0080 clears Z although D becomes 0. V
// and C stay as set in NegativeE.
INSTANTIATE_TEST_SUITE_P(
    SignExtendW, Engine6309Registers,
    ::testing::Values(
        Case("NegativeE", {0x14}, [](TRegisters& R) { R.SetW(0x8000); R.SetD(0x1234); R.CC = ccOverflow | ccCarry; },
             [](TRegisters& R) { R.SetD(0xFFFF); R.CC = ccNegative | ccOverflow | ccCarry; }, 4),
        Case("ZeroW", {0x14}, [](TRegisters& R) { R.SetW(0x0000); R.SetD(0x1234); R.CC = ccNegative; },
             [](TRegisters& R) { R.SetD(0x0000); R.CC = ccZero; }, 4),
        Case("PositiveEWithNonZeroF", {0x14}, [](TRegisters& R) { R.SetW(0x0080); R.SetD(0x1234); R.CC = ccZero; },
             [](TRegisters& R) { R.SetD(0x0000); R.CC = 0; }, 4)),
    CaseName<TRegisterCase>);

// ADDR to CMPR ($1030-$1037): 16 bits for destinations 0-7, else 8 bits; only N, Z, V
// and C change.
TRegisterCase InterRegister(std::string Name, uint8_t Operation, uint8_t Post, TSetup Before, TSetup Changes) {
  // Each inter-register case is $10, the operation byte, then a postbyte whose high nibble is the
  // source and low nibble the destination. $89 is A into B and $12 is X into Y. All cases take 5
  // cycles.
  return Case(std::move(Name), {0x10, Operation, Post}, std::move(Before), std::move(Changes), 5);
}

// High holds the four CC bits outside N, Z, V and C. AddrAToB sets them first and expects them
// back unchanged, while $70+$70=$E0 sets N and V and clears the carry.
constexpr uint8_t High = ccEntire | ccFIRQMask | ccHalfCarry | ccIRQMask;

// Mixed widths, traced. Postbyte $18 adds X to the 8-bit A, so only X's low byte $34 is added:
// $01+$34=$35. $A1 adds CC whole, where ccZero|ccCarry reads as $05, so X=$0100 becomes $0105. $8C
// subtracts A from zero register 12: 0-1 gives $FF, so N and C are set and no register holds the
// result.
INSTANTIATE_TEST_SUITE_P(
    InterRegister, Engine6309Registers,
    ::testing::Values(
        InterRegister("AddrAToB", 0x30, 0x89, [](TRegisters& R) { R.A = 0x70; R.B = 0x70; R.CC = High | ccCarry; },
                      [](TRegisters& R) { R.B = 0xE0; R.CC = High | ccNegative | ccOverflow; }),
        InterRegister("AddrEightBitCarryOut", 0x30, 0x89, [](TRegisters& R) { R.A = 0x80; R.B = 0x80; R.CC = 0; },
                      [](TRegisters& R) { R.B = 0x00; R.CC = ccZero | ccOverflow | ccCarry; }),
        InterRegister("AdcrSixteenBitsWithCarry", 0x31, 0x12,
                      [](TRegisters& R) { R.X = 0x0000; R.Y = 0xFFFF; R.CC = ccCarry; },
                      [](TRegisters& R) { R.Y = 0x0000; R.CC = ccZero | ccCarry; }),
        InterRegister("AdcrEightBitsLeavesHalfCarry", 0x31, 0x89,
                      [](TRegisters& R) { R.A = 0x0F; R.B = 0x00; R.CC = ccHalfCarry | ccCarry; },
                      [](TRegisters& R) { R.B = 0x10; R.CC = ccHalfCarry; }),
        InterRegister("SubrSixteenBitsBorrows", 0x32, 0x12, [](TRegisters& R) { R.X = 0x0001; R.Y = 0x0000; R.CC = 0; },
                      [](TRegisters& R) { R.Y = 0xFFFF; R.CC = ccNegative | ccCarry; }),
        InterRegister("SbcrEightBitsWithBorrow", 0x33, 0x89,
                      [](TRegisters& R) { R.A = 0x01; R.B = 0x01; R.CC = ccCarry; },
                      [](TRegisters& R) { R.B = 0xFF; R.CC = ccNegative | ccCarry; }),
        InterRegister("AndrKeepsCarry", 0x34, 0x89,
                      [](TRegisters& R) { R.A = 0xF0; R.B = 0x0F; R.CC = ccOverflow | ccCarry; },
                      [](TRegisters& R) { R.B = 0x00; R.CC = ccZero | ccCarry; }),
        InterRegister("OrrSixteenBits", 0x35, 0x12, [](TRegisters& R) { R.X = 0x8000; R.Y = 0x0001; R.CC = ccOverflow; },
                      [](TRegisters& R) { R.Y = 0x8001; R.CC = ccNegative; }),
        InterRegister("EorrEightBits", 0x36, 0x89, [](TRegisters& R) { R.A = 0xFF; R.B = 0xFF; R.CC = 0; },
                      [](TRegisters& R) { R.B = 0x00; R.CC = ccZero; }),
        InterRegister("CmprLeavesTheDestination", 0x37, 0x12,
                      [](TRegisters& R) { R.X = 0x0002; R.Y = 0x0001; R.CC = ccZero; },
                      [](TRegisters& R) { R.CC = ccNegative | ccCarry; }),
        InterRegister("EightBitDestinationTakesTheLowByteOfX", 0x30, 0x18,
                      [](TRegisters& R) { R.X = 0x1234; R.A = 0x01; R.CC = 0; }, [](TRegisters& R) { R.A = 0x35; }),
        InterRegister("EightBitDestinationTakesBFromD", 0x30, 0x0E,
                      [](TRegisters& R) { R.SetD(0x1234); R.E = 0x01; R.CC = 0; }, [](TRegisters& R) { R.E = 0x35; }),
        InterRegister("EightBitDestinationTakesFFromW", 0x30, 0x68,
                      [](TRegisters& R) { R.SetW(0x1234); R.A = 0x01; R.CC = 0; }, [](TRegisters& R) { R.A = 0x35; }),
        InterRegister("SixteenBitDestinationReadsAAsD", 0x30, 0x81,
                      [](TRegisters& R) { R.SetD(0x1234); R.X = 0x0001; R.CC = 0; },
                      [](TRegisters& R) { R.X = 0x1235; }),
        InterRegister("SixteenBitDestinationReadsDPTimes256", 0x30, 0xB1,
                      [](TRegisters& R) { R.DP = 0x12; R.X = 0x0001; R.CC = 0; }, [](TRegisters& R) { R.X = 0x1201; }),
        InterRegister("SixteenBitDestinationReadsCCAsItself", 0x30, 0xA1,
                      [](TRegisters& R) { R.CC = ccZero | ccCarry; R.X = 0x0100; },
                      [](TRegisters& R) { R.X = 0x0105; R.CC = 0; }),
        InterRegister("SixteenBitDestinationReadsEAsW", 0x30, 0xE1,
                      [](TRegisters& R) { R.SetW(0x1234); R.X = 0x0001; R.CC = 0; },
                      [](TRegisters& R) { R.X = 0x1235; }),
        InterRegister("ZeroSourceReadsZero", 0x30, 0xC1, [](TRegisters& R) { R.X = 0x8000; R.CC = ccZero; },
                      [](TRegisters& R) { R.CC = ccNegative; }),
        InterRegister("ZeroDestinationSetsFlagsOnly", 0x32, 0x8C, [](TRegisters& R) { R.A = 0x01; R.CC = 0; },
                      [](TRegisters& R) { R.CC = ccNegative | ccCarry; }),
        InterRegister("SecondZeroDestinationSetsFlagsOnly", 0x30, 0x9D, [](TRegisters& R) { R.B = 0x00; R.CC = 0; },
                      [](TRegisters& R) { R.CC = ccZero; }),
        InterRegister("AddrToV", 0x30, 0x17, [](TRegisters& R) { R.X = 0x0001; R.V = 0x7FFF; R.CC = 0; },
                      [](TRegisters& R) { R.V = 0x8000; R.CC = ccNegative | ccOverflow; }),
        InterRegister("AddrToW", 0x30, 0x06, [](TRegisters& R) { R.SetD(0x0001); R.SetW(0xFFFF); R.CC = 0; },
                      [](TRegisters& R) { R.SetW(0x0000); R.CC = ccZero | ccCarry; })),
    CaseName<TRegisterCase>);

// TFR and EXG on the 6309: 8-bit registers read doubled; a 16-bit value gives A, DP and E
// its high byte and B, CC and F its low byte. TFR takes 4 cycles here.
TRegisterCase Transfer(std::string Name, uint8_t Opcode, uint8_t Post, TSetup Before, TSetup Changes) {
  // Builds the two-byte TFR ($1F) or EXG ($1E) form. The opcode alone picks the cycles: 4 for $1F
  // and 8 for anything else, which is EXG in every case here.
  return Case(std::move(Name), {Opcode, Post}, std::move(Before), std::move(Changes), Opcode == 0x1F ? 4 : 8);
}

// X=$3456 has distinct bytes, $34 high and $56 low, so each case shows which half reached an 8-bit
// destination.
const TSetup X3456 = [](TRegisters& R) { R.X = 0x3456; };

// The postbyte is source in the high nibble and destination in the low, as in $81 for A to X. In
// ExgXWithCCReadsCCDoubled, X receives $5050 from CC=$50 while CC receives X's low byte $56.
INSTANTIATE_TEST_SUITE_P(
    Transfers, Engine6309Registers,
    ::testing::Values(
        Transfer("TfrAToXDoubles", 0x1F, 0x81, [](TRegisters& R) { R.A = 0x12; }, [](TRegisters& R) { R.X = 0x1212; }),
        Transfer("TfrXToATakesTheHighByte", 0x1F, 0x18, X3456, [](TRegisters& R) { R.A = 0x34; }),
        Transfer("TfrXToBTakesTheLowByte", 0x1F, 0x19, X3456, [](TRegisters& R) { R.B = 0x56; }),
        Transfer("TfrXToDPTakesTheHighByte", 0x1F, 0x1B, X3456, [](TRegisters& R) { R.DP = 0x34; }),
        Transfer("TfrXToCCTakesTheLowByte", 0x1F, 0x1A, X3456, [](TRegisters& R) { R.CC = 0x56; }),
        Transfer("TfrXToETakesTheHighByte", 0x1F, 0x1E, X3456, [](TRegisters& R) { R.E = 0x34; }),
        Transfer("TfrXToFTakesTheLowByte", 0x1F, 0x1F, X3456, [](TRegisters& R) { R.F = 0x56; }),
        Transfer("TfrXToW", 0x1F, 0x16, X3456, [](TRegisters& R) { R.SetW(0x3456); }),
        Transfer("TfrWToV", 0x1F, 0x67, [](TRegisters& R) { R.SetW(0x1234); }, [](TRegisters& R) { R.V = 0x1234; }),
        Transfer("TfrZeroToX", 0x1F, 0xC1, X3456, [](TRegisters& R) { R.X = 0; }),
        Transfer("TfrXToZeroWritesNothing", 0x1F, 0x1D, X3456, [](TRegisters&) {}),
        Transfer("TfrCCToYDoubles", 0x1F, 0xA2, [](TRegisters& R) { R.CC = 0x5A; },
                 [](TRegisters& R) { R.Y = 0x5A5A; }),
        Transfer("TfrEToDDoubles", 0x1F, 0xE0, [](TRegisters& R) { R.E = 0x12; },
                 [](TRegisters& R) { R.SetD(0x1212); }),
        Transfer("ExgAWithX", 0x1E, 0x81, [](TRegisters& R) { R.A = 0x12; R.X = 0x3456; },
                 [](TRegisters& R) { R.X = 0x1212; R.A = 0x34; }),
        Transfer("ExgXWithCCReadsCCDoubled", 0x1E, 0x1A, [](TRegisters& R) { R.X = 0x3456; R.CC = 0x50; },
                 [](TRegisters& R) { R.X = 0x5050; R.CC = 0x56; }),
        Transfer("ExgFWithY", 0x1E, 0xF2, [](TRegisters& R) { R.F = 0x12; R.Y = 0x3456; },
                 [](TRegisters& R) { R.Y = 0x1212; R.F = 0x56; }),
        Transfer("ExgVWithW", 0x1E, 0x76, [](TRegisters& R) { R.V = 0x1111; R.SetW(0x2222); },
                 [](TRegisters& R) { R.V = 0x2222; R.SetW(0x1111); })),
    CaseName<TRegisterCase>);

// LDMD sets MD bits 1-0 and keeps bits 7-6; the bits between become 0.
TRegisterCase LoadMode(std::string Name, uint8_t Operand, uint8_t Before, uint8_t After) {
  // LDMD is $11 $3D with an immediate operand. CC is set to $0F beforehand and Changes names only
  // MD, so the flags are expected to survive the instruction.
  return Case(std::move(Name), {0x11, 0x3D, Operand}, [Before](TRegisters& R) { R.MD = Before; R.CC = 0x0F; },
              [After](TRegisters& R) { R.MD = After; }, 7);
}

// Traced: MD=$3C with operand $FF keeps neither middle bit and takes bits 1-0 from the operand,
// giving $03. Operand $FE contributes only its bit 1, giving $02.
INSTANTIATE_TEST_SUITE_P(LoadMode, Engine6309Registers,
                         ::testing::Values(LoadMode("SetsTheLowBitsKeepsTheTopBits", 0xFF, 0xC0, 0xC3),
                                           LoadMode("ClearsTheLowBits", 0x00, 0xC3, 0xC0),
                                           LoadMode("ClearsTheMiddleBits", 0xFF, 0x3C, 0x03),
                                           LoadMode("TakesOnlyTheLowBitsOfItsOperand", 0xFE, 0x00, 0x02)),
                         CaseName<TRegisterCase>);

// Loads of W, E and F: N and Z from the value, V cleared. The operand is $80 $01 on the
// direct page at $20 and at $2000.
TRegisterCase Load(std::string Name, TBytes Code, TSetup Changes, uint32_t Cycles) {
  // Every load starts with DP=0 and X=$2000. Direct operand $20 therefore reads $0020, and
  // postbyte $84 (,X) reads $2000. V and C start set.
  TRegisterCase Result = Case(
      std::move(Name), std::move(Code), [](TRegisters& R) { R.DP = 0; R.X = 0x2000; R.CC = ccOverflow | ccCarry; },
      [Changes](TRegisters& R) {
        // The expected CC is rebuilt from C alone: the load clears V and keeps C.
        R.CC = ccCarry;
        // Changes runs after that reset, so its ccNegative or ccZero is added to ccCarry and not
        // to the starting V|C.
        Changes(R);
      },
      Cycles);
  // Both addresses hold the same two bytes, so the direct, indexed and extended forms of one load
  // see identical data. LDW takes both bytes ($8001); LDE and LDF take only the first ($80).
  Result.Data = {{0x0020, {0x80, 0x01}}, {0x2000, {0x80, 0x01}}};
  return Result;
}

// $8001, like the $80 in the next two setups, has its top bit set, so N joins the ccCarry left by
// Load's reset.
const TSetup W8001 = [](TRegisters& R) { R.SetW(0x8001); R.CC |= ccNegative; };
const TSetup E80 = [](TRegisters& R) { R.E = 0x80; R.CC |= ccNegative; };
const TSetup F80 = [](TRegisters& R) { R.F = 0x80; R.CC |= ccNegative; };

// Extended operands give $2000 big-endian as $20 $00. The expected cycles rise from immediate
// through direct and indexed to extended: 4, 6, 6, 7 for W and 3, 4, 5, 6 for E and F.
INSTANTIATE_TEST_SUITE_P(
    Loads, Engine6309Registers,
    ::testing::Values(
        Load("LdwImmediate", {0x10, 0x86, 0x80, 0x01}, W8001, 4), Load("LdwDirect", {0x10, 0x96, 0x20}, W8001, 6),
        Load("LdwIndexed", {0x10, 0xA6, 0x84}, W8001, 6), Load("LdwExtended", {0x10, 0xB6, 0x20, 0x00}, W8001, 7),
        Load("LdwImmediateZero", {0x10, 0x86, 0x00, 0x00}, [](TRegisters& R) { R.CC |= ccZero; }, 4),
        Load("LdeImmediate", {0x11, 0x86, 0x80}, E80, 3), Load("LdeDirect", {0x11, 0x96, 0x20}, E80, 4),
        Load("LdeIndexed", {0x11, 0xA6, 0x84}, E80, 5), Load("LdeExtended", {0x11, 0xB6, 0x20, 0x00}, E80, 6),
        Load("LdfImmediate", {0x11, 0xC6, 0x80}, F80, 3), Load("LdfDirect", {0x11, 0xD6, 0x20}, F80, 4),
        Load("LdfIndexed", {0x11, 0xE6, 0x84}, F80, 5), Load("LdfExtended", {0x11, 0xF6, 0x20, 0x00}, F80, 6),
        Load("LdfImmediateZero", {0x11, 0xC6, 0x00}, [](TRegisters& R) { R.CC |= ccZero; }, 3)),
    CaseName<TRegisterCase>);

// The direct loads of W, E and F take their page from DP like every direct operand.
TRegisterCase DirectLoad(std::string Name, TBytes Code, TSetup Changes, uint32_t Cycles) {
  // DP=$12 makes direct operand $20 address $1220. CC starts at 0 and stays 0, since $5A01 and $5A
  // are non-zero with the top bit clear.
  TRegisterCase Result = Case(std::move(Name), std::move(Code), [](TRegisters& R) { R.DP = 0x12; R.CC = 0; },
                              std::move(Changes), Cycles);
  // $0020 holds $80 $80 as a decoy. A load that ignored DP would read it and produce $8080 or $80
  // instead of $5A01 or $5A.
  Result.Data = {{0x1220, {0x5A, 0x01}}, {0x0020, {0x80, 0x80}}};
  return Result;
}

INSTANTIATE_TEST_SUITE_P(
    DirectPage, Engine6309Registers,
    ::testing::Values(DirectLoad("LdwDirectUsesDP", {0x10, 0x96, 0x20}, [](TRegisters& R) { R.SetW(0x5A01); }, 6),
                      DirectLoad("LdeDirectUsesDP", {0x11, 0x96, 0x20}, [](TRegisters& R) { R.E = 0x5A; }, 4),
                      DirectLoad("LdfDirectUsesDP", {0x11, 0xD6, 0x20}, [](TRegisters& R) { R.F = 0x5A; }, 4)),
    CaseName<TRegisterCase>);

// STW, STE and STF (extended only): the bytes stored, big-endian, and N and Z from them.
struct TStoreCase {
  std::string Name;
  TBytes Code;
  TSetup Before;
  // The bytes expected from $3000 on. When fewer than three are listed, the rest must still hold
  // the $EE fill.
  TBytes Stored;
  // The whole CC expected after the store, not just the bits it changes.
  uint8_t CCAfter;
  // Compared with what RunCode returns.
  uint32_t Cycles;
};

class Engine6309Stores : public Engine6309, public ::testing::WithParamInterface<TStoreCase> {};

TEST_P(Engine6309Stores, WriteTheRegisterAtTheAddress) {
  const TStoreCase& Case = GetParam();
  // V and C are set first. Every CCAfter keeps C and drops V, so these cases show a store clearing
  // V.
  R.CC = ccOverflow | ccCarry;
  // The $EE fill marks untouched memory: STE and STF must write one byte and leave $3001 and $3002
  // alone.
  Poke(0x3000, {0xEE, 0xEE, 0xEE});
  // Runs after the defaults, so a case's setup overrides them.
  Case.Before(R);
  EXPECT_EQ(RunCode(Case.Code), Case.Cycles);
  TBytes Expected = Case.Stored;
  // Pads the expected bytes with $EE to the three-byte window checked next.
  Expected.resize(3, 0xEE);
  EXPECT_EQ(TBytes(Memory.Value.begin() + 0x3000, Memory.Value.begin() + 0x3003), Expected);
  EXPECT_EQ(R.CC, Case.CCAfter);
  // The first stored byte must carry the write stamp Origin, where RunCode places the code; the
  // indexed test below expects PC to end at Origin + 2.
  EXPECT_EQ(Memory.WriteStamp[0x3000], Origin);
}

INSTANTIATE_TEST_SUITE_P(
    Extended, Engine6309Stores,
    ::testing::Values(
        TStoreCase{"Stw", {0x10, 0xB7, 0x30, 0x00}, [](TRegisters& R) { R.SetW(0x8001); }, {0x80, 0x01},
                   ccNegative | ccCarry, 7},
        TStoreCase{"StwZero", {0x10, 0xB7, 0x30, 0x00}, [](TRegisters& R) { R.SetW(0); }, {0x00, 0x00},
                   ccZero | ccCarry, 7},
        TStoreCase{"Ste", {0x11, 0xB7, 0x30, 0x00}, [](TRegisters& R) { R.E = 0x7F; }, {0x7F}, ccCarry, 6},
        TStoreCase{"Stf", {0x11, 0xF7, 0x30, 0x00}, [](TRegisters& R) { R.F = 0x80; }, {0x80},
                   ccNegative | ccCarry, 6}),
    CaseName<TStoreCase>);

// Both engines run the same DAA on the same A with only C set, and only the expected flags differ
// between them.
TEST_F(Engine6309, DaaSetsOverflowFromA80WithCarryWhereThe6809DoesNot) {
  struct TDaaCase {
    uint8_t A;
    // Full CC expected after DAA on the 6809.
    uint8_t CC6809;
    // Full CC expected after DAA on the 6309. It differs only where A is $80 or above before the
    // correction.
    uint8_t CC6309;
  };
  // A with C set before the correction; the corrected value and C agree on both.
  for (const TDaaCase& Case : {TDaaCase{0x85, ccNegative | ccCarry, ccNegative | ccOverflow | ccCarry},
                               TDaaCase{0x99, ccNegative | ccCarry, ccNegative | ccOverflow | ccCarry},
                               TDaaCase{0x9A, ccZero | ccOverflow | ccCarry, ccZero | ccOverflow | ccCarry},
                               TDaaCase{0x79, ccNegative | ccCarry, ccNegative | ccCarry}}) {
    // SelectCPU is called on every pass, so each engine starts from the same A and CC set just
    // below.
    for (TCPU_Type CPU : {ct6809, ct6309}) {
      SCOPED_TRACE(testing::Message() << "A=" << int{Case.A} << (CPU == ct6309 ? " on the 6309" : " on the 6809"));
      SelectCPU(CPU);
      R.A = Case.A;
      // C is the only flag before DAA, so any V afterwards comes from the instruction itself.
      R.CC = ccCarry;
      RunCode({0x19});
      // Both sides go through FormatConditionCodes, so a failure shows the flags in that form
      // rather than as a bare number.
      EXPECT_EQ(FormatConditionCodes(R.CC), FormatConditionCodes(CPU == ct6309 ? Case.CC6309 : Case.CC6809));
    }
  }
}

TEST_F(Engine6309, ResetOpcodeKeepsTheModeRegister) {
  // The reset vector at $FFFE points to $4000, which becomes the expected PC.
  PokeWord(0xFFFE, 0x4000);
  // Every register gets a distinct non-zero value, so any register that wrongly survives the reset
  // shows up in the comparison.
  R = TRegisters{.PC = 0, .U = 1, .S = 2, .X = 3, .Y = 4, .A = 5, .B = 6, .CC = 0x0F, .DP = 7, .E = 8, .F = 9,
                 .V = 0xBEEF, .MD = 0xC3};
  Machine.EmuQueueKey('q');
  // The reset opcode $3E takes 3 cycles.
  EXPECT_EQ(RunCode({0x3E}), 3u);
  // Starts from a default TRegisters: every register not set below, CC included, must match its
  // default after the reset.
  TRegisters Expected;
  Expected.PC = 0x4000;
  Expected.V = 0xBEEF;
  Expected.MD = 0xC3;
  EXPECT_EQ(R, Expected);
  EXPECT_TRUE(Machine.Queue(ct6309).Empty());
}

TEST_F(Engine6309, EachEngineReadsItsOwnInputQueue) {
  SelectCPU(ct6809);
  // Queued while the 6809 is selected, so the key goes to the 6809's queue only.
  Machine.EmuQueueKey('A');
  SelectCPU(ct6309);
  R.A = 0x11;
  // With nothing in its own queue, $18 leaves A at $11 and sets Z.
  RunCode({0x18});
  EXPECT_EQ(R.A, 0x11) << "the key went to the 6809 engine";
  EXPECT_TRUE(R.CC & ccZero);

  // 'B' is queued on the 6309 and must not reach the 6809.
  Machine.EmuQueueKey('B');
  SelectCPU(ct6809);
  // The 6809 still gets the 'A' queued before 'B', and Z clears because a key arrived.
  RunCode({0x18});
  EXPECT_EQ(R.A, 'A');
  EXPECT_FALSE(R.CC & ccZero);
  SelectCPU(ct6309);
  RunCode({0x18});
  EXPECT_EQ(R.A, 'B');
}

TEST_F(Engine6309, IndexedFormsOfThe6309AreNotDecoded) {
  // E,X F,X and W,X on the 6309 (and the same with Y): the 6809 decoding gives address 0.
  Memory.Value[0x0000] = 0x5A;
  // $87, $8A and $8E with X, and $A7, $AA and $AE with Y. Each resolves to address 0, so LDA reads
  // the $5A placed there.
  for (uint8_t Post : {0x87, 0x8A, 0x8E, 0xA7, 0xAA, 0xAE}) {
    SCOPED_TRACE(testing::Message() << "postbyte " << int{Post});
    // X and Y point at $2000, so a decoder that used them or added an offset would read elsewhere,
    // not $0000.
    R.X = R.Y = 0x2000;
    R.A = 0;
    // 4 cycles and PC ending at Origin + 2 show that no offset bytes are fetched after the
    // postbyte.
    EXPECT_EQ(RunCode({0xA6, Post}), 4u);
    EXPECT_EQ(R.A, 0x5A);
    EXPECT_EQ(R.PC, Origin + 2);
  }
}

struct TUnknownCase {
  std::string Name;
  TBytes Code;
  // The only host message the run must produce.
  std::string Message;
};

class Engine6309Unknown : public Engine6309, public ::testing::WithParamInterface<TUnknownCase> {};

TEST_P(Engine6309Unknown, StopsTheRunAtTheInstruction) {
  const TUnknownCase& Case = GetParam();
  // Code at $2000 lets the message show a known address.
  Poke(0x2000, Case.Code);
  R.PC = 0x2000;
  const TRegisters Before = R;
  Machine.EmuBeginRun();
  // EmuBeginRun must precede EmuExecute. The run must stop with reUnknownOpcode well inside the
  // 1000 budget.
  EXPECT_EQ(Machine.EmuExecute(1000, 0), TRunEnd::reUnknownOpcode);
  // One-byte opcodes print as two hex digits. Prefixed ones print as four digits after a $,
  // followed by " at " and the address in hex.
  EXPECT_EQ(Host.Messages, std::vector<std::string>{Case.Message});
  // All registers, PC included, must equal the snapshot, so PC still points at the undefined
  // opcode.
  EXPECT_EQ(R, Before);
  EXPECT_FALSE(Machine.Running());
}

INSTANTIATE_TEST_SUITE_P(
    Opcodes, Engine6309Unknown,
    ::testing::Values(TUnknownCase{"Divd", {0x11, 0x8D}, "Unknown instruction $118D at 2000"},
                      TUnknownCase{"Op15", {0x15}, "Unknown instruction 15 at 2000"},
                      TUnknownCase{"NoImmediateLdq", {0xCD}, "Unknown instruction CD at 2000"},
                      TUnknownCase{"Tfm", {0x11, 0x38}, "Unknown instruction $1138 at 2000"},
                      TUnknownCase{"Band", {0x11, 0x30}, "Unknown instruction $1130 at 2000"},
                      TUnknownCase{"Bitmd", {0x11, 0x3C}, "Unknown instruction $113C at 2000"},
                      TUnknownCase{"Pshsw", {0x10, 0x38}, "Unknown instruction $1038 at 2000"},
                      TUnknownCase{"Negd", {0x10, 0x40}, "Unknown instruction $1040 at 2000"},
                      TUnknownCase{"SteDirect", {0x11, 0x97}, "Unknown instruction $1197 at 2000"},
                      TUnknownCase{"StwIndexed", {0x10, 0xA7}, "Unknown instruction $10A7 at 2000"},
                      TUnknownCase{"LdqDirect", {0x10, 0xDC}, "Unknown instruction $10DC at 2000"}),
    CaseName<TUnknownCase>);

TEST_F(Engine6309, UndefinedOpcodesAreExactlyTheListedOnes) {
  // Without a prefix, exactly these seven opcodes are reported as undefined.
  EXPECT_EQ(UnknownOpcodes(0), (std::vector<int>{0x15, 0x38, 0x87, 0x8F, 0xC7, 0xCD, 0xCF}));

  const std::vector<int> PageTwoListed{0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C,
                                       0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x3F,
                                       0x83, 0x86, 0x8C, 0x8E, 0x93, 0x96, 0x9C, 0x9E, 0x9F, 0xA3, 0xA6, 0xAC,
                                       0xAE, 0xAF, 0xB3, 0xB6, 0xB7, 0xBC, 0xBE, 0xBF, 0xCE, 0xDE, 0xDF, 0xEE,
                                       0xEF, 0xFE, 0xFF};
  const std::vector<int> PageThreeListed{0x3D, 0x3F, 0x83, 0x86, 0x8C, 0x93, 0x96, 0x9C, 0xA3, 0xA6, 0xAC,
                                         0xB3, 0xB6, 0xB7, 0xBC, 0xC6, 0xD6, 0xE6, 0xF6, 0xF7};
  // For a prefix page, lists every opcode from 0 to 255 that is absent from the page's defined
  // list, except $10 and $11.
  auto Unlisted = [](const std::vector<int>& Listed) {
    std::vector<int> Result;
    for (int Opcode = 0; Opcode < 256; ++Opcode) {
      // $10 and $11 are left out, so UnknownOpcodes for either prefix must not report them.
      if (Opcode == 0x10 || Opcode == 0x11) continue;
      if (std::find(Listed.begin(), Listed.end(), Opcode) == Listed.end()) Result.push_back(Opcode);
    }
    return Result;
  };
  // Pages $10 and $11 must report exactly the complement of their listed opcodes, with nothing
  // added or missing.
  EXPECT_EQ(UnknownOpcodes(0x10), Unlisted(PageTwoListed));
  EXPECT_EQ(UnknownOpcodes(0x11), Unlisted(PageThreeListed));
}

}  // namespace
}  // namespace quor::test
