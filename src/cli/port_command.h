#pragma once
// quor port: a Motorola-syntax source (and the sources it includes) rewritten in Quor's
// dialect, with a report of every change.
#include <CLI/CLI.hpp>
#include <string>

#include "command_line.h"

namespace quor::cli {

struct TPortCommand {
  CLI::App* App = nullptr;
  std::string Input;
  std::string Output;  // empty: beside the input, named NAME.quor.EXT; "-": standard output
  std::string From = "motorola";
  std::string ReportFile;
};

void AddPortCommand(CLI::App& Program, TPortCommand& Command);
int RunPortCommand(const TPortCommand& Command);

}  // namespace quor::cli
