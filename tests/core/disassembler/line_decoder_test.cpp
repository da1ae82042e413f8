// The line decoder and the instruction decoder under it: the opcode pages checked entry by
// entry against tables kept here, every indexed postbyte, register lists and pairs, bit
// operations, the 6309-only refusals, the wrap at $FFFF and the source-line shortcut.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "assembly_fixture.h"
#include "disassembler/instruction_decoder.h"
#include "disassembler/line_decoder.h"
#include "image/memory_image.h"
#include "image/source_provider.h"
#include "isa/registers.h"
#include "keywords/tokens.h"

namespace quor {
namespace {

using TBytes = std::vector<uint8_t>;

const char* CPUName(TCPU_Type CPU) { return CPU == ct6309 ? "6309" : "6809"; }

// Each byte becomes two upper-case digits and a space, so {$A6, $92} gives "A6 92 ", the same form
// the decoder uses for bytes it refuses.
std::string Hex(const TBytes& Bytes) {
  static const char Digits[] = "0123456789ABCDEF";
  std::string Text;
  for (uint8_t Byte : Bytes) {
    Text += Digits[Byte >> 4];
    Text += Digits[Byte & 0xF];
    Text += ' ';
  }
  return Text;
}

// Plants the bytes from Address on; bytes past $FFFF land in the overflow cells, as the
// assembler plants them.
void Plant(TMemoryImage& Memory, uint32_t Address, const TBytes& Bytes) {
  for (size_t i = 0; i < Bytes.size(); ++i) Memory.Value[TMemoryImage::CellIndex(Address + i)] = Bytes[i];
}

// One image for all the cases of a test: each case's bytes are cleared again after it.
class TScratchImage {
 public:
  // Plants the case's bytes at Address and decodes them with no source provider. It then zeroes
  // the same cells, so a shorter later case does not read leftover operand bytes.
  std::string Line(const TBytes& Bytes, TCPU_Type CPU = ct6309, uint8_t DP = 0, uint16_t Address = 0x1000) {
    Plant(Memory, Address, Bytes);
    std::string Text = DisassembleLine(Memory, Address, CPU, DP, nullptr);
    Plant(Memory, Address, TBytes(Bytes.size(), 0));
    return Text;
  }

