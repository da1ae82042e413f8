/*
 * Turns the register file into side-panel text and back. A field table gives each register's label
 * and digit count, FieldValue and SetRegisterField map a field to its register, and typed text is
 * read by its leading hexadecimal digits. The register panel is a fixed frame of labels plus five
 * memory lines whose byte columns line up under those labels.
 */
#include "emulator/register_display.h"

#include <array>

#include "common/text.h"

namespace quor {

namespace {

// The order is the side panel's, and Digits follows the register's width: 2 for bytes, 4 for
// words.
constexpr std::array<TRegisterFieldInfo, 13> Fields{{
    {TRegisterField::rfA, "eRegA", "A:", 2, false},
    {TRegisterField::rfB, "eRegB", "B:", 2, false},
    {TRegisterField::rfCCR, "eRegCCR", "F:", 2, false},
    {TRegisterField::rfX, "eRegX", "X:", 4, false},
    {TRegisterField::rfY, "eRegY", "Y:", 4, false},
    {TRegisterField::rfU, "eRegU", "U:", 4, false},
    {TRegisterField::rfS, "eRegS", "S:", 4, false},
    {TRegisterField::rfPC, "eRegPC", "PC:", 4, false},
    {TRegisterField::rfDP, "eRegDP", "DP:", 2, false},
    {TRegisterField::rfE, "eRegE", "E:", 2, true},
    {TRegisterField::rfF, "eRegF", "F:", 2, true},
    {TRegisterField::rfV, "eRegV", "V:", 4, true},
    {TRegisterField::rfMD, "eRegMD", "MD:", 2, true},
}};

uint32_t FieldValue(TRegisterField Field, const TRegisters& R) {
  switch (Field) {
    case TRegisterField::rfA: return R.A;
    case TRegisterField::rfB: return R.B;
    case TRegisterField::rfCCR: return R.CC;
    case TRegisterField::rfX: return R.X;
    case TRegisterField::rfY: return R.Y;
    case TRegisterField::rfU: return R.U;
    case TRegisterField::rfS: return R.S;
    case TRegisterField::rfPC: return R.PC;
    case TRegisterField::rfDP: return R.DP;
    case TRegisterField::rfE: return R.E;
    case TRegisterField::rfF: return R.F;
    case TRegisterField::rfV: return R.V;
    case TRegisterField::rfMD: return R.MD;
  }
  // Reached only for a value outside the enumerators.
  return 0;
}

// One memory line: the start address and 31 bytes.
std::string MemoryLine(const TMemoryImage& Memory, int32_t Start) {
  // Start can be negative when a register is below 15; the mask keeps 16 bits, so -10 shows as
  // address $FFF6, while the bytes before $0000 read "..".
  std::string Line = HexText(static_cast<uint32_t>(Start) & 0xFFFF, 4);
  for (int32_t Address = Start; Address < Start + 31; ++Address) {
    Line += ' ';
    Line += (Address < 0 || Address > 0xFFFF) ? std::string("..") : HexText(Memory.ViewByte(static_cast<uint32_t>(Address)), 2);
  }
  return Line;
}

}  // namespace

std::span<const TRegisterFieldInfo> RegisterFields() { return Fields; }

std::string RegisterFieldText(TRegisterField Field, const TRegisters& Registers) {
  // CC skips the table, because its text is the flag form and not plain digits.
  if (Field == TRegisterField::rfCCR) return FormatConditionCodes(Registers.CC);
  for (const TRegisterFieldInfo& Info : Fields) {
    if (Info.Field == Field) return HexText(FieldValue(Field, Registers), Info.Digits);
  }
  // A field with no table entry gives an empty string.
  return {};
}

uint32_t LeadingHexValue(std::string_view Text) {
  uint32_t Value = 0;
  for (const char Ch : Text) {
    if (!IsHexDigit(Ch)) break;
    // Each digit shifts in four bits, so only the last eight digits of a longer run survive:
    // "123456789" gives $23456789, and "1AG" stops at G with $1A.
    Value = Value << 4 | static_cast<uint32_t>(DigitValue(Ch));
  }
  return Value;
}

void SetRegisterField(TRegisters& R, TRegisterField Field, uint32_t Value) {
  // Only the low bits are kept: $12345 stores $2345 in X and $45 in A.
  const auto Byte = static_cast<uint8_t>(Value);
  const auto Word = static_cast<uint16_t>(Value);
  switch (Field) {
    case TRegisterField::rfA: R.A = Byte; break;
    case TRegisterField::rfB: R.B = Byte; break;
    case TRegisterField::rfCCR: R.CC = Byte; break;
    case TRegisterField::rfX: R.X = Word; break;
    case TRegisterField::rfY: R.Y = Word; break;
    case TRegisterField::rfU: R.U = Word; break;
    case TRegisterField::rfS: R.S = Word; break;
    case TRegisterField::rfPC: R.PC = Word; break;
    case TRegisterField::rfDP: R.DP = Byte; break;
    case TRegisterField::rfE: R.E = Byte; break;
    case TRegisterField::rfF: R.F = Byte; break;
    case TRegisterField::rfV: R.V = Word; break;
    case TRegisterField::rfMD: R.MD = Byte; break;
  }
}

void DrawRegisterPanelFrame(TConsole& Panel) {
  Panel.Clear();
  const TConsole::TAttr& Attr = TConsole::DefaultAttr;
  // Column 50 is where the 16th byte of a memory line stands: the labels sit over the bytes
  // at the registers, "-8" and "+8" over the bytes eight before and after.
  Panel.WriteString(50, 0, Attr, "[X ]");
  Panel.WriteString(50, 2, Attr, "[Y ]");
  Panel.WriteString(27, 2, Attr, "-8");
  Panel.WriteString(75, 2, Attr, "+8");
  Panel.WriteString(50, 5, Attr, "[U ]");
  Panel.WriteString(27, 5, Attr, "-8");
  Panel.WriteString(75, 5, Attr, "+8");
  Panel.WriteString(50, 7, Attr, "[S ]");
  Panel.WriteString(50, 10, Attr, "[PC]");
}

void WriteRegisterMemoryLines(TConsole& Panel, const TMemoryImage& Memory, const TRegisters& R) {
  const TConsole::TAttr& Attr = Panel.cAttr();
  // Starting at X - 15 makes the register's byte the 16th. The panel edge takes one column, the
  // address four and each byte three, so its digits fall at columns 51 and 52, inside the "[X ]"
  // label at 50.
  Panel.WriteString(1, 1, Attr, MemoryLine(Memory, R.X - 15));
  Panel.WriteString(1, 3, Attr, MemoryLine(Memory, R.Y - 15));
  Panel.WriteString(1, 6, Attr, MemoryLine(Memory, R.U - 15));
  Panel.WriteString(1, 8, Attr, MemoryLine(Memory, R.S - 15));
  // The PC line starts at PC itself, so the byte at PC is the line's first byte, at column 6.
  Panel.WriteString(1, 11, Attr, MemoryLine(Memory, R.PC));
}

}  // namespace quor
