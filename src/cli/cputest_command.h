#pragma once
// quor cputest: run single-step CPU test files (one instruction per case, from a register
// and memory state to the expected state and cycle count) through the engine.
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace quor::cli {

struct TCpuTestCommand {
  CLI::App* App = nullptr;
  std::vector<std::string> Files;
  std::string DeviationFile;  // empty: the list built into the program
  std::string Cpu = "6809";
  bool bVerbose = false;
};

void AddCpuTestCommand(CLI::App& Program, TCpuTestCommand& Command);
int RunCpuTestCommand(const TCpuTestCommand& Command);

}  // namespace quor::cli
