// The register fields' texts and edits, and the register panel console's frame and memory
// lines.
#include <gtest/gtest.h>

#include "emulator/register_display.h"
#include "image/memory_image.h"

namespace quor::test {
namespace {

// Byte registers show two upper-case hex digits and word registers four. CC shows its hex value, a
// colon and its flag letters. The table has 13 fields, 4 of them marked 6309-only.
TEST(RegisterFields, TextsOfEveryField) {
  TRegisters R;
  R.A = 0x0A;
  R.B = 0xB1;
  R.CC = 0x50;
  R.X = 0x1234;
  R.PC = 0xABCD;
  R.DP = 0x0E;
  R.V = 0x00F0;
  EXPECT_EQ(RegisterFieldText(TRegisterField::rfA, R), "0A");
  EXPECT_EQ(RegisterFieldText(TRegisterField::rfB, R), "B1");
  EXPECT_EQ(RegisterFieldText(TRegisterField::rfCCR, R), "50:.F.I....");
  EXPECT_EQ(RegisterFieldText(TRegisterField::rfX, R), "1234");
  EXPECT_EQ(RegisterFieldText(TRegisterField::rfPC, R), "ABCD");
  EXPECT_EQ(RegisterFieldText(TRegisterField::rfDP, R), "0E");
  EXPECT_EQ(RegisterFieldText(TRegisterField::rfV, R), "00F0");
  ASSERT_EQ(RegisterFields().size(), 13u);
  int n6309 = 0;
  for (const TRegisterFieldInfo& Info : RegisterFields()) n6309 += Info.b6309 ? 1 : 0;
  EXPECT_EQ(n6309, 4);
}

TEST(RegisterFields, TypedTextsAreReadUpToTheFirstNonDigit) {
  // Reading stops at the first non-hex character, and a text that starts with one gives 0, as does
  // an empty text.
  EXPECT_EQ(LeadingHexValue("12G4"), 0x12u);
  EXPECT_EQ(LeadingHexValue("G12"), 0u);
  EXPECT_EQ(LeadingHexValue(""), 0u);
  EXPECT_EQ(LeadingHexValue("50:.F.I...."), 0x50u);  // the CC field as shown
  EXPECT_EQ(LeadingHexValue("ffee"), 0xFFEEu);

  TRegisters R;
  // The value is cut to the register's width: $1234 gives A = $34, $12345 gives S = $2345, and
  // $1FF gives MD = $FF.
  SetRegisterField(R, TRegisterField::rfA, LeadingHexValue("1234"));
  EXPECT_EQ(R.A, 0x34);  // truncated to the register
  SetRegisterField(R, TRegisterField::rfS, 0x12345);
  EXPECT_EQ(R.S, 0x2345);
  SetRegisterField(R, TRegisterField::rfMD, 0x1FF);
  EXPECT_EQ(R.MD, 0xFF);
  SetRegisterField(R, TRegisterField::rfCCR, 0x80);
  EXPECT_EQ(R.CC, 0x80);
}

TEST(RegisterPanel, FrameAndMemoryLines) {
  TConsole Panel;
  Panel.SetcWidth(RegisterPanelColumns);
  Panel.SetcHeight(RegisterPanelRows);
  DrawRegisterPanelFrame(Panel);
  // Labels begin at column 50. Row 2 also has -8 at column 27 and +8 at the end of the row.
  EXPECT_EQ(Panel.ReadScreenLine(0), std::string(50, ' ') + "[X ]");
  EXPECT_EQ(Panel.ReadScreenLine(2), std::string(27, ' ') + "-8" + std::string(21, ' ') + "[Y ]" +
                                         std::string(21, ' ') + "+8");
  EXPECT_EQ(Panel.ReadScreenLine(10), std::string(50, ' ') + "[PC]");

  TMemoryImage Memory;
  // Each byte holds its own address, so the text shown tells which address was read.
  for (uint32_t a = 0; a < 0x40; ++a) Memory.Value[a] = static_cast<uint8_t>(a);
  Memory.Value[0xFFFF] = 0xEE;
  // Drawing must only read memory, so the flags are compared afterwards.
  const std::vector<uint8_t> FlagsBefore = Memory.Flags;
  TRegisters R;
  R.X = 0x0005;
  R.Y = 0x0020;
  R.PC = 0xFFF0;
  // Each line is a 5-character address and then 3 characters per byte. The X line starts at X - 15
  // = $FFF6, so the byte at X is entry 15, at column 5 + 45 = 50.
  WriteRegisterMemoryLines(Panel, Memory, R);
  const std::string XLine = Panel.ReadScreenLine(1);
  // X - 15 is $FFF6: the ten bytes before $0000 are outside the memory.
  EXPECT_EQ(XLine.substr(0, 5), " FFF6");
  for (int c = 0; c < 10; ++c) EXPECT_EQ(XLine.substr(5 + 3 * c, 3), " ..") << c;
  EXPECT_EQ(XLine.substr(35, 9), " 00 01 02");
  // The byte at X stands under the label, in column 50.
  EXPECT_EQ(XLine.substr(51, 2), "05");
  // The Y line starts at $0020 - 15 = $0011, the same 15-byte lead as the X line.
  EXPECT_EQ(Panel.ReadScreenLine(3).substr(0, 14), " 0011 11 12 13");
  const std::string PCLine = Panel.ReadScreenLine(11);
  // The PC line starts at PC itself. Entry 15 is $FFFF, and entry 16 lies past the top of memory,
  // so it shows dots.
  EXPECT_EQ(PCLine.substr(0, 8), " FFF0 00");
  EXPECT_EQ(PCLine.substr(5 + 3 * 15, 3), " EE");
  EXPECT_EQ(PCLine.substr(5 + 3 * 16, 3), " ..");
  EXPECT_EQ(Memory.Flags, FlagsBefore);
}

}  // namespace
}  // namespace quor::test
