// Every 6809 and 6309 mnemonic in each of its addressing modes, checked byte for byte against
// opcode tables kept here, apart from the encoder's own tables, so a slip in either shows up.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "assembly_fixture.h"
#include "isa/cpu_type.h"

namespace quor {
namespace {

using TBytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;

// Must match the "ORG $1000" written by AssembleAt, since every check reads memory from this
// address.
constexpr uint32_t Origin = 0x1000;
// Prefixed opcodes are $10xx or $11xx, so this value cannot clash with a real one; a row with None
// is checked as a refusal and never planted.
constexpr uint16_t None = 0xFFFF;  // the mnemonic lacks this addressing mode

// Bytes as "86 12", for failure messages.
std::string Hex(const TBytes& Bytes) {
  // High nibble, then low nibble, with a space between bytes: {0x10, 0x8E} gives "10 8E".
  static const char Digits[] = "0123456789ABCDEF";
  std::string Text;
  for (uint8_t Byte : Bytes) {
    if (!Text.empty()) Text += ' ';
    Text += Digits[Byte >> 4];
    Text += Digits[Byte & 0xF];
  }
  return Text;
}

// Any value other than ct6309 is named 6809.
const char* CPUName(TCPU_Type CPU) { return CPU == ct6309 ? "6309" : "6809"; }

// A prefixed opcode is planted as its page byte ($10 or $11) followed by the opcode byte.
TBytes OpcodeBytes(uint16_t Opcode) {
  // For example 0x108E gives {0x10, 0x8E}; 0x00CD is not above 0xFF, so it gives the single byte
  // CD.
  if (Opcode > 0xFF) return {static_cast<uint8_t>(Opcode >> 8), static_cast<uint8_t>(Opcode & 0xFF)};
  return {static_cast<uint8_t>(Opcode)};
}

// Head is taken by value, so the caller's vector is left untouched and the copy is extended and
// returned.
TBytes Join(TBytes Head, const TBytes& Tail) {
  Head.insert(Head.end(), Tail.begin(), Tail.end());
  return Head;
}

// One statement, the processor it is assembled for and the bytes it must plant.
struct TCase {
  TCPU_Type CPU;
  std::string Statement;
  // The exact bytes that must appear from Origin on, with nothing after them.
  TBytes Bytes;
};

// One statement that must be refused with a message; bKeepsPC when it must plant nothing.
struct TRefusal {
  TCPU_Type CPU;
  std::string Statement;
  std::string Message;
  // When false, the location counter is not checked, only the failure and its message.
  bool bKeepsPC;
};

class EncoderTableTest : public test::AssemblyFixture {
 protected:
  void SelectCPU(TCPU_Type CPU) {
    // The processor is selected on the workspace before assembling, so each case sets it again.
    Workspace->SelectProcessor(CPU);
  }

  // Assembles the statement at $1000 between the given lines; the label "after" marks where
  // the location counter ends up, so a wrong length shows even when the stray byte is 0.
  bool AssembleAt(const TCase& Case, const std::string& Prologue, const std::string& Epilogue) {
    SelectCPU(Case.CPU);
    // Clears earlier cases' bytes so the zero check after the instruction means something.
    Workspace->Memory.Reset();
    return Assemble(Prologue + " ORG $1000\n " + Case.Statement + "\nafter:\n" + Epilogue);
  }

  void ExpectPlants(const TCase& Case, const std::string& Prologue = "", const std::string& Epilogue = "") {
    const std::string Context = std::string(CPUName(Case.CPU)) + " `" + Case.Statement + "`";
    EXPECT_TRUE(AssembleAt(Case, Prologue, Epilogue)) << Context;
    EXPECT_EQ(Messages(), Lines{}) << Context;
    const std::vector<uint8_t>& Value = Workspace->Memory.Value;
    // Copies exactly Bytes.size() bytes from Origin, so extra planted bytes are caught by the next
    // two checks instead.
    const TBytes Planted(Value.begin() + Origin, Value.begin() + Origin + Case.Bytes.size());
    EXPECT_EQ(Planted, Case.Bytes) << Context << ": planted " << Hex(Planted) << ", expected " << Hex(Case.Bytes);
    // Memory was reset, so a non-zero byte here means the encoding ran past its expected length.
    EXPECT_EQ(Value[Origin + Case.Bytes.size()], 0) << Context << ": a byte planted after the instruction";
    // Catches a wrong length even when the stray byte is zero: "LDX #$1234" is 3 bytes, so after
    // must be $1003.
    EXPECT_EQ(Int("after"), static_cast<int32_t>(Origin + Case.Bytes.size())) << Context;
  }

