#pragma once
// quor tidy: reformat a source (TextTidy, or TextUglify) and print it, or write it back in
// place in the form it was read in.
#include <CLI/CLI.hpp>
#include <string>

#include "command_line.h"

namespace quor::cli {

struct TTidyCommand {
  CLI::App* App = nullptr;
  std::string File;
  bool bUglify = false;
  bool bInPlace = false;
};

void AddTidyCommand(CLI::App& Program, TTidyCommand& Command);
int RunTidyCommand(const TTidyCommand& Command);

}  // namespace quor::cli
