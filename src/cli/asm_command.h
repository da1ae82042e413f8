#pragma once
// quor asm: assemble a source as the Assemble button does and print the report; for build
// scripts also the assembled bytes in a chosen format, a listing, a make rule and messages
// in the form compilers use.
#include <CLI/CLI.hpp>
#include <string>

#include "command_line.h"

namespace quor::cli {

struct TAsmCommand {
  CLI::App* App = nullptr;
  TAssemblerFlags Flags;
  std::string Source;          // "-": standard input
  std::string ImageFile;       // where to write cells $0000-$FFFF after a successful assembly
  std::string SymbolFile;      // where to write the symbol listing after a successful assembly
  std::string OutputFile;      // -o: the assembled bytes
  std::string OutputFormat;    // --format; empty: by the output file's extension
  std::string OutputRange;     // --range START-END; empty: the planted range
  std::string ListingFile;     // -l
  std::string DependencyFile;  // -M
  std::string ErrorFormat = "report";
};

void AddAsmCommand(CLI::App& Program, TAsmCommand& Command);
int RunAsmCommand(const TAsmCommand& Command);

}  // namespace quor::cli
