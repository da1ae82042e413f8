#pragma once
// One 6809/6309 instruction as lower-case assembler text: the three opcode pages, the operand
// forms and the indexed postbytes. The line decoder and Velka both decode through here; what
// differs between them (where bytes come from, whether the opcode reads wrap at $FFFF, the
// direct page, how an address is written) is supplied by the caller.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "isa/cpu_type.h"

namespace quor {

class TMemoryImage;

// The byte at a position; positions run past $FFFF into the image's overflow cells.
struct TByteReader {
  const void* Context = nullptr;
  uint8_t (*Read)(const void* Context, uint32_t Position) = nullptr;
};

// Reads the values of the memory image; positions above $11000 read the cell $11000.
TByteReader ImageByteReader(const TMemoryImage& Memory);

// Appends the text of an address operand (branch and pcr targets, direct and extended
// addresses, [$AAAA]) to Text. Velka writes labels here.
struct TAddressWriter {
  void* Context = nullptr;
  void (*Write)(void* Context, uint16_t Address, std::string& Text) = nullptr;
};

struct TDecoderSetup {
  TByteReader Bytes;
  TCPU_Type CPU = ct6809;
  uint16_t DirectPage = 0;        // DP x 256, added to direct and bit-operation bytes
  bool bWrapOpcodeReads = true;   // prefix and opcode read at the position modulo $10000
  TAddressWriter AddressText;     // no Write: "$" and four hexadecimal digits
};

struct TDecodedInstruction {
  // The instruction; when undecoded, each consumed byte as two digits and a blank.
  std::string Text;
  uint32_t Next = 0;          // the position after the last byte consumed
  bool bDecoded = false;
  bool bEndsRoutine = false;  // jmp, rts or rti: execution does not run on
};

TDecodedInstruction DecodeInstruction(uint32_t Position, const TDecoderSetup& Setup);

// The operand form of an opcode entry, which also tells how many operand bytes follow.
enum class TOperandForm : uint8_t {
  ofNone,               // no entry: the opcode is not decoded
  ofInherent,
  ofRelative8,
  ofRelative16,
  ofImmediate8,
  ofImmediate16,
  ofDirect,
  ofIndexed,
  ofExtended,
  ofImmediateDirect,    // AIM, OIM, EIM, TIM
  ofImmediateIndexed,
  ofImmediateExtended,
  ofRegisterPair,
  ofBlockTransfer,
  ofRegisterList,
  ofBitOperation,
};

struct TOpcodeEntry {
  std::array<char, 11> Text{};  // the mnemonic, Length characters
  uint8_t Length = 0;
  TOperandForm Form = TOperandForm::ofNone;
  bool bOnly6309 = false;
  bool bEndsRoutine = false;
  // TFM: bit 0 "+" after the source, bit 1 "-"; bits 2 and 3 the same after the destination.
  uint8_t BlockSuffixes = 0;

  std::string_view Mnemonic() const { return {Text.data(), Length}; }
};

using TOpcodePage = std::array<TOpcodeEntry, 256>;

// The decoder's table of page 0 (Prefix 0), $10 or $11; any other prefix gives page 0.
const TOpcodePage& OpcodePage(uint8_t Prefix);

}  // namespace quor
