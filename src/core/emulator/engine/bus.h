#pragma once
// Bus accesses: every read and write costs a cycle, sets the cell's read or written flag,
// and stamps the cell with the running instruction's address and age; writes to ROM cells
// keep the old value. Fetches read at PC and advance it.
#include "emulator/engine/engine.h"

namespace quor {

template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::Read(uint16_t Address) {
  ++Cycles;
  Flags[Address] |= mfRead;
  ReadStamp[Address] = InstructionAddress;
  AgeStamp[Address] = Age;
  return Value[Address];
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::Write(uint16_t Address, uint8_t Data) {
  ++Cycles;
  const uint8_t CellFlags = Flags[Address];
  Flags[Address] = CellFlags | mfWritten;
  WriteStamp[Address] = InstructionAddress;
  AgeStamp[Address] = Age;
  if (!(CellFlags & mfROM)) [[likely]] Value[Address] = Data;
}

template <TCPU_Type Cpu>
QUOR_INLINE uint16_t TEngine<Cpu>::ReadWord(uint16_t Address) {
  const uint8_t High = Read(Address);
  return static_cast<uint16_t>(High << 8 | Read(static_cast<uint16_t>(Address + 1)));
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::WriteWord(uint16_t Address, uint16_t Data) {
  Write(Address, static_cast<uint8_t>(Data >> 8));
  Write(static_cast<uint16_t>(Address + 1), static_cast<uint8_t>(Data));
}

template <TCPU_Type Cpu>
QUOR_INLINE uint16_t TEngine<Cpu>::PeekWord(uint16_t Address) {
  const uint16_t Next = static_cast<uint16_t>(Address + 1);
  Flags[Address] |= mfRead;
  Flags[Next] |= mfRead;
  return static_cast<uint16_t>(Value[Address] << 8 | Value[Next]);
}

template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::Fetch() {
  return Read(R.PC++);
}

template <TCPU_Type Cpu>
QUOR_INLINE uint16_t TEngine<Cpu>::FetchWord() {
  const uint8_t High = Fetch();
  return static_cast<uint16_t>(High << 8 | Fetch());
}

// An extended address or a 16-bit branch offset: the word and one internal cycle.
template <TCPU_Type Cpu>
QUOR_INLINE uint16_t TEngine<Cpu>::FetchExtended() {
  const uint16_t Word = FetchWord();
  Idle();
  return Word;
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::Push8(uint16_t& Stack, uint8_t Data) {
  Write(--Stack, Data);
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::Push16(uint16_t& Stack, uint16_t Data) {
  Write(--Stack, static_cast<uint8_t>(Data));
  Write(--Stack, static_cast<uint8_t>(Data >> 8));
}

template <TCPU_Type Cpu>
QUOR_INLINE uint8_t TEngine<Cpu>::Pull8(uint16_t& Stack) {
  return Read(Stack++);
}

template <TCPU_Type Cpu>
QUOR_INLINE uint16_t TEngine<Cpu>::Pull16(uint16_t& Stack) {
  const uint8_t High = Pull8(Stack);
  return static_cast<uint16_t>(High << 8 | Pull8(Stack));
}

}  // namespace quor
