#pragma once
// quor asm: assemble a source as the Assemble button does and print the report.
#include <CLI/CLI.hpp>
#include <string>

#include "command_line.h"

namespace quor::cli {

struct TAsmCommand {
  CLI::App* App = nullptr;
  TAssemblerFlags Flags;
  std::string Source;
  std::string ImageFile;    // where to write cells $0000-$FFFF after a successful assembly
  std::string SymbolFile;   // where to write the symbol listing after a successful assembly
};

void AddAsmCommand(CLI::App& Program, TAsmCommand& Command);
int RunAsmCommand(const TAsmCommand& Command);

}  // namespace quor::cli
