#include "workspace/assembly_start.h"

namespace quor {

namespace {

// The preset slots, as the assembler fills them.
enum TPresetSlot { psPC, psS, psU, psA, psB, psD, psCC, psX, psY, psDP, psMD, psE, psF, psW, psV };

}  // namespace

void ApplyAssemblyStart(const TAssemblyStart& Start, TRegisters& R) {
  if (Start.bEndAddressSet) R.PC = static_cast<uint16_t>(Start.EndAddress);
  const auto& P = Start.RegisterPresets;
  // A present preset sets the register to the low 8 or 16 bits of its value.
  auto Set = [&P]<typename TRegister>(TPresetSlot Slot, TRegister& Register) {
    if (P[Slot].bPresent) Register = static_cast<TRegister>(P[Slot].Value);
  };
  // In this order, so that a later entry overrides an earlier one (A after D, W after E).
  Set(psPC, R.PC);
  Set(psS, R.S);
  Set(psU, R.U);
  Set(psX, R.X);
  Set(psY, R.Y);
  if (P[psD].bPresent) R.SetD(static_cast<uint16_t>(P[psD].Value));
  Set(psCC, R.CC);
  Set(psA, R.A);
  Set(psB, R.B);
  Set(psDP, R.DP);
  Set(psMD, R.MD);
  Set(psE, R.E);
  Set(psF, R.F);
  if (P[psW].bPresent) R.SetW(static_cast<uint16_t>(P[psW].Value));
  Set(psV, R.V);
}

}  // namespace quor