  void ExpectRefused(const TRefusal& Case) {
    const std::string Context = std::string(CPUName(Case.CPU)) + " `" + Case.Statement + "`";
    EXPECT_FALSE(AssembleAt({Case.CPU, Case.Statement, {}}, "", "")) << Context;
    // Exactly one message is allowed, including no extra warning.
    EXPECT_EQ(Messages(), Lines{"\"main.asm\":    2  : " + Case.Message}) << Context;
    if (Case.bKeepsPC) {
      // Nothing may have been planted: "after" must still sit at the origin.
      EXPECT_EQ(Int("after"), static_cast<int32_t>(Origin)) << Context;
    }
  }
};

// ---------------------------------------------------------------------------------------
// Four-mode instructions: immediate, direct, extended and indexed opcodes.

struct TModeRow {
  const char* Mnemonic;
  // Rows marked true are skipped when the 6809 is selected but run for the 6309.
  bool b6309;
  uint16_t Imm;
  // Chooses the immediate operand's text and bytes; 0 only appears where Imm is None.
  int Width;  // bits of the immediate operand
  uint16_t Dir;
  uint16_t Ext;
  uint16_t Idx;
};

// Aliases such as LDAA, XORA and LSL repeat the opcodes of LDA, EORA and ASL, so both spellings
// are checked.
const TModeRow ModeRows[] = {
    {"LDA", false, 0x86, 8, 0x96, 0xB6, 0xA6},
    {"LDB", false, 0xC6, 8, 0xD6, 0xF6, 0xE6},
    {"LDAA", false, 0x86, 8, 0x96, 0xB6, 0xA6},
    {"LDAB", false, 0xC6, 8, 0xD6, 0xF6, 0xE6},
    {"LDD", false, 0xCC, 16, 0xDC, 0xFC, 0xEC},
    {"LDX", false, 0x8E, 16, 0x9E, 0xBE, 0xAE},
    {"LDU", false, 0xCE, 16, 0xDE, 0xFE, 0xEE},
    {"LDY", false, 0x108E, 16, 0x109E, 0x10BE, 0x10AE},
    {"LDS", false, 0x10CE, 16, 0x10DE, 0x10FE, 0x10EE},
    {"STA", false, None, 0, 0x97, 0xB7, 0xA7},
    {"STB", false, None, 0, 0xD7, 0xF7, 0xE7},
    {"STAA", false, None, 0, 0x97, 0xB7, 0xA7},
    {"STAB", false, None, 0, 0xD7, 0xF7, 0xE7},
    {"STD", false, None, 0, 0xDD, 0xFD, 0xED},
    {"STX", false, None, 0, 0x9F, 0xBF, 0xAF},
    {"STU", false, None, 0, 0xDF, 0xFF, 0xEF},
    {"STY", false, None, 0, 0x109F, 0x10BF, 0x10AF},
    {"STS", false, None, 0, 0x10DF, 0x10FF, 0x10EF},
    {"ADDA", false, 0x8B, 8, 0x9B, 0xBB, 0xAB},
    {"ADDB", false, 0xCB, 8, 0xDB, 0xFB, 0xEB},
    {"ADCA", false, 0x89, 8, 0x99, 0xB9, 0xA9},
    {"ADCB", false, 0xC9, 8, 0xD9, 0xF9, 0xE9},
    {"SUBA", false, 0x80, 8, 0x90, 0xB0, 0xA0},
    {"SUBB", false, 0xC0, 8, 0xD0, 0xF0, 0xE0},
    {"SBCA", false, 0x82, 8, 0x92, 0xB2, 0xA2},
    {"SBCB", false, 0xC2, 8, 0xD2, 0xF2, 0xE2},
    {"ANDA", false, 0x84, 8, 0x94, 0xB4, 0xA4},
    {"ANDB", false, 0xC4, 8, 0xD4, 0xF4, 0xE4},
    {"ORA", false, 0x8A, 8, 0x9A, 0xBA, 0xAA},
    {"ORB", false, 0xCA, 8, 0xDA, 0xFA, 0xEA},
    {"EORA", false, 0x88, 8, 0x98, 0xB8, 0xA8},
    {"EORB", false, 0xC8, 8, 0xD8, 0xF8, 0xE8},
    {"XORA", false, 0x88, 8, 0x98, 0xB8, 0xA8},
    {"XORB", false, 0xC8, 8, 0xD8, 0xF8, 0xE8},
    {"BITA", false, 0x85, 8, 0x95, 0xB5, 0xA5},
    {"BITB", false, 0xC5, 8, 0xD5, 0xF5, 0xE5},
    {"CMPA", false, 0x81, 8, 0x91, 0xB1, 0xA1},
    {"CMPB", false, 0xC1, 8, 0xD1, 0xF1, 0xE1},
    {"ADDD", false, 0xC3, 16, 0xD3, 0xF3, 0xE3},
    {"SUBD", false, 0x83, 16, 0x93, 0xB3, 0xA3},
    {"CMPX", false, 0x8C, 16, 0x9C, 0xBC, 0xAC},
    {"CMPD", false, 0x1083, 16, 0x1093, 0x10B3, 0x10A3},
    {"CMPY", false, 0x108C, 16, 0x109C, 0x10BC, 0x10AC},
    {"CMPU", false, 0x1183, 16, 0x1193, 0x11B3, 0x11A3},
    {"CMPS", false, 0x118C, 16, 0x119C, 0x11BC, 0x11AC},
    {"NEG", false, None, 0, 0x00, 0x70, 0x60},
    {"COM", false, None, 0, 0x03, 0x73, 0x63},
    {"LSR", false, None, 0, 0x04, 0x74, 0x64},
    {"ROR", false, None, 0, 0x06, 0x76, 0x66},
    {"ASR", false, None, 0, 0x07, 0x77, 0x67},
    {"ASL", false, None, 0, 0x08, 0x78, 0x68},
    {"LSL", false, None, 0, 0x08, 0x78, 0x68},
    {"ROL", false, None, 0, 0x09, 0x79, 0x69},
    {"DEC", false, None, 0, 0x0A, 0x7A, 0x6A},
    {"INC", false, None, 0, 0x0C, 0x7C, 0x6C},
    {"TST", false, None, 0, 0x0D, 0x7D, 0x6D},
    {"CLR", false, None, 0, 0x0F, 0x7F, 0x6F},
    {"JMP", false, None, 0, 0x0E, 0x7E, 0x6E},
    {"JSR", false, None, 0, 0x9D, 0xBD, 0xAD},
    {"LEAX", false, None, 0, None, None, 0x30},
    {"LEAY", false, None, 0, None, None, 0x31},
    {"LEAS", false, None, 0, None, None, 0x32},
    {"LEAU", false, None, 0, None, None, 0x33},
    {"ANDCC", false, 0x1C, 8, None, None, None},
    {"ORCC", false, 0x1A, 8, None, None, None},
    {"CWAI", false, 0x3C, 8, None, None, None},
    {"LDE", true, 0x1186, 8, 0x1196, 0x11B6, 0x11A6},
    {"LDF", true, 0x11C6, 8, 0x11D6, 0x11F6, 0x11E6},
    {"CMPE", true, 0x1181, 8, 0x1191, 0x11B1, 0x11A1},
    {"CMPF", true, 0x11C1, 8, 0x11D1, 0x11F1, 0x11E1},
    {"ADDE", true, 0x118B, 8, 0x119B, 0x11BB, 0x11AB},
    {"ADDF", true, 0x11CB, 8, 0x11DB, 0x11FB, 0x11EB},
    {"SUBE", true, 0x1180, 8, 0x1190, 0x11B0, 0x11A0},
    {"SUBF", true, 0x11C0, 8, 0x11D0, 0x11F0, 0x11E0},
    {"STE", true, None, 0, 0x1197, 0x11B7, 0x11A7},
    {"STF", true, None, 0, 0x11D7, 0x11F7, 0x11E7},
    {"DIVD", true, 0x118D, 8, 0x119D, 0x11BD, 0x11AD},
    {"LDW", true, 0x1086, 16, 0x1096, 0x10B6, 0x10A6},
    {"ADDW", true, 0x108B, 16, 0x109B, 0x10BB, 0x10AB},
    {"SUBW", true, 0x1080, 16, 0x1090, 0x10B0, 0x10A0},
    {"CMPW", true, 0x1081, 16, 0x1091, 0x10B1, 0x10A1},
    {"ADCD", true, 0x1089, 16, 0x1099, 0x10B9, 0x10A9},
    {"SBCD", true, 0x1082, 16, 0x1092, 0x10B2, 0x10A2},
    {"ANDD", true, 0x1084, 16, 0x1094, 0x10B4, 0x10A4},
    {"ORD", true, 0x108A, 16, 0x109A, 0x10BA, 0x10AA},
    {"EORD", true, 0x1088, 16, 0x1098, 0x10B8, 0x10A8},
    {"XORD", true, 0x1088, 16, 0x1098, 0x10B8, 0x10A8},
    {"BITD", true, 0x1085, 16, 0x1095, 0x10B5, 0x10A5},
    {"MULD", true, 0x118F, 16, 0x119F, 0x11BF, 0x11AF},
    {"DIVQ", true, 0x118E, 16, 0x119E, 0x11BE, 0x11AE},
    {"STW", true, None, 0, 0x1097, 0x10B7, 0x10A7},
    {"LDQ", true, 0x00CD, 32, 0x10DC, 0x10FC, 0x10EC},
    {"STQ", true, None, 0, 0x10DD, 0x10FD, 0x10ED},
    {"BITMD", true, 0x113C, 8, None, None, None},
    {"LDMD", true, 0x113D, 8, None, None, None},
};

struct TOperandForm {
  std::string Text;
  TBytes Bytes;
};

// Widths other than 32 and 16, including 0, fall through to the one-byte form; for Width 0 rows
// the form is only used as text for a refused statement.
TOperandForm ImmediateForm(int Width) {
  if (Width == 32) return {"#$12345678", {0x12, 0x34, 0x56, 0x78}};
  if (Width == 16) return {"#$1234", {0x12, 0x34}};
  return {"#$12", {0x12}};
}

TEST_F(EncoderTableTest, FourModeInstructionsPlantTheOpcodeOfEachMode) {
  // The "<" operand must plant one address byte and the ">" operand two, for the direct and
  // extended opcodes.
  const TOperandForm Direct{"<$34", {0x34}};
  const TOperandForm Extended{">$1234", {0x12, 0x34}};
  // A bare ",X" must plant the single postbyte $84.
  const TOperandForm Indexed{",X", {0x84}};
  // The 6809 instructions must assemble the same with the 6309 selected.
  for (TCPU_Type CPU : {ct6809, ct6309}) {
    for (const TModeRow& Row : ModeRows) {
      // 6809 rows also run with the 6309 selected, checking that its selection keeps the older
      // encodings.
      if (Row.b6309 && CPU == ct6809) continue;
      const std::pair<uint16_t, TOperandForm> Modes[] = {
          {Row.Imm, ImmediateForm(Row.Width)}, {Row.Dir, Direct}, {Row.Ext, Extended}, {Row.Idx, Indexed}};
      for (const auto& [Opcode, Form] : Modes) {
        const std::string Statement = std::string(Row.Mnemonic) + " " + Form.Text;
        if (Opcode == None) {
          // A missing mode must fail with "Illegal addressing mode" and leave the location counter
          // at the origin.
          ExpectRefused({CPU, Statement, "Illegal addressing mode", true});
        } else {
          // For example LDY immediate gives 10 8E 12 34; LDQ immediate, stored as 0x00CD, gives CD
          // 12 34 56 78.
          ExpectPlants({CPU, Statement, Join(OpcodeBytes(Opcode), Form.Bytes)});
        }
      }
    }
  }
}

// ---------------------------------------------------------------------------------------
// Inherent instructions.

struct TInherentRow {
  const char* Mnemonic;
  bool b6309;
  // The full byte sequence, prefix included, since these take no operand.
  TBytes Bytes;
};

// Each 6809 row is checked under both processors and each 6309 row only under the 6309.
const TInherentRow InherentRows[] = {
    {"NOP", false, {0x12}},
    {"SYNC", false, {0x13}},
    {"DAA", false, {0x19}},
    {"SEX", false, {0x1D}},
    {"ABX", false, {0x3A}},
    {"MUL", false, {0x3D}},
    {"SWI", false, {0x3F}},
    {"RTS", false, {0x39}},
    {"RTI", false, {0x3B}},
    {"NEGA", false, {0x40}},
    {"COMA", false, {0x43}},
    {"LSRA", false, {0x44}},
    {"RORA", false, {0x46}},
    {"ASRA", false, {0x47}},
    {"ASLA", false, {0x48}},
    {"LSLA", false, {0x48}},
    {"ROLA", false, {0x49}},
    {"DECA", false, {0x4A}},
    {"INCA", false, {0x4C}},
    {"TSTA", false, {0x4D}},
    {"CLRA", false, {0x4F}},
    {"NEGB", false, {0x50}},
    {"COMB", false, {0x53}},
    {"LSRB", false, {0x54}},
    {"RORB", false, {0x56}},
    {"ASRB", false, {0x57}},
    {"ASLB", false, {0x58}},
    {"LSLB", false, {0x58}},
    {"ROLB", false, {0x59}},
    {"DECB", false, {0x5A}},
    {"INCB", false, {0x5C}},
    {"TSTB", false, {0x5D}},
    {"CLRB", false, {0x5F}},
    {"SWI2", false, {0x10, 0x3F}},
    {"SWI3", false, {0x11, 0x3F}},
    // Console input and output: opcodes no 6809 instruction uses.
    {"QUORCHARIN", false, {0x18}},
    {"QUORCHAROUT", false, {0x1B}},
    {"SEXW", true, {0x14}},
    {"NEGD", true, {0x10, 0x40}},
    {"DECD", true, {0x10, 0x4A}},
    {"INCD", true, {0x10, 0x4C}},
    {"TSTD", true, {0x10, 0x4D}},
    {"COMW", true, {0x10, 0x53}},
    {"LSRW", true, {0x10, 0x54}},
    {"RORW", true, {0x10, 0x56}},
    {"ROLW", true, {0x10, 0x59}},
    {"DECW", true, {0x10, 0x5A}},
    {"INCW", true, {0x10, 0x5C}},
    {"TSTW", true, {0x10, 0x5D}},
    {"CLRW", true, {0x10, 0x5F}},
    {"COME", true, {0x11, 0x43}},
    {"DECE", true, {0x11, 0x4A}},
    {"INCE", true, {0x11, 0x4C}},
    {"TSTE", true, {0x11, 0x4D}},
    {"CLRE", true, {0x11, 0x4F}},
    {"COMF", true, {0x11, 0x53}},
    {"DECF", true, {0x11, 0x5A}},
    {"INCF", true, {0x11, 0x5C}},
    {"TSTF", true, {0x11, 0x5D}},
    {"CLRF", true, {0x11, 0x5F}},
    {"PSHSW", true, {0x10, 0x38}},
    {"PULSW", true, {0x10, 0x39}},
    {"PSHUW", true, {0x10, 0x3A}},
    {"PULUW", true, {0x10, 0x3B}},
};

TEST_F(EncoderTableTest, InherentInstructionsPlantTheirOpcode) {
  for (TCPU_Type CPU : {ct6809, ct6309}) {
    for (const TInherentRow& Row : InherentRows) {
      if (Row.b6309 && CPU == ct6809) continue;
      // The mnemonic alone is the whole statement.
      ExpectPlants({CPU, Row.Mnemonic, Row.Bytes});
    }
  }
}

// ---------------------------------------------------------------------------------------
// 6800-style convenience instructions: fixed sequences, some of which use the 6309's own
// D-register instructions when it is selected.

struct TFixedRow {
  const char* Mnemonic;
  TBytes On6809;
  // Used only with the 6309 selected; equal to On6809 except for the D-register shifts, rotates,
  // CLRD and COMD at the end of the table.
  TBytes On6309;
};

const TFixedRow FixedRows[] = {
    {"CLC", {0x1C, 0xFE}, {0x1C, 0xFE}},
    {"CLV", {0x1C, 0xFD}, {0x1C, 0xFD}},
    {"CLI", {0x1C, 0xEF}, {0x1C, 0xEF}},
    {"CLF", {0x1C, 0xBF}, {0x1C, 0xBF}},
    {"CLIF", {0x1C, 0xAF}, {0x1C, 0xAF}},
    {"SEC", {0x1A, 0x01}, {0x1A, 0x01}},
    {"SEV", {0x1A, 0x02}, {0x1A, 0x02}},
    {"SEI", {0x1A, 0x10}, {0x1A, 0x10}},
    {"SEF", {0x1A, 0x40}, {0x1A, 0x40}},
    {"SEIF", {0x1A, 0x50}, {0x1A, 0x50}},
    {"DEX", {0x30, 0x1F}, {0x30, 0x1F}},
    {"DEY", {0x31, 0x3F}, {0x31, 0x3F}},
    {"DEU", {0x33, 0x5F}, {0x33, 0x5F}},
    {"DES", {0x32, 0x7F}, {0x32, 0x7F}},
    {"INX", {0x30, 0x01}, {0x30, 0x01}},
    {"INY", {0x31, 0x21}, {0x31, 0x21}},
    {"INU", {0x33, 0x41}, {0x33, 0x41}},
    {"INS", {0x32, 0x61}, {0x32, 0x61}},
    {"PSHA", {0x34, 0x02}, {0x34, 0x02}},
    {"PSHB", {0x34, 0x04}, {0x34, 0x04}},
    {"PSHCC", {0x34, 0x01}, {0x34, 0x01}},
    {"PSHD", {0x34, 0x06}, {0x34, 0x06}},
    {"PSHDP", {0x34, 0x08}, {0x34, 0x08}},
    {"PSHPC", {0x34, 0x80}, {0x34, 0x80}},
    {"PSHX", {0x34, 0x10}, {0x34, 0x10}},
    {"PSHY", {0x34, 0x20}, {0x34, 0x20}},
    {"PULA", {0x35, 0x02}, {0x35, 0x02}},
    {"PULB", {0x35, 0x04}, {0x35, 0x04}},
    {"PULCC", {0x35, 0x01}, {0x35, 0x01}},
    {"PULD", {0x35, 0x06}, {0x35, 0x06}},
    {"PULDP", {0x35, 0x08}, {0x35, 0x08}},
    {"PULPC", {0x35, 0x80}, {0x35, 0x80}},
    {"PULX", {0x35, 0x10}, {0x35, 0x10}},
    {"PULY", {0x35, 0x20}, {0x35, 0x20}},
    {"TAP", {0x1F, 0x8A}, {0x1F, 0x8A}},
    {"TPA", {0x1F, 0xA8}, {0x1F, 0xA8}},
    {"TSX", {0x1F, 0x41}, {0x1F, 0x41}},
    {"TXS", {0x1F, 0x14}, {0x1F, 0x14}},
    {"WAI", {0x3C, 0xFF}, {0x3C, 0xFF}},
    {"ABA", {0x34, 0x04, 0xAB, 0xE0}, {0x34, 0x04, 0xAB, 0xE0}},
    {"SBA", {0x34, 0x04, 0xA0, 0xE0}, {0x34, 0x04, 0xA0, 0xE0}},
    {"CBA", {0x34, 0x04, 0xA1, 0xE0}, {0x34, 0x04, 0xA1, 0xE0}},
    {"TAB", {0x1F, 0x89, 0x4D}, {0x1F, 0x89, 0x4D}},
    {"TBA", {0x1F, 0x98, 0x4D}, {0x1F, 0x98, 0x4D}},
    {"ASLD", {0x58, 0x49}, {0x10, 0x48}},
    {"LSLD", {0x58, 0x49}, {0x10, 0x48}},
    {"ASRD", {0x47, 0x56}, {0x10, 0x47}},
    {"LSRD", {0x44, 0x56}, {0x10, 0x44}},
    {"ROLD", {0x59, 0x49}, {0x10, 0x49}},
    {"RORD", {0x46, 0x56}, {0x10, 0x46}},
    {"CLRD", {0x4F, 0x5F}, {0x10, 0x4F}},
    {"COMD", {0x43, 0x53}, {0x10, 0x43}},
};

TEST_F(EncoderTableTest, ConvenienceInstructionsPlantTheirSequenceForEachProcessor) {
  for (TCPU_Type CPU : {ct6809, ct6309}) {
    // The expected sequence is chosen by the selected processor, and every row runs on both.
    for (const TFixedRow& Row : FixedRows) ExpectPlants({CPU, Row.Mnemonic, CPU == ct6309 ? Row.On6309 : Row.On6809});
  }
}

// ---------------------------------------------------------------------------------------
// Branches. "back" sits at $0FF0 (placed before the code), "ahead" at $1010, "far" 200
// bytes past the statement and "farback" 200 bytes before it; the last two are out of reach
// of a short branch.

const std::string BranchPrologue = " ORG $0FF0\nback:\n";
// Placed after the "after:" label, so all three targets are forward references settled in a later
// pass; far is $1000 + 200 and farback $1000 − 200.
const std::string BranchEpilogue = "ahead EQU $1010\nfar EQU $10C8\nfarback EQU $0F38\n";

struct TBranchRow {
  const char* Short;
  const char* Long;
  // The short form's opcode; the long form plants the same byte after a $10 prefix.
  uint8_t Opcode;
};

// BHS and BLO share the opcodes of BCC and BCS, so both spellings are checked.
const TBranchRow ConditionRows[] = {
    {"BRN", "LBRN", 0x21}, {"BHI", "LBHI", 0x22}, {"BLS", "LBLS", 0x23}, {"BCC", "LBCC", 0x24},
    {"BHS", "LBHS", 0x24}, {"BCS", "LBCS", 0x25}, {"BLO", "LBLO", 0x25}, {"BNE", "LBNE", 0x26},
    {"BEQ", "LBEQ", 0x27}, {"BVC", "LBVC", 0x28}, {"BVS", "LBVS", 0x29}, {"BPL", "LBPL", 0x2A},
    {"BMI", "LBMI", 0x2B}, {"BGE", "LBGE", 0x2C}, {"BLT", "LBLT", 0x2D}, {"BGT", "LBGT", 0x2E},
    {"BLE", "LBLE", 0x2F},
};

TEST_F(EncoderTableTest, ConditionalBranchesPlantTheirOffsets) {
  for (const TBranchRow& Row : ConditionRows) {
    const std::string Short = Row.Short;
    const std::string Long = Row.Long;
    // Offsets count from the end of the instruction: $1002 for short, $1004 for long forms.
    const TCase Cases[] = {
        {ct6809, Short + " ahead", {Row.Opcode, 0x0E}},
        {ct6809, Short + " back", {Row.Opcode, 0xEE}},
        {ct6809, Long + " ahead", {0x10, Row.Opcode, 0x00, 0x0C}},
        {ct6809, Long + " back", {0x10, Row.Opcode, 0xFF, 0xEC}},
    };
    for (const TCase& Case : Cases) ExpectPlants(Case, BranchPrologue, BranchEpilogue);
  }
}

TEST_F(EncoderTableTest, AlwaysBranchesAndSubroutineCallsPlantTheirOffsets) {
  // LBRA and LBSR take no prefix, so they are 3 bytes and count from $1003: ahead $1010 − $1003 =
  // $0D, back $0FF0 − $1003 = −$13 = $FFED.
  const TCase Cases[] = {
      {ct6809, "BRA ahead", {0x20, 0x0E}},
      {ct6809, "BRA back", {0x20, 0xEE}},
      {ct6809, "LBRA ahead", {0x16, 0x00, 0x0D}},
      {ct6809, "LBRA back", {0x16, 0xFF, 0xED}},
      {ct6809, "BSR ahead", {0x8D, 0x0E}},
      {ct6809, "BSR back", {0x8D, 0xEE}},
      {ct6809, "LBSR ahead", {0x17, 0x00, 0x0D}},
      {ct6809, "LBSR back", {0x17, 0xFF, 0xED}},
      {ct6309, "LBRA ahead", {0x16, 0x00, 0x0D}},
      {ct6309, "BSR back", {0x8D, 0xEE}},
  };
  for (const TCase& Case : Cases) ExpectPlants(Case, BranchPrologue, BranchEpilogue);
}

TEST_F(EncoderTableTest, ShortBranchesOutOfReachBecomeLong) {
  // BNE far becomes 4 bytes: $10C8 − $1004 = $C4. BEQ farback: $0F38 − $1004 = −$CC = $FF34. BRA
  // and BSR become the 3-byte forms: $10C8 − $1003 = $C5. "after" also checks the grown length.
  const TCase Cases[] = {
      {ct6809, "BNE far", {0x10, 0x26, 0x00, 0xC4}},
      {ct6809, "BEQ farback", {0x10, 0x27, 0xFF, 0x34}},
      {ct6809, "BRA far", {0x16, 0x00, 0xC5}},
      {ct6809, "BSR far", {0x17, 0x00, 0xC5}},
  };
  for (const TCase& Case : Cases) ExpectPlants(Case, BranchPrologue, BranchEpilogue);
}

// ---------------------------------------------------------------------------------------
// Register pairs: TFR, EXG and the 6309 register arithmetic.

TEST_F(EncoderTableTest, RegisterPairsPlantTheirNibbles) {
  // The postbyte holds the first register in its high nibble and the second in its low nibble: TFR
  // D,X gives $01 and TFR A,B gives $89. CCR, DPR and SP are accepted as spellings of CC, DP and
  // S.
  const TCase Cases[] = {
      {ct6809, "TFR D,X", {0x1F, 0x01}},
      {ct6809, "TFR X,Y", {0x1F, 0x12}},
      {ct6809, "TFR Y,U", {0x1F, 0x23}},
      {ct6809, "TFR U,S", {0x1F, 0x34}},
      {ct6809, "TFR S,PC", {0x1F, 0x45}},
      {ct6809, "TFR PC,D", {0x1F, 0x50}},
      {ct6809, "TFR A,B", {0x1F, 0x89}},
      {ct6809, "TFR B,CC", {0x1F, 0x9A}},
      {ct6809, "TFR CCR,DP", {0x1F, 0xAB}},
      {ct6809, "TFR DPR,A", {0x1F, 0xB8}},
      {ct6809, "EXG A,B", {0x1E, 0x89}},
      {ct6809, "EXG X,U", {0x1E, 0x13}},
      {ct6809, "EXG D,Y", {0x1E, 0x02}},
      {ct6809, "EXG CC,DP", {0x1E, 0xAB}},
      {ct6809, "EXG SP,Y", {0x1E, 0x42}},
      {ct6809, "EXG PC,X", {0x1E, 0x51}},
      // The 6309 adds E, F, V, W and the zero register and does not check widths.
      {ct6309, "TFR X,D", {0x1F, 0x10}},
      {ct6309, "TFR A,X", {0x1F, 0x81}},
      {ct6309, "TFR 0,D", {0x1F, 0xC0}},
      {ct6309, "TFR W,Y", {0x1F, 0x62}},
      {ct6309, "TFR V,W", {0x1F, 0x76}},
      {ct6309, "TFR E,F", {0x1F, 0xEF}},
      {ct6309, "EXG F,A", {0x1E, 0xF8}},
      {ct6309, "EXG D,W", {0x1E, 0x06}},
      {ct6309, "ADDR A,B", {0x10, 0x30, 0x89}},
      {ct6309, "ADCR D,X", {0x10, 0x31, 0x01}},
      {ct6309, "SUBR X,Y", {0x10, 0x32, 0x12}},
      {ct6309, "SBCR W,D", {0x10, 0x33, 0x60}},
      {ct6309, "ANDR E,F", {0x10, 0x34, 0xEF}},
      {ct6309, "ORR CC,DP", {0x10, 0x35, 0xAB}},
      {ct6309, "EORR U,S", {0x10, 0x36, 0x34}},
      {ct6309, "XORR A,E", {0x10, 0x36, 0x8E}},
      {ct6309, "CMPR V,W", {0x10, 0x37, 0x76}},
      {ct6309, "ADDR 0,D", {0x10, 0x30, 0xC0}},
      {ct6309, "SUBR A,X", {0x10, 0x32, 0x81}},
  };
  for (const TCase& Case : Cases) ExpectPlants(Case);
}

TEST_F(EncoderTableTest, RegisterPairsRefuseWhatTheProcessorLacks) {
  // On the 6809 mixing an 8-bit and a 16-bit register is refused and plants nothing; the zero
  // register exists only on the 6309, so there it is a Syntax Error, as is a number in place of a
  // register.
  const TRefusal Cases[] = {
      {ct6809, "TFR A,X", "Mixing 8 and 16 bit values not allowed", true},
      {ct6809, "TFR X,B", "Mixing 8 and 16 bit values not allowed", true},
      {ct6809, "EXG D,CC", "Mixing 8 and 16 bit values not allowed", true},
      {ct6809, "TFR 0,D", "Syntax Error", false},
      {ct6309, "TFR A,$12", "Syntax Error", false},
  };
  for (const TRefusal& Case : Cases) ExpectRefused(Case);
}

// ---------------------------------------------------------------------------------------
// Stack instructions.

TEST_F(EncoderTableTest, StackInstructionsPlantTheRegisterMask) {
  // From these cases: CC $01, A $02, B $04, DP $08, X $10, Y $20, the other stack pointer $40, PC
  // $80; D sets both A and B, giving $06. A "#" operand gives the mask directly, and the order of
  // registers does not matter.
  const TCase Cases[] = {
      {ct6809, "PSHS A", {0x34, 0x02}},
      {ct6809, "PSHS B,A", {0x34, 0x06}},
      {ct6809, "PSHS D", {0x34, 0x06}},
      {ct6809, "PSHS CC", {0x34, 0x01}},
      {ct6809, "PSHS DP", {0x34, 0x08}},
      {ct6809, "PSHS X,Y", {0x34, 0x30}},
      {ct6809, "PSHS U,PC", {0x34, 0xC0}},
      {ct6809, "PSHS US", {0x34, 0x40}},
      {ct6809, "PSHS CC,A,B,DP,X,Y,U,PC", {0x34, 0xFF}},
      {ct6809, "PSHS #$3F", {0x34, 0x3F}},
      {ct6809, "PULS PC,U,Y,X,DP,B,A,CC", {0x35, 0xFF}},
      {ct6809, "PULS CCR,DPR", {0x35, 0x09}},
      {ct6809, "PULS D,X", {0x35, 0x16}},
      {ct6809, "PSHU S,X", {0x36, 0x50}},
      {ct6809, "PSHU A,B,CC,DP,X,Y,S,PC", {0x36, 0xFF}},
      {ct6809, "PSHU #$81", {0x36, 0x81}},
      {ct6809, "PULU D,Y,PC", {0x37, 0xA6}},
      {ct6809, "PULU SP", {0x37, 0x40}},
      {ct6809, "PULU A,B,CC,DP,X,Y,S,PC", {0x37, 0xFF}},
      {ct6309, "PSHS A,X", {0x34, 0x12}},
      {ct6309, "PULU Y,S", {0x37, 0x60}},
  };
  for (const TCase& Case : Cases) ExpectPlants(Case);
}

TEST_F(EncoderTableTest, StackInstructionsRefuseTheirOwnStack) {
  // Each stack refuses its own pointer, under either spelling or in a list, and the location
  // counter is not checked.
  for (const char* Statement : {"PSHS S", "PULS S", "PSHS SP", "PSHU U", "PULU U", "PULU US", "PSHS A,S"}) {
    ExpectRefused({ct6809, Statement, "Register not allowed", false});
  }
}

TEST_F(EncoderTableTest, StackInstructionsWarnAboutADuplicatedRegister) {
  for (const char* Statement : {"PSHS A,B,A", "PSHS A,D"}) {
    // Built by hand because the expected result is success with a warning, which ExpectPlants
    // would reject since it expects no messages.
    SelectCPU(ct6809);
    Workspace->Memory.Reset();
    EXPECT_TRUE(Assemble(std::string(" ORG $1000\n ") + Statement)) << Statement;
    EXPECT_EQ(Messages(), Lines{"\"main.asm\":    2  : Warning! Duplicated Register"}) << Statement;
    const std::vector<uint8_t>& Value = Workspace->Memory.Value;
    // A duplicate register leaves the mask at $06, as without it, and the zero third byte shows
    // only two bytes were planted.
    EXPECT_EQ(TBytes(Value.begin() + Origin, Value.begin() + Origin + 3), (TBytes{0x34, 0x06, 0x00})) << Statement;
  }
}

// ---------------------------------------------------------------------------------------
// 6309 memory-immediate instructions: opcode, immediate byte, then the memory operand.

struct TMemImmRow {
  const char* Mnemonic;
  uint8_t Dir;
  uint8_t Ext;
  // One-byte opcodes with no page prefix, unlike the other 6309 additions in these tables.
  uint8_t Idx;
};

// XIM is checked as another spelling of EIM, with the same opcodes.
const TMemImmRow MemImmRows[] = {
    {"OIM", 0x01, 0x71, 0x61}, {"AIM", 0x02, 0x72, 0x62}, {"EIM", 0x05, 0x75, 0x65},
    {"XIM", 0x05, 0x75, 0x65}, {"TIM", 0x0B, 0x7B, 0x6B},
};

TEST_F(EncoderTableTest, MemoryImmediateInstructionsPlantEachMode) {
  for (const TMemImmRow& Row : MemImmRows) {
    const std::string Mnemonic = Row.Mnemonic;
    const TCase Cases[] = {
        {ct6309, Mnemonic + " #$F0,<$34", {Row.Dir, 0xF0, 0x34}},
        {ct6309, Mnemonic + " #$F0,>$1234", {Row.Ext, 0xF0, 0x12, 0x34}},
        {ct6309, Mnemonic + " #$F0,0,X", {Row.Idx, 0xF0, 0x84}},
        {ct6309, Mnemonic + " #$F0,,Y", {Row.Idx, 0xF0, 0xA4}},
        {ct6309, Mnemonic + " #$F0,4,X", {Row.Idx, 0xF0, 0x04}},
    };
    for (const TCase& Case : Cases) ExpectPlants(Case);
  }
  // Without "#" the first operand is not immediate, so the statement is refused and plants
  // nothing.
  ExpectRefused({ct6309, "AIM $F0,<$34", "Illegal addressing mode", true});
}

// ---------------------------------------------------------------------------------------
// 6309 bit instructions: postbyte register (CC 0, A 1, B 2) × 64 + bit × 8 + bit, then the
// direct-page address.

TEST_F(EncoderTableTest, BitInstructionsPlantRegisterBitsAndAddress) {
  // BAND A,3,5: 1 × 64 + 3 × 8 + 5 = 93 = $5D. STBT CC,5,3: 0 + 40 + 3 = 43 = $2B. BIXOR is
  // checked as another spelling of BIEOR, with the same opcode $35.
  const TCase Cases[] = {
      {ct6309, "BAND A,3,5,$40", {0x11, 0x30, 0x5D, 0x40}},
      {ct6309, "BIAND B,7,0,$41", {0x11, 0x31, 0xB8, 0x41}},
      {ct6309, "BOR CC,0,7,$42", {0x11, 0x32, 0x07, 0x42}},
      {ct6309, "BIOR CCR,1,2,$43", {0x11, 0x33, 0x0A, 0x43}},
      {ct6309, "BEOR A,4,4,$44", {0x11, 0x34, 0x64, 0x44}},
      {ct6309, "BIEOR B,2,6,$45", {0x11, 0x35, 0x96, 0x45}},
      {ct6309, "BIXOR A,0,1,$48", {0x11, 0x35, 0x41, 0x48}},
      {ct6309, "LDBT A,6,1,$46", {0x11, 0x36, 0x71, 0x46}},
      {ct6309, "STBT CC,5,3,$47", {0x11, 0x37, 0x2B, 0x47}},
  };
  for (const TCase& Case : Cases) ExpectPlants(Case);
}

TEST_F(EncoderTableTest, BitInstructionsRefuseBadOperands) {
  // Bit numbers run 0 to 7, so 8 is refused; $1234 is out of reach of a one-byte direct address
  // and plants nothing; X is not one of the three allowed registers.
  const TRefusal Cases[] = {
      {ct6309, "BAND A,8,0,$40", "Range Error", false},
      {ct6309, "BOR B,0,8,$40", "Range Error", false},
      {ct6309, "BAND A,0,0,$1234", "Address Error", true},
      {ct6309, "BAND X,0,0,$40", "Syntax Error", false},
  };
  for (const TRefusal& Case : Cases) ExpectRefused(Case);
}

// ---------------------------------------------------------------------------------------
// 6309 block transfer: the opcode comes from where the + and - signs are.

TEST_F(EncoderTableTest, BlockTransferPicksTheOpcodeFromTheSigns) {
  // Both signs "+" give $38, both "−" give $39, "+" on the source only gives $3A and on the
  // destination only gives $3B; the postbyte takes the register nibbles used by TFR.
  const TCase Cases[] = {
      {ct6309, "TFM X+,Y+", {0x11, 0x38, 0x12}},
      {ct6309, "TFM D+,U+", {0x11, 0x38, 0x03}},
      {ct6309, "TFM U-,S-", {0x11, 0x39, 0x34}},
      {ct6309, "TFM Y-,X-", {0x11, 0x39, 0x21}},
      {ct6309, "TFM X+,Y", {0x11, 0x3A, 0x12}},
      {ct6309, "TFM S+,D", {0x11, 0x3A, 0x40}},
      {ct6309, "TFM X,Y+", {0x11, 0x3B, 0x12}},
      {ct6309, "TFM U,X+", {0x11, 0x3B, 0x31}},
  };
  for (const TCase& Case : Cases) ExpectPlants(Case);
}

TEST_F(EncoderTableTest, BlockTransferRefusesOtherSignCombinations) {
  // No signs, mixed signs, or a "−" on just one side match none of the four opcodes and give a
  // Syntax Error.
  for (const char* Statement : {"TFM X,Y", "TFM X-,Y+", "TFM X+,Y-", "TFM X-,Y", "TFM X,Y-"}) {
    ExpectRefused({ct6309, Statement, "Syntax Error", false});
  }
}

}  // namespace
}  // namespace quor
