#pragma once
// quor asm -o FILE [--format F] [--range START-END]: the assembled bytes in one of the formats
// of the output statements, written by the same writers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/file_definitions.h"
#include "image/memory_image.h"

namespace quor::cli {

// The names --format takes: bin, ihex, srec, db, hex, c, unit.
std::vector<std::string> OutputFormatNames();

// The file kind of a --format name, or, without one, of the file's extension (.bin, .hex and
// .ihx, .s19, .s28, .s37 and .srec, .h, .pas); nothing when neither tells.
std::optional<TFileKind> OutputFileKind(std::string_view Format, const std::string& FileName);

// Addresses Start .. End, both included.
struct TAddressRange {
  uint32_t Start = 0;
  uint32_t End = 0;
};

// "START-END", hexadecimal as every address on the command line, START <= END <= $FFFF.
std::optional<TAddressRange> ParseAddressRange(std::string_view Text);

// From the lowest to the highest cell that a source line planted; nothing when none did.
std::optional<TAddressRange> PlantedRange(const TMemoryImage& Memory);

// The definition an output statement would register for these bytes; the names of a unit
// or a C header (unit, guard, array) come from the file's name.
TFILE_Def OutputFileDefinition(TFileKind Kind, const std::string& FileName, const TAddressRange& Range);

}  // namespace quor::cli
