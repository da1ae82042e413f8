#include "assembler/assembly_result.h"

namespace quor {

const TSymbolTable& TAssemblyResult::SymbolTable() const {
  static const TSymbolTable NoSymbols;  // stays empty: nothing adds to a const table
  return Symbols ? *Symbols : NoSymbols;
}

}  // namespace quor
