#pragma once
// quor dis: run a Velka definition script and print (or write) its output.
#include <CLI/CLI.hpp>
#include <string>

#include "command_line.h"

namespace quor::cli {

struct TDisCommand {
  CLI::App* App = nullptr;
  std::string Definition;
  std::string OutputFile;  // -o: the output goes here instead of standard output
  std::string Cpu = "6809";
  bool bCommentAddr = false;
  bool bPlantOffsets = false;
  double MaxSeconds = 0;  // 0: no limit
};

void AddDisCommand(CLI::App& Program, TDisCommand& Command);
int RunDisCommand(const TDisCommand& Command);

}  // namespace quor::cli
