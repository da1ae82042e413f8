#pragma once
// quor run: assemble a source (or load binaries), reset the machine and emulate it headless,
// with the console on standard output and standard input feeding the key queue.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "command_line.h"

namespace quor::cli {

struct TRunCommand {
  CLI::App* App = nullptr;
  TAssemblerFlags Flags;
  std::string Source;
  std::vector<std::string> Loads;               // FILE@ADDR
  std::string StartAddress;                     // --pc
  std::vector<std::string> Breakpoints;         // ADDR[:TAB]
  std::vector<std::string> BreakpointPrograms;  // TAB=TEXT
  std::vector<std::string> BreakpointOutputs;   // N=FILE
  uint64_t Cycles = 0;                          // 0: no limit
  std::string ProfileFile;
  std::string ImageFile;  // memory $0000-$FFFF after the run
  bool bTrap = false;
  bool bRegisters = false;
  bool bTrace = false;
  bool bQuiet = false;
};

void AddRunCommand(CLI::App& Program, TRunCommand& Command);
int RunRunCommand(const TRunCommand& Command);

}  // namespace quor::cli