  TMemoryImage Memory;
};

// The decoder set up as the line decoder sets it up, over the image's values.
TDecoderSetup ImageSetup(const TMemoryImage& Memory, TCPU_Type CPU) {
  TDecoderSetup Setup;
  // Bytes pairs the image's values with a reader that maps each position through CellIndex; the
  // other setup fields keep their defaults.
  Setup.Bytes = {Memory.Value.data(), [](const void* Values, uint32_t Position) {
                   return static_cast<const uint8_t*>(Values)[TMemoryImage::CellIndex(Position)];
                 }};
  Setup.CPU = CPU;
  return Setup;
}

// ---- Lines for given bytes ----

struct TLineCase {
  TBytes Bytes;
  std::string Line;
  // With these defaults (6309, DP 0, address $1000) most cases give only their bytes and expected
  // line.
  TCPU_Type CPU = ct6309;
  uint8_t DP = 0;
  uint16_t Address = 0x1000;
};

// At $1000 the pcr offset $FE (-2) counts from $1003, after the three bytes, giving $1001; bra $05
// at $FFFE wraps $10000 + 5 to $0005. Refused bytes show as a dump ending in a space: after CD
// only CD, and on the 6809 a 6309-only opcode without its operands. In band, postbyte $5A gives
// a,3,2 and DP $12 with byte $40 gives $1240. Pair nibbles C and D both print as 0.
TEST(LineDecoder, GivesTheDocumentedLines) {
  TScratchImage Image;
  const TLineCase Cases[] = {
      {{0xA6, 0x84}, "lda ,x"},
      {{0xA6, 0x9F, 0x12, 0x34}, "lda [$1234]"},
      {{0xA6, 0xBF, 0x12, 0x34}, "lda [$1234]"},
      {{0xA6, 0x1F}, "lda -1,x"},
      {{0xA6, 0x10}, "lda -16,x"},
      {{0xA6, 0x0F}, "lda 15,x"},
      {{0xA6, 0x8C, 0xFE}, "lda $1001,pcr", ct6309, 0, 0x1000},
      {{0x8E, 0x80, 0x12}, "ldx #$8012"},
      {{0x20, 0x05}, "bra $0005", ct6309, 0, 0xFFFE},
      {{0x34, 0x00}, "pshs "},
      {{0x36, 0x40}, "pshu s"},
      {{0x35, 0xFF}, "puls ccr,d,dp,x,y,u,pc"},
      {{0x1F, 0x89}, "tfr a,b"},
      {{0x1E, 0xCD}, "exg 0,0"},
      {{0x10, 0x10}, "10 10 "},
      {{0xCD, 0x01, 0x02, 0x03, 0x04}, "CD "},
      {{0x10, 0x86, 0x12, 0x34}, "10 86 ", ct6809},
      {{0x01, 0x12, 0x34}, "01 ", ct6809},
      {{0x10, 0x86, 0x12, 0x34}, "ldw #$1234"},
      {{0x01, 0x12, 0x34}, "oim #$12,$0034"},
      {{0x11, 0x86, 0x7F}, "lde #$7F"},
      {{0xA6, 0x92}, "A6 92 "},
      {{0xA6, 0x87}, "lda e,x", ct6809},
      {{0xA6, 0x87}, "lda e,x", ct6309},
      {{0x11, 0x30, 0x5A, 0x40}, "band a,3,2,$1240", ct6309, 0x12},
  };
  for (const TLineCase& Case : Cases) {
    EXPECT_EQ(Image.Line(Case.Bytes, Case.CPU, Case.DP, Case.Address), Case.Line)
        << Hex(Case.Bytes) << "at $" << std::hex << Case.Address << " on the " << CPUName(Case.CPU);
  }
}

// Relative targets count from the end of the instruction: bra $80 at $1000 is $1002 - 128 = $0F82,
// bsr $7F is $1002 + 127 = $1081 and lbeq $FFFC is $1004 - 4 = $1000. Register postbytes split
// into nibbles: tfm $12 is x to y, addr $8E is a to e, eorr $67 is w to v.
TEST(LineDecoder, OperandFormsWriteTheirNumbers) {
  TScratchImage Image;
  const TLineCase Cases[] = {
      {{0x86, 0x00}, "lda #$00"},
      {{0xCC, 0xFF, 0xFF}, "ldd #$FFFF"},
      {{0x96, 0x7F}, "lda $AB7F", ct6309, 0xAB},           // direct: DP x 256 + byte
      {{0x0E, 0x00}, "jmp $FF00", ct6809, 0xFF},
      {{0xB6, 0x00, 0x01}, "lda $0001"},
      {{0x20, 0xFE}, "bra $1000"},                         // back to itself
      {{0x20, 0x80}, "bra $0F82"},
      {{0x8D, 0x7F}, "bsr $1081"},
      {{0x16, 0x80, 0x00}, "lbra $9003"},                  // $1003 - $8000, modulo $10000
      {{0x17, 0x7F, 0xFF}, "lbsr $9002"},
      {{0x10, 0x27, 0xFF, 0xFC}, "lbeq $1000"},
      {{0x10, 0x24, 0x00, 0x00}, "lbhs $1004"},
      {{0x10, 0x25, 0x00, 0x00}, "lbcs $1004"},
      {{0x24, 0x00}, "bhs $1002"},
      {{0x25, 0x00}, "bcs $1002"},
      {{0x71, 0x80, 0x12, 0x34}, "oim #$80,$1234"},
      {{0x62, 0x0F, 0x84}, "aim #$0F,,x"},
      {{0x6B, 0x01, 0xA8, 0xFF}, "tim #$01,-1,y"},
      {{0x65, 0x01, 0x92}, "65 01 92 "},                   // the immediate byte is consumed too
      {{0x11, 0x38, 0x12}, "tfm x+,y+"},
      {{0x11, 0x39, 0x12}, "tfm x-,y-"},
      {{0x11, 0x3A, 0x12}, "tfm x+,y"},
      {{0x11, 0x3B, 0x12}, "tfm x,y+"},
      {{0x10, 0x30, 0x8E}, "addr a,e"},
      {{0x18}, "quorcharin"},
      {{0x1B}, "quorcharout"},
      {{0x48}, "lsla"},
      {{0x58}, "lslb"},
      {{0x10, 0x48}, "lsld"},
      {{0x08, 0x10}, "lsl $0010"},
      {{0x88, 0x55}, "xora #$55"},
      {{0xC8, 0x55}, "xorb #$55"},
      {{0x10, 0x88, 0x55, 0xAA}, "eord #$55AA"},
      {{0x10, 0x36, 0x67}, "eorr w,v"},
      {{0x11, 0x8E, 0x00, 0x10}, "divq #$0010"},
      {{0x11, 0x8D, 0x10}, "divd #$10"},
      {{0x10, 0xCE, 0x80, 0x00}, "lds #$8000"},
      {{0x11, 0x3D, 0x01}, "ldmd #$01"},
      {{0x10, 0xDC, 0x20}, "ldq $0020"},
      {{0x10, 0x3F}, "swi2"},
      {{0x11, 0x10, 0x10}, "11 10 "},                      // one prefix only
      {{0x10, 0x11}, "10 11 "},
      {{0x11, 0x00}, "11 00 "},
      {{0x3E}, "3E "},
      {{0x87, 0x00}, "87 "},
  };
  for (const TLineCase& Case : Cases) {
    EXPECT_EQ(Image.Line(Case.Bytes, Case.CPU, Case.DP, Case.Address), Case.Line)
        << Hex(Case.Bytes) << "on the " << CPUName(Case.CPU) << " with DP $" << std::hex << int(Case.DP);
  }
}

TEST(LineDecoder, OperandsRunIntoTheOverflowCellsButTheOpcodeWraps) {
  TMemoryImage Memory;
  // An instruction at the top of memory takes its operand from the cells past $FFFF.
  Plant(Memory, 0xFFFF, {0x86, 0x42});
  Memory.Value[0x0000] = 0x99;
  EXPECT_EQ(DisassembleLine(Memory, 0xFFFF, ct6309, 0, nullptr), "lda #$42");
  // After a prefix at $FFFF the opcode is read at $0000, its operand bytes at $10001 on.
  Memory.Value[0xFFFF] = 0x10;
  Memory.Value[0x0000] = 0x86;
  Plant(Memory, 0x10001, {0x12, 0x34});
  EXPECT_EQ(DisassembleLine(Memory, 0xFFFF, ct6309, 0, nullptr), "ldw #$1234");
  // The dump shows the bytes read, the wrapped opcode included.
  EXPECT_EQ(DisassembleLine(Memory, 0xFFFF, ct6809, 0, nullptr), "10 86 ");
}

// ---- Opcode pages ----

// The pages as the decoder documents them: "opcode mnemonic form", "*" after a 6309-only form.
// The rows written "as $00-$0F with form idx" there are derived by AddShifted below.
const char* const Page0Rows[] = {
    "00 neg dir, 01 oim #dir*, 02 aim #dir*, 03 com dir, 04 lsr dir, 05 eim #dir*, 06 ror dir, "
    "07 asr dir, 08 lsl dir, 09 rol dir, 0A dec dir, 0B tim #dir*, 0C inc dir, 0D tst dir, "
    "0E jmp dir, 0F clr dir",
    "12 nop inh, 13 sync inh, 14 sexw inh*, 16 lbra rel16, 17 lbsr rel16, 18 quorcharin inh, "
    "19 daa inh, 1A orcc #8, 1B quorcharout inh, 1C andcc #8, 1D sex inh, 1E exg pair, 1F tfr pair",
    "20 bra rel8, 21 brn rel8, 22 bhi rel8, 23 bls rel8, 24 bhs rel8, 25 bcs rel8, 26 bne rel8, "
    "27 beq rel8, 28 bvc rel8, 29 bvs rel8, 2A bpl rel8, 2B bmi rel8, 2C bge rel8, 2D blt rel8, "
    "2E bgt rel8, 2F ble rel8",
    "30 leax idx, 31 leay idx, 32 leas idx, 33 leau idx, 34 pshs list, 35 puls list, 36 pshu list, "
    "37 pulu list, 39 rts inh, 3A abx inh, 3B rti inh, 3C cwai #8, 3D mul inh, 3F swi inh",
    "40 nega inh, 43 coma inh, 44 lsra inh, 46 rora inh, 47 asra inh, 48 lsla inh, 49 rola inh, "
    "4A deca inh, 4C inca inh, 4D tsta inh, 4F clra inh",
    "50 negb inh, 53 comb inh, 54 lsrb inh, 56 rorb inh, 57 asrb inh, 58 lslb inh, 59 rolb inh, "
    "5A decb inh, 5C incb inh, 5D tstb inh, 5F clrb inh",
    "80 suba #8, 81 cmpa #8, 82 sbca #8, 83 subd #16, 84 anda #8, 85 bita #8, 86 lda #8, "
    "88 xora #8, 89 adca #8, 8A ora #8, 8B adda #8, 8C cmpx #16, 8D bsr rel8, 8E ldx #16",
    "90 suba dir, 91 cmpa dir, 92 sbca dir, 93 subd dir, 94 anda dir, 95 bita dir, 96 lda dir, "
    "97 sta dir, 98 xora dir, 99 adca dir, 9A ora dir, 9B adda dir, 9C cmpx dir, 9D jsr dir, "
    "9E ldx dir, 9F stx dir",
    "C0 subb #8, C1 cmpb #8, C2 sbcb #8, C3 addd #16, C4 andb #8, C5 bitb #8, C6 ldb #8, "
    "C8 xorb #8, C9 adcb #8, CA orb #8, CB addb #8, CC ldd #16, CE ldu #16",
    "D0 subb dir, D1 cmpb dir, D2 sbcb dir, D3 addd dir, D4 andb dir, D5 bitb dir, D6 ldb dir, "
    "D7 stb dir, D8 xorb dir, D9 adcb dir, DA orb dir, DB addb dir, DC ldd dir, DD std dir, "
    "DE ldu dir, DF stu dir",
};

// Only the $90 row of this page is copied to its indexed and extended forms, so the lds, ldq and
// sts entries from $CE up are listed in full.
const char* const Page10Rows[] = {
    "21 lbrn rel16, 22 lbhi rel16, 23 lbls rel16, 24 lbhs rel16, 25 lbcs rel16, 26 lbne rel16, "
    "27 lbeq rel16, 28 lbvc rel16, 29 lbvs rel16, 2A lbpl rel16, 2B lbmi rel16, 2C lbge rel16, "
    "2D lblt rel16, 2E lbgt rel16, 2F lble rel16",
    "30 addr pair*, 31 adcr pair*, 32 subr pair*, 33 sbcr pair*, 34 andr pair*, 35 orr pair*, "
    "36 eorr pair*, 37 cmpr pair*, 38 pshsw inh*, 39 pulsw inh*, 3A pshuw inh*, 3B puluw inh*, "
    "3F swi2 inh",
    "40 negd inh*, 43 comd inh*, 44 lsrd inh*, 46 rord inh*, 47 asrd inh*, 48 lsld inh*, "
    "49 rold inh*, 4A decd inh*, 4C incd inh*, 4D tstd inh*, 4F clrd inh*",
    "53 comw inh*, 54 lsrw inh*, 56 rorw inh*, 59 rolw inh*, 5A decw inh*, 5C incw inh*, "
    "5D tstw inh*, 5F clrw inh*",
    "80 subw #16*, 81 cmpw #16*, 82 sbcd #16*, 83 cmpd #16, 84 andd #16*, 85 bitd #16*, "
    "86 ldw #16*, 88 eord #16*, 89 adcd #16*, 8A ord #16*, 8B addw #16*, 8C cmpy #16, 8E ldy #16",
    "90 subw dir*, 91 cmpw dir*, 92 sbcd dir*, 93 cmpd dir, 94 andd dir*, 95 bitd dir*, "
    "96 ldw dir*, 97 stw dir*, 98 eord dir*, 99 adcd dir*, 9A ord dir*, 9B addw dir*, "
    "9C cmpy dir, 9E ldy dir, 9F sty dir",
    "CE lds #16, DC ldq dir*, DD stq dir*, DE lds dir, DF sts dir, EC ldq idx*, ED stq idx*, "
    "EE lds idx, EF sts idx, FC ldq ext*, FD stq ext*, FE lds ext, FF sts ext",
};

// The $90 and $D0 rows are copied to $A0/$B0 and $E0/$F0; tfm appears four times, once for each of
// its opcodes.
const char* const Page11Rows[] = {
    "30 band bit*, 31 biand bit*, 32 bor bit*, 33 bior bit*, 34 beor bit*, 35 beior bit*, "
    "36 ldbt bit*, 37 stbt bit*, 38 tfm tfm*, 39 tfm tfm*, 3A tfm tfm*, 3B tfm tfm*, "
    "3C bitmd #8*, 3D ldmd #8*, 3F swi3 inh",
    "43 come inh*, 4A dece inh*, 4C ince inh*, 4D tste inh*, 4F clre inh*, 53 comf inh*, "
    "5A decf inh*, 5C incf inh*, 5D tstf inh*, 5F clrf inh*",
    "80 sube #8*, 81 cmpe #8*, 83 cmpu #16, 86 lde #8*, 8B adde #8*, 8C cmps #16, 8D divd #8*, "
    "8E divq #16*, 8F muld #16*",
    "90 sube dir*, 91 cmpe dir*, 93 cmpu dir, 96 lde dir*, 97 ste dir*, 9B adde dir*, "
    "9C cmps dir, 9D divd dir*, 9E divq dir*, 9F muld dir*",
    "C0 subf #8*, C1 cmpf #8*, C6 ldf #8*, CB addf #8*",
    "D0 subf dir*, D1 cmpf dir*, D6 ldf dir*, D7 stf dir*, DB addf dir*",
};

// One expected entry: the mnemonic, the form code as FormCode writes it, and whether a * marked it
// 6309-only.
struct TExpectedEntry {
  std::string Mnemonic;
  std::string Form;
  bool bOnly6309 = false;
};

using TExpectedPage = std::map<int, TExpectedEntry>;

// Splits a row at commas, then reads opcode, mnemonic and form as whitespace-separated words, so
// the space after each comma is skipped; "01 oim #dir*" becomes opcode $01, oim, #dir and
// 6309-only.
void AddRow(TExpectedPage& Page, std::string_view Row) {
  std::istringstream Items{std::string(Row)};
  std::string Item;
  while (std::getline(Items, Item, ',')) {
    std::istringstream Fields(Item);
    std::string Opcode, Mnemonic, Form;
    Fields >> Opcode >> Mnemonic >> Form;
    const bool bOnly6309 = !Form.empty() && Form.back() == '*';
    if (bOnly6309) Form.pop_back();
    // A later row with the same opcode would overwrite the earlier entry.
    Page[std::stoi(Opcode, nullptr, 16)] = {Mnemonic, Form, bOnly6309};
  }
}

// The entries of opcodes First to First+15 again at First+Delta with another memory form:
// "as $00-$0F with form idx".
void AddShifted(TExpectedPage& Page, int First, int Delta, const std::string& Form) {
  // Opcodes missing from the source row stay missing in the copy, which keeps the mnemonic and the
  // 6309 mark. A #dir entry keeps its immediate part: $01 oim #dir becomes $71 oim #ext with a
  // Delta of $70. $0E jmp dir becomes $6E jmp idx and $7E jmp ext.
  for (int Opcode = First; Opcode < First + 16; ++Opcode) {
    const auto Found = Page.find(Opcode);
    if (Found == Page.end()) continue;
    TExpectedEntry Entry = Found->second;
    Entry.Form = Entry.Form == "#dir" ? "#" + Form : Form;
    Page[Opcode + Delta] = Entry;
  }
}

// Prefix 0 builds the unprefixed page and $10 its own; any other prefix builds page $11.
TExpectedPage ExpectedPage(uint8_t Prefix) {
  TExpectedPage Page;
  if (Prefix == 0) {
    for (const char* Row : Page0Rows) AddRow(Page, Row);
    AddShifted(Page, 0x00, 0x60, "idx");
    AddShifted(Page, 0x00, 0x70, "ext");
    AddShifted(Page, 0x90, 0x10, "idx");
    AddShifted(Page, 0x90, 0x20, "ext");
    AddShifted(Page, 0xD0, 0x10, "idx");
    AddShifted(Page, 0xD0, 0x20, "ext");
  } else if (Prefix == 0x10) {
    for (const char* Row : Page10Rows) AddRow(Page, Row);
    AddShifted(Page, 0x90, 0x10, "idx");
    AddShifted(Page, 0x90, 0x20, "ext");
  } else {
    for (const char* Row : Page11Rows) AddRow(Page, Row);
    AddShifted(Page, 0x90, 0x10, "idx");
    AddShifted(Page, 0x90, 0x20, "ext");
    AddShifted(Page, 0xD0, 0x10, "idx");
    AddShifted(Page, 0xD0, 0x20, "ext");
  }
  return Page;
}

// Maps each form to the code the rows use, so expected and actual forms compare as text; "?" comes
// only for a value outside the named forms.
std::string FormCode(TOperandForm Form) {
  switch (Form) {
    case TOperandForm::ofNone: return "none";
    case TOperandForm::ofInherent: return "inh";
    case TOperandForm::ofRelative8: return "rel8";
    case TOperandForm::ofRelative16: return "rel16";
    case TOperandForm::ofImmediate8: return "#8";
    case TOperandForm::ofImmediate16: return "#16";
    case TOperandForm::ofDirect: return "dir";
    case TOperandForm::ofIndexed: return "idx";
    case TOperandForm::ofExtended: return "ext";
    case TOperandForm::ofImmediateDirect: return "#dir";
    case TOperandForm::ofImmediateIndexed: return "#idx";
    case TOperandForm::ofImmediateExtended: return "#ext";
    case TOperandForm::ofRegisterPair: return "pair";
    case TOperandForm::ofBlockTransfer: return "tfm";
    case TOperandForm::ofRegisterList: return "list";
    case TOperandForm::ofBitOperation: return "bit";
  }
  return "?";
}

// Operand bytes of each form; an indexed postbyte of $00 ("0,x") adds none.
int OperandBytes(TOperandForm Form) {
  // Counts assume zero operand bytes: a bit operation takes its postbyte and a direct byte, #ext
  // an immediate byte and a 16-bit address, #idx an immediate byte and the postbyte $00.
  switch (Form) {
    case TOperandForm::ofNone:
    case TOperandForm::ofInherent: return 0;
    case TOperandForm::ofRelative8:
    case TOperandForm::ofImmediate8:
    case TOperandForm::ofDirect:
    case TOperandForm::ofIndexed:
    case TOperandForm::ofRegisterPair:
    case TOperandForm::ofBlockTransfer:
    case TOperandForm::ofRegisterList: return 1;
    case TOperandForm::ofRelative16:
    case TOperandForm::ofImmediate16:
    case TOperandForm::ofExtended:
    case TOperandForm::ofImmediateDirect:
    case TOperandForm::ofImmediateIndexed:
    case TOperandForm::ofBitOperation: return 2;
    case TOperandForm::ofImmediateExtended: return 3;
  }
  return 0;
}

// 0 stands for the unprefixed page, not for a prefix byte.
constexpr uint8_t Prefixes[] = {0x00, 0x10, 0x11};

TEST(OpcodePages, HoldTheDocumentedEntryCounts) {
  // Both the decoder's pages and the pages built from the rows must reach these counts, so a slip
  // in either shows here as well as entry by entry.
  const std::map<uint8_t, int> Counts = {{0x00, 236}, {0x10, 118}, {0x11, 83}};
  for (const auto& [Prefix, Expected] : Counts) {
    int nEntries = 0;
    // An entry counts when its form is not ofNone; the bool adds 0 or 1.
    for (const TOpcodeEntry& Entry : OpcodePage(Prefix)) nEntries += Entry.Form != TOperandForm::ofNone;
    EXPECT_EQ(nEntries, Expected) << "page $" << std::hex << int(Prefix);
    EXPECT_EQ(static_cast<int>(ExpectedPage(Prefix).size()), Expected)
        << "the test's own page $" << std::hex << int(Prefix);
  }
}

TEST(OpcodePages, MatchTheDocumentedTablesEntryByEntry) {
  for (uint8_t Prefix : Prefixes) {
    const TExpectedPage Expected = ExpectedPage(Prefix);
    const TOpcodePage& Page = OpcodePage(Prefix);
    for (int Opcode = 0; Opcode < 256; ++Opcode) {
      const TOpcodeEntry& Entry = Page[Opcode];
      const auto Found = Expected.find(Opcode);
      std::ostringstream Where;
      Where << "page $" << std::hex << int(Prefix) << " opcode $" << Opcode;
      // An opcode the rows leave out must be empty in the decoder's page.
      if (Found == Expected.end()) {
        EXPECT_EQ(Entry.Form, TOperandForm::ofNone) << Where.str() << " is " << Entry.Mnemonic();
        continue;
      }
      EXPECT_EQ(Entry.Mnemonic(), Found->second.Mnemonic) << Where.str();
      EXPECT_EQ(FormCode(Entry.Form), Found->second.Form) << Where.str();
      EXPECT_EQ(Entry.bOnly6309, Found->second.bOnly6309) << Where.str();
      // Exactly the jmp, rts and rti entries, jmp in each of its three forms, must end a routine.
      const bool bEnds = Found->second.Mnemonic == "jmp" || Found->second.Mnemonic == "rts" ||
                         Found->second.Mnemonic == "rti";
      EXPECT_EQ(Entry.bEndsRoutine, bEnds) << Where.str();
    }
  }
}

TEST(OpcodePages, EveryEntryDecodesOnThe6309AndOnlyTheBothProcessorOnesOnThe6809) {
  TMemoryImage Memory;
  for (uint8_t Prefix : Prefixes) {
    const TOpcodePage& Page = OpcodePage(Prefix);
    for (int Opcode = 0; Opcode < 256; ++Opcode) {
      const TOpcodeEntry& Entry = Page[Opcode];
      // Empty entries are skipped; each remaining one is planted at $2000, with its prefix when
      // the page has one.
      if (Entry.Form == TOperandForm::ofNone) continue;
      TBytes Head;
      if (Prefix != 0) Head.push_back(Prefix);
      Head.push_back(static_cast<uint8_t>(Opcode));
      Plant(Memory, 0x2000, Head);  // operand bytes all $00
      TDecoderSetup Setup = ImageSetup(Memory, ct6309);
      const TDecodedInstruction On6309 = DecodeInstruction(0x2000, Setup);
      EXPECT_TRUE(On6309.bDecoded) << Hex(Head) << On6309.Text;
      // With all operand bytes $00 the length follows from the form alone, so Next lands right
      // after prefix, opcode and OperandBytes.
      EXPECT_EQ(On6309.Next, 0x2000 + Head.size() + OperandBytes(Entry.Form)) << Hex(Head) << On6309.Text;
      EXPECT_EQ(On6309.Text.substr(0, Entry.Length), Entry.Mnemonic()) << Hex(Head);

      Setup.CPU = ct6809;
      const TDecodedInstruction On6809 = DecodeInstruction(0x2000, Setup);
      if (Entry.bOnly6309) {
        // Refused before any operand byte is read.
        EXPECT_FALSE(On6809.bDecoded) << Hex(Head);
        // The refusal dumps only the prefix and opcode, in Hex's form, and Next stops right after
        // them.
        EXPECT_EQ(On6809.Text, Hex(Head));
        EXPECT_EQ(On6809.Next, 0x2000 + Head.size()) << Hex(Head);
      } else {
        // Opcodes both processors share must decode to the same text and length.
        EXPECT_EQ(On6809.Text, On6309.Text) << Hex(Head);
        EXPECT_EQ(On6809.Next, On6309.Next) << Hex(Head);
      }
      // Zeroing the head again leaves the image all $00 for the next opcode.
      Plant(Memory, 0x2000, TBytes(Head.size(), 0));
    }
  }
}

// ---- Indexed postbytes ----

struct TPostbyteCase {
  uint8_t Key;          // the postbyte with x; the other registers are tried too
  TBytes Extra;
  std::string Operand;  // "R" stands for the register
};

// Operands with no R, such as the pcr and [$ABCD] forms, come out the same for every register.
std::string WithRegister(std::string Text, char Register) {
  for (char& c : Text) {
    if (c == 'R') c = Register;
  }
  return Text;
}

TEST(IndexedPostbytes, GiveEveryFormForEveryRegister) {
  TScratchImage Image;
  // 5-bit offsets are signed: $10 is -16, and $1A, bits 11010 = 26, is 26 - 32 = -6. pcr targets
  // count from the end of the instruction at $1000. $8C $FE gives $1003 - 2 = $1001, $8D $FFFC
  // gives $1004 - 4 = $1000, and $8D $8000 gives $1004 - $8000, wrapped to $9004.
  const TPostbyteCase Cases[] = {
      {0x00, {}, "0,R"},           {0x01, {}, "1,R"},
      {0x0F, {}, "15,R"},          {0x10, {}, "-16,R"},
      {0x1F, {}, "-1,R"},          {0x1A, {}, "-6,R"},
      {0x80, {}, ",R+"},           {0x81, {}, ",R++"},
      {0x82, {}, ",-R"},           {0x83, {}, ",--R"},
      {0x84, {}, ",R"},            {0x85, {}, "b,R"},
      {0x86, {}, "a,R"},           {0x87, {}, "e,R"},
      {0x88, {0x7F}, "127,R"},     {0x88, {0x80}, "-128,R"},
      {0x88, {0x00}, "0,R"},       {0x89, {0x80, 0x00}, "-32768,R"},
      {0x89, {0x12, 0x34}, "4660,R"}, {0x89, {0xFF, 0xFF}, "-1,R"},
      {0x8A, {}, "f,R"},           {0x8B, {}, "d,R"},
      {0x8C, {0xFE}, "$1001,pcr"}, {0x8C, {0x7F}, "$1082,pcr"},
      {0x8D, {0xFF, 0xFC}, "$1000,pcr"}, {0x8D, {0x80, 0x00}, "$9004,pcr"},
      {0x8E, {}, "w,R"},           {0x91, {}, "[,R++]"},
      {0x93, {}, "[,--R]"},        {0x94, {}, "[,R]"},
      {0x95, {}, "[b,R]"},         {0x96, {}, "[a,R]"},
      {0x97, {}, "[e,R]"},         {0x98, {0x80}, "[-128,R]"},
      {0x98, {0x05}, "[5,R]"},     {0x99, {0x01, 0x00}, "[256,R]"},
      {0x9A, {}, "[f,R]"},         {0x9B, {}, "[d,R]"},
      {0x9C, {0x00}, "[$1003,pcr]"}, {0x9D, {0x00, 0x10}, "[$1014,pcr]"},
      {0x9E, {}, "[w,R]"},         {0x9F, {0xAB, 0xCD}, "[$ABCD]"},
  };
  constexpr char Registers[] = "xyus";
  // Both processors must give the same texts, the e, f and w offsets included.
  for (TCPU_Type CPU : {ct6809, ct6309}) {
    for (const TPostbyteCase& Case : Cases) {
      for (int r = 0; r < 4; ++r) {
        // Bits 6-5 choose x, y, u or s: $84 with r = 1 is $A4, written ,y.
        const auto Postbyte = static_cast<uint8_t>(Case.Key | r << 5);
        TBytes Bytes{0xA6, Postbyte};
        Bytes.insert(Bytes.end(), Case.Extra.begin(), Case.Extra.end());
        EXPECT_EQ(Image.Line(Bytes, CPU), "lda " + WithRegister(Case.Operand, Registers[r]))
            << Hex(Bytes) << "on the " << CPUName(CPU);
      }
    }
  }
}

TEST(IndexedPostbytes, WFormsAreKeyedOnTheWholePostbyteAndThe92FamilyIsRefused) {
  TScratchImage Image;
  // Postbytes $8F, $90, $AF, $B0, $CF, $D0, $EF and $F0 each name one w form outright, so no
  // register bits are decoded for them. $92 is refused whatever register bits 6-5 hold ($B2, $D2,
  // $F2). The dump stops after the postbyte, with or without a prefix.
  const TLineCase Cases[] = {
      {{0xA6, 0x8F}, "lda ,w"},
      {{0xA6, 0x90}, "lda [,w]"},
      {{0xA6, 0xAF, 0xFF, 0xFE}, "lda -2,w"},
      {{0xA6, 0xB0, 0x01, 0x00}, "lda [256,w]"},
      {{0xA6, 0xCF}, "lda ,w++"},
      {{0xA6, 0xD0}, "lda [,w++]"},
      {{0xA6, 0xEF}, "lda ,--w"},
      {{0xA6, 0xF0}, "lda [,--w]"},
      {{0xA6, 0x8F}, "lda ,w", ct6809},
      {{0xA6, 0xB0, 0x00, 0x00}, "lda [0,w]", ct6809},
      {{0xA6, 0x92, 0x00}, "A6 92 "},
      {{0xA6, 0xB2}, "A6 B2 "},
      {{0xA6, 0xD2}, "A6 D2 "},
      {{0xA6, 0xF2}, "A6 F2 ", ct6809},
      {{0x10, 0xAE, 0x92}, "10 AE 92 "},
      {{0x30, 0x92}, "30 92 "},
      {{0x10, 0xAE, 0x84}, "ldy ,x"},
      {{0x32, 0xE2}, "leas ,-s"},
  };
  for (const TLineCase& Case : Cases) {
    EXPECT_EQ(Image.Line(Case.Bytes, Case.CPU), Case.Line)
        << Hex(Case.Bytes) << "on the " << CPUName(Case.CPU);
  }
}

// ---- Registers ----

TEST(RegisterLists, NameTheSetBitsWithAAndBJoinedAsD) {
  TScratchImage Image;
  struct TCase {
    uint8_t Opcode;
    uint8_t Mask;
    std::string Line;
  };
  // Mask bits from 0 up are ccr, a, b, dp, x, y, the other stack (u for pshs and puls, s for pshu
  // and pulu) and pc, with a and b together printed as d. $2C = 0010 1100 gives b,dp,y, and an
  // empty mask leaves the trailing space.
  const TCase Cases[] = {
      {0x34, 0x00, "pshs "},     {0x34, 0x01, "pshs ccr"}, {0x34, 0x02, "pshs a"},
      {0x34, 0x04, "pshs b"},    {0x34, 0x06, "pshs d"},   {0x34, 0x05, "pshs ccr,b"},
      {0x34, 0x16, "pshs d,x"},  {0x34, 0x40, "pshs u"},   {0x35, 0x80, "puls pc"},
      {0x35, 0xC3, "puls ccr,a,u,pc"}, {0x35, 0xFF, "puls ccr,d,dp,x,y,u,pc"},
      {0x36, 0x40, "pshu s"},    {0x37, 0xFF, "pulu ccr,d,dp,x,y,s,pc"},
      {0x37, 0x2C, "pulu b,dp,y"},
  };
  for (const TCase& Case : Cases) {
    EXPECT_EQ(Image.Line({Case.Opcode, Case.Mask}), Case.Line) << Hex({Case.Opcode, Case.Mask});
  }
}

TEST(RegisterPairs, UseTheRegisterTableOnBothProcessors) {
  TScratchImage Image;
  // Nibbles 12 and 13 both print as 0.
  constexpr std::string_view Names[16] = {"d", "x", "y", "u", "s", "pc", "w", "v",
                                          "a", "b", "ccr", "dp", "0", "0", "e", "f"};
  for (TCPU_Type CPU : {ct6809, ct6309}) {
    for (int Code = 0; Code < 16; ++Code) {
      // Each code is paired with 15 - Code, so all sixteen codes appear once as source and once as
      // destination: code 8 gives $87, a,v.
      const auto Pair = static_cast<uint8_t>(Code << 4 | (15 - Code));
      const std::string Expected = std::string(Names[Code]) + "," + std::string(Names[15 - Code]);
      EXPECT_EQ(Image.Line({0x1F, Pair}, CPU), "tfr " + Expected) << CPUName(CPU);
      EXPECT_EQ(Image.Line({0x1E, Pair}, CPU), "exg " + Expected) << CPUName(CPU);
    }
  }
}

// The decoder's register names must agree with the codes the encoder plants.
TEST(RegisterPairs, NamesMatchTheEncodersRegisterCodes) {
  TScratchImage Image;
  // Codes 12 and 13 have no token here; the zero register is checked on its own with nibble $C.
  const std::pair<TToken, int> Registers[] = {{tD, 0},  {tX, 1},  {tY, 2},   {tU, 3},  {tS, 4},
                                              {tPC, 5}, {tW, 6},  {tV, 7},   {tA, 8},  {tB, 9},
                                              {tCCR, 10}, {tDP, 11}, {tE, 14}, {tF, 15}};
  for (const auto& [Token, Code] : Registers) {
    const isa::TRegister* Register = isa::FindRegister(Token);
    ASSERT_NE(Register, nullptr);
    EXPECT_EQ(Register->PairNibble, Code) << "register code " << Code;
  }
  EXPECT_EQ(isa::ZeroRegister.PairNibble, 0xC);
  // Nibble $C as the destination decodes as 0, matching the encoder's zero register.
  EXPECT_EQ(Image.Line({0x1F, 0x0C}), "tfr d,0");
}

TEST(BitOperations, WriteRegisterBitsAndTheDirectAddress) {
  TScratchImage Image;
  const std::string_view Mnemonics[8] = {"band", "biand", "bor", "bior", "beor", "beior", "ldbt", "stbt"};
  for (int i = 0; i < 8; ++i) {
    const auto Opcode = static_cast<uint8_t>(0x30 + i);
    // Postbyte $5A splits as 01 for a, then 011 = 3 and 010 = 2; DP $12 with byte $40 gives $1240.
    EXPECT_EQ(Image.Line({0x11, Opcode, 0x5A, 0x40}, ct6309, 0x12),
              std::string(Mnemonics[i]) + " a,3,2,$1240");
  }
  // The top two postbyte bits choose ccr, a, b or no register. DP $00 with $FF gives $00FF, and DP
  // $FF with $00 gives $FF00. On the 6809 these opcodes are refused, leaving just prefix and
  // opcode.
  const TLineCase Cases[] = {
      {{0x11, 0x30, 0x1A, 0x40}, "band ccr,3,2,$1240", ct6309, 0x12},
      {{0x11, 0x30, 0x9A, 0x40}, "band b,3,2,$1240", ct6309, 0x12},
      {{0x11, 0x30, 0xDA, 0x40}, "band 3,2,$1240", ct6309, 0x12},  // 11 names no register
      {{0x11, 0x36, 0x3F, 0xFF}, "ldbt ccr,7,7,$00FF", ct6309, 0x00},
      {{0x11, 0x37, 0x40, 0x00}, "stbt a,0,0,$FF00", ct6309, 0xFF},
      {{0x11, 0x30, 0x5A, 0x40}, "11 30 ", ct6809, 0x12},
  };
  for (const TLineCase& Case : Cases) {
    EXPECT_EQ(Image.Line(Case.Bytes, Case.CPU, Case.DP), Case.Line) << Hex(Case.Bytes);
  }
}

// ---- The decoder as Velka uses it ----

// Reads a byte vector the way Velka reads the image: unwrapped, positions past the end read
// the last byte.
struct TVelkaBytes {
  TBytes Bytes;
  // Positions at or past the vector's size read its last byte, never wrapping at $10000.
  static uint8_t Read(const void* Context, uint32_t Position) {
    const TBytes& Bytes = static_cast<const TVelkaBytes*>(Context)->Bytes;
    return Bytes[Position < Bytes.size() ? Position : Bytes.size() - 1];
  }
};

// Writes addresses as labels and notes them.
struct TLabels {
  std::vector<uint16_t> Referenced;
  // Appends L and the decimal address, so $4010 becomes L16400, and records the address for the
  // checks.
  static void Write(void* Context, uint16_t Address, std::string& Text) {
    static_cast<TLabels*>(Context)->Referenced.push_back(Address);
    Text += "L" + std::to_string(Address);
  }
};

TEST(InstructionDecoder, TakesPositionsDirectPageAndAddressTextFromItsCaller) {
  TVelkaBytes Memory{TBytes(0x11001, 0x12)};
  TLabels Labels;
  TDecoderSetup Setup;
  Setup.Bytes = {&Memory, TVelkaBytes::Read};
  Setup.CPU = ct6309;
  // DirectPage is used as a full address base: the direct byte $10 becomes $4010.
  Setup.DirectPage = 0x4000;
  // With wrapping off, a prefix at $FFFF takes its opcode from position $10000 and Next runs to
  // $10003.
  Setup.bWrapOpcodeReads = false;
  Setup.AddressText = {&Labels, TLabels::Write};

  struct TCase {
    uint32_t Position;
    TBytes Bytes;
    std::string Text;
    uint32_t Next;
    std::vector<uint16_t> Referenced;
  };
  // Only addresses go through AddressText: direct, extended, relative, pcr, and the direct byte of
  // oim and band. Immediate data and the 16 in 16,x are written as numbers and record nothing. bra
  // $FE at $100 gives $102 - 2 = $100, L256.
  const TCase Cases[] = {
      {0x100, {0x96, 0x10}, "lda L16400", 0x102, {0x4010}},
      {0x100, {0x7E, 0x12, 0x34}, "jmp L4660", 0x103, {0x1234}},
      {0x100, {0x20, 0xFE}, "bra L256", 0x102, {0x0100}},
      {0x100, {0xA6, 0x9C, 0x00}, "lda [L259,pcr]", 0x103, {0x0103}},
      {0x100, {0xA6, 0x9F, 0x00, 0x20}, "lda [L32]", 0x104, {0x0020}},
      {0x100, {0x71, 0x01, 0x00, 0x08}, "oim #$01,L8", 0x104, {0x0008}},
      {0x100, {0x11, 0x30, 0x00, 0x02}, "band ccr,0,0,L16386", 0x104, {0x4002}},
      {0x100, {0xA6, 0x88, 0x10}, "lda 16,x", 0x103, {}},
      // No wrap: a prefix at $FFFF takes its opcode from $10000.
      {0xFFFF, {0x10, 0x86, 0x00, 0x01}, "ldw #$0001", 0x10003, {}},
      // Positions above $11000 read the last cell (here $12).
      {0x11000, {0x86}, "lda #$86", 0x11002, {}},
      {0x100, {0x10, 0x01}, "10 01 ", 0x102, {}},
  };
  for (const TCase& Case : Cases) {
    // Refilled with $12 so each case sees only its own bytes over the filler.
    std::fill(Memory.Bytes.begin(), Memory.Bytes.end(), 0x12);
    // Planting at $11000 overwrites the vector's last cell, so the operand read past it returns
    // the planted $86.
    for (size_t i = 0; i < Case.Bytes.size(); ++i) Memory.Bytes[Case.Position + i] = Case.Bytes[i];
    Labels.Referenced.clear();
    const TDecodedInstruction Decoded = DecodeInstruction(Case.Position, Setup);
    EXPECT_EQ(Decoded.Text, Case.Text) << Hex(Case.Bytes);
    EXPECT_EQ(Decoded.Next, Case.Next) << Hex(Case.Bytes);
    // Decoding succeeded exactly when the expected text is not a dump, which ends in a space.
    EXPECT_EQ(Decoded.bDecoded, Case.Text.back() != ' ') << Hex(Case.Bytes);
    EXPECT_EQ(Labels.Referenced, Case.Referenced) << Hex(Case.Bytes);
  }
}

TEST(InstructionDecoder, MarksTheInstructionsThatEndARoutine) {
  struct TCase {
    TBytes Bytes;
    bool bEnds;
  };
  // jmp in all three forms, rts ($39) and rti ($3B) end a routine. jsr, bra, lbra, puls pc and swi
  // do not, nor does a jmp whose postbyte $92 is refused.
  const TCase Cases[] = {
      {{0x0E, 0x00}, true},       {{0x6E, 0x84}, true},  {{0x7E, 0x12, 0x34}, true},
      {{0x39}, true},             {{0x3B}, true},        {{0x9D, 0x00}, false},
      {{0x20, 0x00}, false},      {{0x16, 0x00, 0x00}, false}, {{0x35, 0x80}, false},
      {{0x3F}, false},            {{0x6E, 0x92}, false},  // undecoded jmp: no routine end
  };
  TMemoryImage Memory;
  for (const TCase& Case : Cases) {
    Plant(Memory, 0x3000, Case.Bytes);
    EXPECT_EQ(DecodeInstruction(0x3000, ImageSetup(Memory, ct6309)).bEndsRoutine, Case.bEnds)
        << Hex(Case.Bytes);
    Plant(Memory, 0x3000, TBytes(Case.Bytes.size(), 0));
  }
}

// ---- The source-line shortcut ----

class TFakeSources final : public TSourceProvider {
 public:
  // Only slots present in Open have lines; any other slot yields nullptr, like a closed source.
  const TSourceLines* SourceLines(int cSlot) override {
    const auto Found = Open.find(cSlot);
    return Found == Open.end() ? nullptr : &Found->second;
  }
  std::string_view ShortName(int) const override { return "fake.asm"; }
  std::string_view MainFileName() const override { return {}; }
  std::filesystem::path ResolvePath(std::string_view Name) const override { return Name; }
  int AddSource(const std::string&, bool) override { return -1; }

