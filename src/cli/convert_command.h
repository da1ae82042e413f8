#pragma once
// quor convert: a source from plain text to the formatted file or back, the form chosen by
// the output's name.
#include <CLI/CLI.hpp>
#include <string>

#include "command_line.h"

namespace quor::cli {

struct TConvertCommand {
  CLI::App* App = nullptr;
  std::string Input;
  std::string Output;
};

void AddConvertCommand(CLI::App& Program, TConvertCommand& Command);
int RunConvertCommand(const TConvertCommand& Command);

}  // namespace quor::cli
