/*
 * Reads and writes bytes, words and longs of a memory image, low byte first. Every access first
 * checks that all of its cells lie inside the image. A read that fails the check gives 0, and a
 * write that fails it changes nothing.
 */
#include "breakpoints/image_access.h"

namespace quor {

namespace {

// Whether the Width cells from Address are all inside the image.
bool Inside(int32_t Address, uint32_t Width) {
  // Address is checked for being negative before the cast, so the cast cannot wrap a negative
  // address into range. A word at the last cell fails because Address + 2 exceeds CellCount.
  return Address >= 0 && static_cast<uint32_t>(Address) + Width <= TMemoryImage::CellCount;
}

uint32_t ReadLittleEndian(const TMemoryImage& Memory, int32_t Address, uint32_t Width) {
  uint32_t Value = 0;
  // The loop walks from the highest cell down, so the cell at Address ends up as the low byte:
  // cells 0x34, 0x12 give 0x1234.
  for (uint32_t i = Width; i-- > 0;) Value = Value << 8 | Memory.Value[static_cast<uint32_t>(Address) + i];
  return Value;
}

void WriteLittleEndian(TMemoryImage& Memory, int32_t Address, uint32_t Width, int32_t Value) {
  // No partial writes happen: a long that would overhang the end stores none of its bytes.
  if (!Inside(Address, Width)) return;
  uint32_t Bits = static_cast<uint32_t>(Value);
  for (uint32_t i = 0; i < Width; ++i, Bits >>= 8) {
    // Each cell takes the low byte of the shifted value: 0x1234 as a word puts 0x34 at Address and
    // 0x12 at Address + 1.
    Memory.Value[static_cast<uint32_t>(Address) + i] = static_cast<uint8_t>(Bits);
  }
}

}  // namespace

uint8_t PeekImageByte(const TMemoryImage& Memory, int32_t Address) {
  // A single byte goes through CellIndex instead of using the address directly as the index.
  return Inside(Address, 1) ? Memory.Value[TMemoryImage::CellIndex(Address)] : 0;
}

uint16_t PeekImageWord(const TMemoryImage& Memory, int32_t Address) {
  return Inside(Address, 2) ? static_cast<uint16_t>(ReadLittleEndian(Memory, Address, 2)) : 0;
}

uint32_t PeekImageLong(const TMemoryImage& Memory, int32_t Address) {
  return Inside(Address, 4) ? ReadLittleEndian(Memory, Address, 4) : 0;
}

void PokeImageByte(TMemoryImage& Memory, int32_t Address, int32_t Value) {
  WriteLittleEndian(Memory, Address, 1, Value);
}

void PokeImageWord(TMemoryImage& Memory, int32_t Address, int32_t Value) {
  WriteLittleEndian(Memory, Address, 2, Value);
}

void PokeImageLong(TMemoryImage& Memory, int32_t Address, int32_t Value) {
  WriteLittleEndian(Memory, Address, 4, Value);
}

}  // namespace quor
