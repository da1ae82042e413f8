#pragma once
// The symbol under the mouse in a source editor: the overlay box shows its value, and Go to
// Definition opens the line that defined it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "assembler/symbols.h"

namespace quor {

struct TSymbolWord {
  std::string Text;
  int32_t Column = 0;  // 1-based column of its first character
};

// The run of letters, digits and "_" around Column (1-based) of Text, without its leading
// characters that are neither letters nor "_"; nothing when none is left.
std::optional<TSymbolWord> SymbolWordAt(std::string_view Text, int32_t Column);

struct TSymbolOverlay {
  std::string Text;      // "name = $0000ABCD"
  int32_t Column = 0;    // where the word starts
  int32_t SourceID = 0;  // where the symbol was defined
  int32_t Line = 0;
};

// The overlay for the word at Column of a line, when it names a symbol (looked up without
// counting a reference).
std::optional<TSymbolOverlay> SymbolOverlayAt(const TSymbolTable& Symbols, std::string_view Text, int32_t Column);

}  // namespace quor
