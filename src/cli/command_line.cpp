#include "command_line.h"

#include <filesystem>

namespace quor::cli {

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
  High->excludes(Low);
  Command.add_flag("--string-escapes", Flags.bStringEscapes,
                   "strings support escape sequences (qoSupportStringEscapes)");
  Command.add_flag("--report-every-pass", Flags.bReportEveryPass, "show the reports of every pass");
  Command.add_flag("--detailed", Flags.bDetailed, "detailed reports");
  Command.add_option("--cpu", Flags.Cpu, "processor selection")->check(CLI::IsMember({"6809", "6309"}));
  Command.add_option("--max-seconds", Flags.MaxSeconds, "abort an assembly that runs longer (decimal)")
      ->check(CLI::NonNegativeNumber);
}

std::string ProgramDirectory() {
  std::error_code Error;
  const auto Executable = std::filesystem::read_symlink("/proc/self/exe", Error);
  if (!Error) return Executable.parent_path().string();
  return std::filesystem::current_path(Error).string();
}

}  // namespace quor::cli
