#pragma once
// The text output formats of memory: assembler "db" lines, a hex dump, a Pascal unit and a
// C header. Lines are returned without line ends (files use CR LF).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/hex_formats.h"

namespace quor {

std::vector<std::string> AssemblerDataLines(uint32_t Start, uint32_t Length, const TByteReader& Read);

// AddressDigits 0: no addresses; BytesPerLine 0: one byte per line.
std::vector<std::string> HexDumpLines(uint32_t Start, uint32_t Length, uint32_t AddressDigits,
                                      uint32_t BytesPerLine, const TByteReader& Read);

struct TSourceArrayNames {
  std::string FileName;  // as the source gave it
  std::string UnitName;  // unit name or include-guard name
  std::string VarName;   // the array's name
  std::string Comment;   // an extra header line (left out when empty)
  std::string HomePage;  // the address the header's "see" remark names
};

std::vector<std::string> PascalUnitLines(const TSourceArrayNames& Names, int32_t Start, int32_t Length,
                                         const TByteReader& Read);
std::vector<std::string> CHeaderLines(const TSourceArrayNames& Names, int32_t Start, int32_t Length,
                                      const TByteReader& Read);

// A double quote, the text with a backslash before every double quote and backslash, and a
// closing double quote.
std::string QuotedText(std::string_view Text);

}  // namespace quor
