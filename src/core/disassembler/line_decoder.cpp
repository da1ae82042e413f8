#include "disassembler/line_decoder.h"

#include <utility>

#include "disassembler/instruction_decoder.h"
#include "image/memory_image.h"
#include "image/source_provider.h"

namespace quor {

namespace {

// The text of the source line that planted the byte, or nullptr when it has none or its
// source is not open.
const std::string* SourceLine(const TMemoryImage& Memory, uint16_t Address, TSourceProvider* Sources) {
  const int32_t Slot = Memory.SourceIndex[Address];
  const int32_t Line = Memory.Line[Address];
  if (Sources == nullptr || Slot < 0 || Slot >= MaxSources || Line <= 0) return nullptr;
  const TSourceLines* Lines = Sources->SourceLines(Slot);
  // A line number past the end (the source changed since assembly) falls back to decoding.
  if (Lines == nullptr || static_cast<size_t>(Line) > Lines->size()) return nullptr;
  return &(*Lines)[static_cast<size_t>(Line) - 1];
}

}  // namespace

std::string DisassembleLine(const TMemoryImage& Memory, uint16_t Address, TCPU_Type CPU, uint8_t DP,
                            TSourceProvider* Sources) {
  if (const std::string* Line = SourceLine(Memory, Address, Sources)) return *Line;
  TDecoderSetup Setup;
  Setup.Bytes = ImageByteReader(Memory);
  Setup.CPU = CPU;
  Setup.DirectPage = static_cast<uint16_t>(DP << 8);
  Setup.bWrapOpcodeReads = true;
  return std::move(DecodeInstruction(Address, Setup).Text);
}

}  // namespace quor
