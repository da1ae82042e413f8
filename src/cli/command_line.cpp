/*
 * Holds what the quor commands share: registering the assembler flags and turning them into
 * assembler settings, finding the program's folder, parsing hexadecimal addresses, reading
 * FILE@ADDR loads, and the one-line problem reporter. ParseLoad and the command runners report
 * through Problem, which returns false so they can return its result at once.
 */
#include "command_line.h"

#include <charconv>
#include <filesystem>
#include <iostream>

#include "common/file_io.h"
#include "label_definition.h"

namespace quor::cli {

// Starts from a default TAssemblerSettings and overwrites fields from the flags;
// --warn-leading-zero is inverted into bSilentLeadingZero. The logic priority is changed only when
// one of its two flags is given, so with neither the default stays.
TAssemblerSettings TAssemblerFlags::Settings() const {
  TAssemblerSettings s;
  s.bStrictMode = bStrict;
  s.bORG_Changes = bCheckOrg;
  s.bAllowFloatingLabels = bFloatingLabels;
  s.bSilentLeadingZero = !bWarnLeadingZero;
  s.bExecutingChecks = bNoWarnFlow;
  s.bStringIndexFromZero = bStringIndexFromZero;
  if (bLogicHighPriority) s.bLogicOperatorHighPriority = true;
  if (bNoLogicHighPriority) s.bLogicOperatorHighPriority = false;
  s.bSupportStringEscapes = bStringEscapes;
  s.bReportEveryPass = bReportEveryPass;
  s.bDetailedReports = bDetailed;
  s.ProgramDirectory = ProgramDirectory();
  s.Definitions = LabelDefinitions(Definitions);
  return s;
}

void AddAssemblerFlags(CLI::App& Command, TAssemblerFlags& Flags) {
  Command.add_flag("--strict", Flags.bStrict, "strict mode: allow only standard 6809 syntax (qoStrict)");
  Command.add_flag("--check-org", Flags.bCheckOrg, "show ORG statements that change the position (qoCheckORG)");
  Command.add_flag("--floating-labels", Flags.bFloatingLabels,
                   "allow labels alone on a line without a colon (qoAllowFloatingLabels)");
  Command.add_flag("--warn-leading-zero", Flags.bWarnLeadingZero,
                   "warn about numbers with a leading zero, read as octal (qoWarnLeadingZero)");
  Command.add_flag("--no-warn-flow", Flags.bNoWarnFlow,
                   "do not warn about executing data or undefined space (clears qoWarnFlow)");
  Command.add_flag("--string-index-from-zero", Flags.bStringIndexFromZero,
                   "string slices count from 0 (qoStringIndexFromZero)");
  auto* High = Command.add_flag("--logic-high-priority", Flags.bLogicHighPriority,
                                "logical operators bind tighter than comparisons (the default)");
  auto* Low = Command.add_flag("--no-logic-high-priority", Flags.bNoLogicHighPriority,
                               "comparisons bind tighter than logical operators");
  // Giving both priority flags is refused by the parser, so Settings never sees both set.
  High->excludes(Low);
  Command.add_flag("--string-escapes", Flags.bStringEscapes,
                   "strings support escape sequences (qoSupportStringEscapes)");
  Command.add_flag("--report-every-pass", Flags.bReportEveryPass, "show the reports of every pass");
  Command.add_flag("--detailed", Flags.bDetailed, "detailed reports");
  Command.add_option("--cpu", Flags.Cpu, "processor selection")->check(CLI::IsMember({"6809", "6309"}));
  Command.add_option("--max-seconds", Flags.MaxSeconds, "abort an assembly that runs longer (decimal)")
      ->check(CLI::NonNegativeNumber);
  Command
      .add_option("-D,--define", Flags.Definitions,
                  "define a label before the first pass, as NAME EQU VALUE would: NAME (1), NAME=123, "
                  "NAME=$7F or NAME=\"text\" (repeatable)")
      ->allow_extra_args(false)
      ->check(CLI::Validator(
          [](const std::string& Text) {
            // An empty string accepts the value; otherwise the parser's problem text becomes the
            // option's error.
            std::string Problem;
            return ParseLabelDefinition(Text, Problem) ? std::string() : Problem;
          },
          "NAME[=VALUE]"));
}

// Reads the /proc/self/exe link, which Linux provides. When that fails it falls back to the
// current directory, and if that also fails, it returns an empty string.
std::string ProgramDirectory() {
  std::error_code Error;
  const auto Executable = std::filesystem::read_symlink("/proc/self/exe", Error);
  if (!Error) return Executable.parent_path().string();
  return std::filesystem::current_path(Error).string();
}

// For example, "$1F", "0x1f" and "1f" all give 31. At most 8 digits are allowed, so the value fits
// 32 bits. from_chars must consume every digit, so "12G" or "-1" fail. Value is left unchanged on
// any failure.
bool ParseHexNumber(std::string_view Text, uint32_t Limit, uint32_t& Value) {
  if (Text.starts_with('$')) Text.remove_prefix(1);
  else if (Text.starts_with("0x") || Text.starts_with("0X")) Text.remove_prefix(2);
  if (Text.empty() || Text.size() > 8) return false;
  uint32_t Parsed = 0;
  const auto [End, Problem] = std::from_chars(Text.data(), Text.data() + Text.size(), Parsed, 16);
  if (Problem != std::errc() || End != Text.data() + Text.size() || Parsed > Limit) return false;
  Value = Parsed;
  return true;
}

bool Problem(std::string_view Subject, std::string_view What) {
  std::cerr << "quor: " << Subject << ": " << What << '\n';
  return false;
}

bool ParseLoad(const std::string& Text, TLoad& Load) {
  // The last '@' splits the text, so a file name may itself contain '@'. A leading '@' leaves no
  // file name and is refused.
  const size_t At = Text.rfind('@');
  if (At == std::string::npos || At == 0) return Problem("--load " + Text, "expected FILE@ADDR");
  Load.File = Text.substr(0, At);
  if (!ParseHexNumber(std::string_view(Text).substr(At + 1), 0xFFFF, Load.Address)) {
    return Problem("--load " + Text, "the address must be hexadecimal, $0000-$FFFF");
  }
  std::string Error;
  if (!ReadWholeFile(Load.File, Load.Bytes, Error)) return Problem(Load.File, Error);
  // For example, 16 bytes at $FFF0 end exactly at $10000 and fit, but 17 do not. The address is at
  // most $FFFF, so the sum cannot wrap.
  if (Load.Address + Load.Bytes.size() > 0x10000) {
    return Problem(Load.File, std::to_string(Load.Bytes.size()) + " bytes do not fit at $" +
                                  std::string(std::string_view(Text).substr(At + 1)));
  }
  return true;
}

}  // namespace quor::cli
