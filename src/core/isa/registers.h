#pragma once
// The registers as operands: their codes in indexed postbytes, register-pair nibbles and
// stack masks.
#include <cstdint>

#include "isa/operand_codes.h"
#include "keywords/tokens.h"

namespace quor::isa {

struct TRegister {
  TToken Token = tNil;
  int8_t IndexRegister = -1;  // its TIndexRegister in an indexed postbyte; -1: not an index register
  int8_t PairNibble = -1;     // its TRegisterCode in a TFR/EXG postbyte; -1: not allowed
  uint8_t StackMask = 0;      // its TStackBit bits in a PSH/PUL mask; 0: not stackable
  uint8_t Width = 0;       // 8 or 16 bits
  bool bOnly6309 = false;
};

// The register a keyword names (A, B, D, X, Y, U, S, PC, CCR, DP, E, F, V, W), or nullptr.
const TRegister* FindRegister(TToken Token);

// The zero register of register pairs: any expression whose value is 0.
inline constexpr TRegister ZeroRegister{tNil, -1, rcZero, 0, 16, true};

}  // namespace quor::isa
