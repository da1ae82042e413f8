/*
 * Builds the register file's display text as fixed-width upper-case hexadecimal fields.
 */
#include "emulator/registers.h"

#include <cstdio>

namespace quor {

std::string FormatConditionCodes(uint8_t CC) {
  static constexpr char Letters[] = "EFHINZVC";
  char Text[12];
  std::snprintf(Text, sizeof Text, "%02X:", CC);
  std::string Result = Text;
  // Bit 7 takes the first letter, so $50 gives ".F.I...." after "50:".
  for (int Bit = 7; Bit >= 0; --Bit) Result += (CC >> Bit & 1) ? Letters[7 - Bit] : '.';
  return Result;
}

std::string FormatRegisters(const TRegisters& R, TCPU_Type CPU) {
  char Text[128];
  std::snprintf(Text, sizeof Text, "PC=%04X A=%02X B=%02X X=%04X Y=%04X U=%04X S=%04X DP=%02X CC=",
                R.PC, R.A, R.B, R.X, R.Y, R.U, R.S, R.DP);
  std::string Result = Text + FormatConditionCodes(R.CC);
  // The 6309's extra registers are added only when that processor is selected.
  if (CPU == ct6309) {
    std::snprintf(Text, sizeof Text, " E=%02X F=%02X V=%04X MD=%02X", R.E, R.F, R.V, R.MD);
    Result += Text;
  }
  return Result;
}

}  // namespace quor
