#include "workspace/assembly_start.h"

namespace quor {

namespace {

// The preset slots, as the assembler fills them.
enum TPresetSlot { psPC, psS, psU, psA, psB, psD, psCC, psX, psY, psDP, psMD, psE, psF, psW, psV };

}  // namespace

void ApplyAssemblyStart(const TAssembler& Assembler, TRegisters& R) {
  if (Assembler.bEndAddressSet) R.PC = static_cast<uint16_t>(Assembler.EndAddress);
  const auto& P = Assembler.RegisterPresets;
  auto Word = [&](TPresetSlot Slot, uint16_t& Register) {
    if (P[Slot].bPresent) Register = static_cast<uint16_t>(P[Slot].Value);
  };
  auto Byte = [&](TPresetSlot Slot, uint8_t& Register) {
    if (P[Slot].bPresent) Register = static_cast<uint8_t>(P[Slot].Value);
  };
  // In this order, so that a later entry overrides an earlier one (A after D, W after E).
  Word(psPC, R.PC);
  Word(psS, R.S);
  Word(psU, R.U);
  Word(psX, R.X);
  Word(psY, R.Y);
  if (P[psD].bPresent) R.SetD(static_cast<uint16_t>(P[psD].Value));
  Byte(psCC, R.CC);
  Byte(psA, R.A);
  Byte(psB, R.B);
  Byte(psDP, R.DP);
  Byte(psMD, R.MD);
  Byte(psE, R.E);
  Byte(psF, R.F);
  if (P[psW].bPresent) R.SetW(static_cast<uint16_t>(P[psW].Value));
  Word(psV, R.V);
}

}  // namespace quor
