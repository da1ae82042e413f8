#pragma once
// The symbol listing: the Symbols view and the EXPORT_SYM files.
#include <cstdint>
#include <string>
#include <vector>

#include "assembler/segments.h"
#include "assembler/symbols.h"

namespace quor {

// The listing options the Symbols view uses.
inline constexpr uint32_t SymbolViewOptions = 0x85FC;

std::vector<std::string> ListSymbols(const TSymbolTable& Symbols, const TSegmentTable& Segments,
                                     uint32_t Options);

}  // namespace quor
