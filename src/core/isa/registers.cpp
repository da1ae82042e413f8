#include "isa/registers.h"

namespace quor::isa {

const TRegister* FindRegister(TToken Token) {
  static constexpr TRegister Registers[] = {
      {tA, -1, 0x8, 0x02, 8, false},   {tB, -1, 0x9, 0x04, 8, false},
      {tD, -1, 0x0, 0x06, 16, false},  {tU, 0x40, 0x3, 0x40, 16, false},
      {tS, 0x60, 0x4, 0x40, 16, false}, {tX, 0x00, 0x1, 0x10, 16, false},
      {tY, 0x20, 0x2, 0x20, 16, false}, {tPC, -1, 0x5, 0x80, 16, false},
      {tCCR, -1, 0xA, 0x01, 8, false},  {tDP, -1, 0xB, 0x08, 8, false},
      {tDPR, -1, 0xB, 0x08, 8, false},  {tE, -1, 0xE, 0, 8, true},
      {tF, -1, 0xF, 0, 8, true},        {tV, -1, 0x7, 0, 16, true},
      {tW, -1, 0x6, 0, 16, true},
  };
  for (const TRegister& Register : Registers) {
    if (Register.Token == Token) return &Register;
  }
  return nullptr;
}

}  // namespace quor::isa
