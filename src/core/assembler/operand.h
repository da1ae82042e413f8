#pragma once
// An instruction operand as the operand parser found it.
#include <array>
#include <cstdint>

namespace quor {

enum class TOperandMode : uint8_t { None, Immediate, Direct, Extended, Indexed, ExtendedIndirect };

struct TOperand {
  TOperandMode Mode = TOperandMode::None;
  uint8_t Postbyte = 0;             // indexed and extended-indirect modes
  uint8_t Count = 0;                // operand bytes after the opcode and postbyte
  std::array<uint8_t, 4> Bytes{};   // most significant first
  int32_t Value = 0;                // the evaluated value

  void SetBytes(uint32_t Value, int Length) {
    Count = static_cast<uint8_t>(Length);
    for (int i = 0; i < Length; ++i) Bytes[i] = static_cast<uint8_t>(Value >> (8 * (Length - 1 - i)));
  }
};

// The bytes of one instruction, collected so that they are planted together.
struct TCodeBytes {
  std::array<uint8_t, 8> Bytes{};
  uint8_t Count = 0;

  void Add(uint8_t Byte) { Bytes[Count++] = Byte; }
  void AddWord(uint32_t Word) {
    Add(static_cast<uint8_t>(Word >> 8));
    Add(static_cast<uint8_t>(Word));
  }
  // An opcode, with its page prefix when it has one.
  void AddOpcode(uint16_t Opcode) {
    if (Opcode > 0xFF) Add(static_cast<uint8_t>(Opcode >> 8));
    Add(static_cast<uint8_t>(Opcode));
  }
  // The postbyte of the indexed forms, then the operand bytes.
  void AddOperand(const TOperand& Operand) {
    if (Operand.Mode == TOperandMode::Indexed || Operand.Mode == TOperandMode::ExtendedIndirect) {
      Add(Operand.Postbyte);
    }
    for (int i = 0; i < Operand.Count; ++i) Add(Operand.Bytes[i]);
  }
};

// One remembered instruction size: for index and PC-relative offsets the offset width in
// bits (0, 5, 8 or 16), for short branches 1 (short) or 2 (long).
struct TSizeEntry {
  uint8_t Size = 0;
  int32_t Stamp = 0;  // the statement's number within the current run of statements
};

}  // namespace quor
