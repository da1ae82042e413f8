#pragma once
// What the quor commands share: the assembler option flags, the processor choice, the
// exit statuses, problems on standard error, binaries to load and the program's own folder.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/assembler_settings.h"

namespace quor::cli {

enum TExitStatus : int { esSuccess = 0, esFailed = 1, esUsage = 2 };

struct TAssemblerFlags {
  bool bStrict = false;
  bool bCheckOrg = false;
  bool bFloatingLabels = false;
  bool bWarnLeadingZero = false;
  bool bNoWarnFlow = false;
  bool bStringIndexFromZero = false;
  bool bLogicHighPriority = false;
  bool bNoLogicHighPriority = false;
  bool bStringEscapes = false;
  bool bReportEveryPass = false;
  bool bDetailed = false;
  std::string Cpu = "6809";
  double MaxSeconds = 0;
  std::vector<std::string> Definitions;  // -D NAME[=VALUE]

  // The desktop program's check-box defaults, changed by the flags given.
  TAssemblerSettings Settings() const;
};

// Registers the assembler's flags (--strict, --check-org ... --cpu, --max-seconds, -D) on a
// command.
void AddAssemblerFlags(CLI::App& Command, TAssemblerFlags& Flags);

// A hexadecimal number as the command line writes addresses: digits with or without a
// leading "$" or "0x". False when the text is not one or the value is above Limit.
bool ParseHexNumber(std::string_view Text, uint32_t Limit, uint32_t& Value);

// Writes "quor: SUBJECT: WHAT" to standard error; false, for returning at once.
bool Problem(std::string_view Subject, std::string_view What);

// A binary named on the command line as FILE@ADDR.
struct TLoad {
  std::string File;
  uint32_t Address = 0;
  std::string Bytes;
};

// FILE@ADDR: the file is read now; its bytes must fit below $10000. False, with the problem
// on standard error, when they do not or the file cannot be read.
bool ParseLoad(const std::string& Text, TLoad& Load);

// The folder that holds the running program.
std::string ProgramDirectory();

}  // namespace quor::cli
