#pragma once
// The stack machine's peeks and pokes: straight on the memory image's values, so they set
// no flags, cost no cycles, leave the stamps alone and store even into ROM. Words and longs
// are little-endian. An address outside the image reads 0 and stores nothing.
#include <cstdint>

#include "image/memory_image.h"

namespace quor {

// A byte: 0 below 0 and from $11100 up; addresses above $11000 read cell $11000.
uint8_t PeekImageByte(const TMemoryImage& Memory, int32_t Address);
// Cells Address and Address+1: 0 below 0 and above $110FE.
uint16_t PeekImageWord(const TMemoryImage& Memory, int32_t Address);
// Cells Address to Address+3: 0 below 0 and above $110FC.
uint32_t PeekImageLong(const TMemoryImage& Memory, int32_t Address);

// The low byte, word or the whole value, from the low byte up, when every cell is inside.
void PokeImageByte(TMemoryImage& Memory, int32_t Address, int32_t Value);
void PokeImageWord(TMemoryImage& Memory, int32_t Address, int32_t Value);
void PokeImageLong(TMemoryImage& Memory, int32_t Address, int32_t Value);

}  // namespace quor
