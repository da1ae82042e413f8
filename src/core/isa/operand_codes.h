#pragma once
// The operand bytes of the instruction set besides the opcodes: the indexed postbyte, the
// register codes of register pairs and the bits of push and pull masks. The encoder builds
// them, the decoder and the engine take them apart, all three by these names.
#include <cstdint>

namespace quor::isa {

// --- Indexed postbyte. Bit 7 clear: a 5-bit signed offset in bits 0-4 from the index
// register in bits 5-6, never indirect. Bit 7 set: the form in bits 0-3, the index register
// in bits 5-6 and indirection in bit 4.
inline constexpr uint8_t IndexedFormBit = 0x80;
inline constexpr uint8_t IndexedIndirectBit = 0x10;
inline constexpr uint8_t IndexedOffset5Mask = 0x1F;
inline constexpr uint8_t IndexedFormMask = 0x0F;
inline constexpr unsigned IndexRegisterShift = 5;

enum TIndexRegister : uint8_t { irX, irY, irU, irS };

enum TIndexedForm : uint8_t {
  ifPostIncrement = 0x0,    // ,R+
  ifPostIncrement2 = 0x1,   // ,R++
  ifPreDecrement = 0x2,     // ,-R
  ifPreDecrement2 = 0x3,    // ,--R
  ifNoOffset = 0x4,         // ,R
  ifAccumulatorB = 0x5,     // B,R
  ifAccumulatorA = 0x6,     // A,R
  ifAccumulatorE = 0x7,     // E,R (6309)
  ifOffset8 = 0x8,          // n8,R
  ifOffset16 = 0x9,         // n16,R
  ifAccumulatorF = 0xA,     // F,R (6309)
  ifAccumulatorD = 0xB,     // D,R
  ifPCRelative8 = 0xC,      // n8,PCR
  ifPCRelative16 = 0xD,     // n16,PCR
  ifAccumulatorW = 0xE,     // W,R (6309)
  ifExtendedIndirect = 0xF, // [n16], always indirect
};

constexpr TIndexRegister IndexRegisterOf(uint8_t Postbyte) {
  return static_cast<TIndexRegister>(Postbyte >> IndexRegisterShift & 3);
}
constexpr TIndexedForm IndexedFormOf(uint8_t Postbyte) {
  return static_cast<TIndexedForm>(Postbyte & IndexedFormMask);
}
constexpr bool IsOffset5(uint8_t Postbyte) { return (Postbyte & IndexedFormBit) == 0; }
constexpr bool IsIndirect(uint8_t Postbyte) { return (Postbyte & IndexedIndirectBit) != 0; }
// The signed 5-bit offset of a short-offset postbyte.
constexpr int Offset5Of(uint8_t Postbyte) { return ((Postbyte & IndexedOffset5Mask) ^ 0x10) - 0x10; }

constexpr uint8_t IndexedPostbyte(TIndexedForm Form, TIndexRegister Register, bool bIndirect) {
  return static_cast<uint8_t>(IndexedFormBit | Register << IndexRegisterShift |
                              (bIndirect ? IndexedIndirectBit : 0) | Form);
}
constexpr uint8_t Offset5Postbyte(TIndexRegister Register, int Offset) {
  return static_cast<uint8_t>(Register << IndexRegisterShift | (Offset & IndexedOffset5Mask));
}

// The 6309's forms based on W, which take postbytes the other forms leave unused.
enum TWIndexedPostbyte : uint8_t {
  wpNoOffset = 0x8F,                 // ,W
  wpNoOffsetIndirect = 0x90,         // [,W]
  wpOffset16 = 0xAF,                 // n16,W
  wpOffset16Indirect = 0xB0,         // [n16,W]
  wpPostIncrement2 = 0xCF,           // ,W++
  wpPostIncrement2Indirect = 0xD0,   // [,W++]
  wpPreDecrement2 = 0xEF,            // ,--W
  wpPreDecrement2Indirect = 0xF0,    // [,--W]
};

// --- Register codes: a register-pair postbyte (TFR, EXG, the 6309's register arithmetic)
// names the source in its high nibble and the destination in its low nibble.
enum TRegisterCode : uint8_t {
  rcD = 0x0, rcX = 0x1, rcY = 0x2, rcU = 0x3, rcS = 0x4, rcPC = 0x5,
  rcW = 0x6, rcV = 0x7,  // 6309
  rcA = 0x8, rcB = 0x9, rcCC = 0xA, rcDP = 0xB,
  rcZero = 0xC, rcZero2 = 0xD,  // 6309: the zero register
  rcE = 0xE, rcF = 0xF,  // 6309
};

constexpr uint8_t RegisterPairPostbyte(TRegisterCode Source, TRegisterCode Destination) {
  return static_cast<uint8_t>(Source << 4 | Destination);
}
constexpr TRegisterCode PairSourceOf(uint8_t Postbyte) { return static_cast<TRegisterCode>(Postbyte >> 4); }
constexpr TRegisterCode PairDestinationOf(uint8_t Postbyte) { return static_cast<TRegisterCode>(Postbyte & 0x0F); }

// --- Push and pull masks: one bit per register; the other stack pointer shares bit 6.
enum TStackBit : uint8_t {
  sbCC = 0x01, sbA = 0x02, sbB = 0x04, sbDP = 0x08,
  sbX = 0x10, sbY = 0x20, sbOtherStack = 0x40, sbPC = 0x80,
};
inline constexpr uint8_t sbD = sbA | sbB;

// --- Bit-transfer postbyte (BAND and its relatives, LDBT, STBT): the register in bits 6-7,
// the source bit in bits 3-5, the destination bit in bits 0-2.
enum TBitRegister : uint8_t { brCC, brA, brB };

constexpr uint8_t BitTransferPostbyte(TBitRegister Register, int SourceBit, int TargetBit) {
  return static_cast<uint8_t>(Register << 6 | (SourceBit & 7) << 3 | (TargetBit & 7));
}
constexpr unsigned BitRegisterOf(uint8_t Postbyte) { return Postbyte >> 6; }
constexpr int SourceBitOf(uint8_t Postbyte) { return Postbyte >> 3 & 7; }
constexpr int TargetBitOf(uint8_t Postbyte) { return Postbyte & 7; }

}  // namespace quor::isa
