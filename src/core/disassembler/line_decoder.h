#pragma once
// The line decoder: one line of text for an address of the memory image, shown by the
// emulator's current-instruction line and written by the profile export.
#include <cstdint>
#include <string>

#include "isa/cpu_type.h"

namespace quor {

class TMemoryImage;
class TSourceProvider;

// The source line that produced the byte at Address when its source is open (Sources gives
// its lines), otherwise the instruction decoded there with the direct page DP; bytes without
// a decoding give their dump ("10 10 "). Never fails and changes nothing.
std::string DisassembleLine(const TMemoryImage& Memory, uint16_t Address, TCPU_Type CPU, uint8_t DP,
                            TSourceProvider* Sources);

}  // namespace quor