  std::map<int, TSourceLines> Open;
};

TEST(LineDecoder, ShowsTheSourceLineOfABytePlantedByAnOpenSource) {
  TFakeSources Sources;
  Sources.Open[2] = {"first", "\tLDA\t#1 ; as typed  ", "third"};
  struct TCase {
    int32_t SourceIndex;
    int32_t Line;
    bool bSources;
    std::string Expected;
  };
  const TCase Cases[] = {
      {2, 2, true, "\tLDA\t#1 ; as typed  "},
      {2, 1, true, "first"},
      {2, 2, false, "lda #$01"},  // no source table
      {3, 2, true, "lda #$01"},   // the source is not open
      {2, 0, true, "lda #$01"},   // no line
      {-1, 2, true, "lda #$01"},  // not planted by a source
      {2, 4, true, "lda #$01"},   // past the end of the lines
  };
  for (const TCase& Case : Cases) {
    // A fresh image per case keeps each case's source index and line apart.
    TMemoryImage Memory;
    Plant(Memory, 0x1000, {0x86, 0x01});
    Memory.SourceIndex[0x1000] = Case.SourceIndex;
    Memory.Line[0x1000] = Case.Line;
    // Any case the lookup cannot serve falls back to decoding the bytes.
    EXPECT_EQ(DisassembleLine(Memory, 0x1000, ct6809, 0, Case.bSources ? &Sources : nullptr), Case.Expected)
        << "slot " << Case.SourceIndex << " line " << Case.Line;
  }
}

class LineDecoderAssembly : public test::AssemblyFixture {};

TEST_F(LineDecoderAssembly, AssembledBytesShowTheirSourceLineWhileTheSourceIsOpen) {
  // LDX #$8012 takes $1000 to $1002, so the DB bytes start at $1003.
  ASSERT_TRUE(Assemble(" ORG $1000\nstart: LDX #$8012\n DB $A6,$84"));
  const TMemoryImage& Memory = Workspace->Memory;
  // The line comes back verbatim, label and spacing included.
  EXPECT_EQ(DisassembleLine(Memory, 0x1000, ct6809, 0, &Workspace->Sources), "start: LDX #$8012");
  EXPECT_EQ(DisassembleLine(Memory, 0x1003, ct6809, 0, &Workspace->Sources), " DB $A6,$84");
  // Closed: the same bytes are decoded.
  EXPECT_EQ(DisassembleLine(Memory, 0x1000, ct6809, 0, nullptr), "ldx #$8012");
  EXPECT_EQ(DisassembleLine(Memory, 0x1003, ct6809, 0, nullptr), "lda ,x");
  // Any address is decoded from where it stands, an operand byte too.
  EXPECT_EQ(DisassembleLine(Memory, 0x1001, ct6809, 0, nullptr), "suba #$12");
}

}  // namespace
}  // namespace quor
