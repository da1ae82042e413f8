#pragma once
// quor link: talk to a target board (or the emulated one) as the Tandor page does: fill the
// memory image from a source or binaries, send the registered blocks, then run terminal
// commands one after another, each to its reply or failure, with the terminal's text on
// standard output.
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "command_line.h"

namespace quor::cli {

struct TLinkCommand {
  CLI::App* App = nullptr;
  TAssemblerFlags Flags;
  std::string Port;      // --port DEVICE
  bool bEmulated = false;
  std::string Source;
  std::vector<std::string> Loads;     // FILE@ADDR
  std::vector<std::string> Commands;  // -c, in order
  bool bSend = false;
  bool bTrace = false;
  bool bTraceAll = false;
};

void AddLinkCommand(CLI::App& Program, TLinkCommand& Command);
int RunLinkCommand(const TLinkCommand& Command);

}  // namespace quor::cli
