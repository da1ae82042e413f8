#pragma once
// The register file that both engines work on, and its display text.
#include <cstdint>
#include <string>

#include "isa/cpu_type.h"

namespace quor {

// The condition-code bits.
enum TConditionCode : uint8_t {
  ccCarry = 0x01,
  ccOverflow = 0x02,
  ccZero = 0x04,
  ccNegative = 0x08,
  ccIRQMask = 0x10,
  ccHalfCarry = 0x20,
  ccFIRQMask = 0x40,
  ccEntire = 0x80,
};

struct TRegisters {
  uint16_t PC = 0;
  uint16_t U = 0;
  uint16_t S = 0;
  uint16_t X = 0;
  uint16_t Y = 0;
  uint8_t A = 0;
  uint8_t B = 0;
  uint8_t CC = ccFIRQMask | ccIRQMask;
  uint8_t DP = 0;
  uint8_t E = 0;   // 6309
  uint8_t F = 0;   // 6309
  uint16_t V = 0;  // 6309
  uint8_t MD = 0;  // 6309

  uint16_t D() const { return static_cast<uint16_t>(A << 8 | B); }
  void SetD(uint16_t Value) {
    A = static_cast<uint8_t>(Value >> 8);
    B = static_cast<uint8_t>(Value);
  }
  uint16_t W() const { return static_cast<uint16_t>(E << 8 | F); }
  void SetW(uint16_t Value) {
    E = static_cast<uint8_t>(Value >> 8);
    F = static_cast<uint8_t>(Value);
  }

  friend bool operator==(const TRegisters&, const TRegisters&) = default;
};

// CC as the register display shows it: "50:.F.I....".
std::string FormatConditionCodes(uint8_t CC);

// One line with every register of the processor, as the command line prints it.
std::string FormatRegisters(const TRegisters& R, TCPU_Type CPU);

}  // namespace quor
