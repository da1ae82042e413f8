/*
 * Reads the deviation list, parses each JSON test file into cases, runs every case through one
 * shared runner on one workspace's machine, and sorts each result into passed, listed deviation or
 * failed. A tally prints after each file and the summed total at the end. An unreadable or
 * malformed deviation list or test file stops the whole run with a usage status, so later files
 * are not run. The exit status reports failure only when some case failed without being on the
 * deviation list.
 */
#include "cputest_command.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "command_line.h"
#include "common/file_io.h"
#include "cpu_test_case.h"
#include "cputest_deviations.inc"  // BuiltInDeviations: the project's deviation list
#include "workspace/headless_hosts.h"
#include "workspace/source_slots.h"

namespace quor::cli {

namespace {

// Each line "NAME: RULE" names a case whose result the engine's own rules decide, and the
// rule; blank lines and lines starting with '#' are ignored.
bool ParseDeviations(std::string_view Text, std::map<std::string, std::string>& Deviations, std::string& Error) {
  int cLine = 0;
  for (const std::string& Line : SplitLines(Text)) {
    ++cLine;
    if (Line.empty() || Line[0] == '#') continue;
    // A line with no colon, or one that starts with a colon (an empty name), is an error that
    // names its 1-based line number.
    const size_t Colon = Line.find(':');
    if (Colon == std::string::npos || Colon == 0) {
      Error = "line " + std::to_string(cLine) + ": expected NAME: RULE";
      return false;
    }
    // Only blanks after the colon are skipped and the name is not trimmed: "ADD1: flags" gives
    // name "ADD1" and rule "flags", "X:" gives an empty rule, and "X : r" gives the name "X ". A
    // repeated name keeps the rule from its last line.
    const size_t RuleStart = Line.find_first_not_of(' ', Colon + 1);
    Deviations[Line.substr(0, Colon)] = RuleStart == std::string::npos ? std::string() : Line.substr(RuleStart);
  }
  return true;
}

// Counts for one file; the command adds each file's counts into a total of the same type.
struct TTally {
  int nPassed = 0;
  int nFailed = 0;
  int nDeviations = 0;  // failed as the deviation list says they do

  std::string Text() const {
    std::string Result = std::to_string(nPassed) + " passed, " + std::to_string(nFailed) + " failed";
    // For example 10, 2 and 3 read "10 passed, 2 failed (3 listed deviations)"; the bracket is
    // left out when no deviation occurred.
    if (nDeviations > 0) Result += " (" + std::to_string(nDeviations) + " listed deviations)";
    return Result;
  }
};

}  // namespace

void AddCpuTestCommand(CLI::App& Program, TCpuTestCommand& Command) {
  Command.App = Program.add_subcommand("cputest", "run single-step CPU test files");
  Command.App->add_flag("-v,--verbose", Command.bVerbose, "show the first difference of each failing case");
  Command.App->add_option("--deviations", Command.DeviationFile,
                          "the list of cases the engine's rules decide differently (default: built in)");
  // Without --cpu the engine stays the 6809 default of the command struct; any other value is
  // refused by the parser.
  Command.App->add_option("--cpu", Command.Cpu, "the engine: 6809 or 6309")
      ->check(CLI::IsMember({"6809", "6309"}));
  Command.App->add_option("FILE", Command.Files, "test files (JSON)")->required();
}

int RunCpuTestCommand(const TCpuTestCommand& Command) {
  std::string Error;
  // A --deviations file replaces the built-in list entirely; the two are never merged.
  std::string DeviationText(BuiltInDeviations);
  if (!Command.DeviationFile.empty() && !ReadWholeFile(Command.DeviationFile, DeviationText, Error)) {
    std::cerr << "quor: " << Command.DeviationFile << ": " << Error << '\n';
    return esUsage;
  }
  std::map<std::string, std::string> Deviations;
  if (!ParseDeviations(DeviationText, Deviations, Error)) {
    std::cerr << "quor: " << (Command.DeviationFile.empty() ? "built-in deviation list" : Command.DeviationFile)
              << ": " << Error << '\n';
    return esUsage;
  }

  THeadlessHosts Hosts;
  // One workspace and one runner serve every file, so cases from all files run on the same machine
  // in turn.
  auto Workspace = std::make_unique<TWorkspace>(Hosts.Hosts(), Hosts.Emulator);
  Workspace->SelectProcessor(Command.Cpu == "6309" ? ct6309 : ct6809);
  TCpuTestRunner Runner(*Workspace);
  TTally Total;
  for (const std::string& File : Command.Files) {
    std::string Text;
    std::vector<TCpuTestCase> Cases;
    if (!ReadWholeFile(File, Text, Error)) {
      std::cerr << "quor: " << File << ": " << Error << '\n';
      return esUsage;
    }
    // Parsing without a callback and with exceptions off makes invalid JSON come back as a
    // discarded value instead of throwing.
    const nlohmann::json Document = nlohmann::json::parse(Text, nullptr, false);
    // Set here because ParseCpuTests is skipped for invalid JSON and so cannot fill in the reason.
    if (Document.is_discarded()) Error = "not valid JSON";
    if (Document.is_discarded() || !ParseCpuTests(Document, Cases, Error)) {
      std::cerr << "quor: " << File << ": " << Error << '\n';
      return esUsage;
    }
    TTally Tally;
    std::vector<std::string> Details;
    for (const TCpuTestCase& Case : Cases) {
      const std::string Difference = Runner.Run(Case);
      // Looked up by case name; a listed case that actually passes is counted as passed, not as a
      // deviation.
      const auto Deviation = Deviations.find(Case.Name);
      if (Difference.empty()) {
        ++Tally.nPassed;
      } else if (Deviation != Deviations.end()) {
        ++Tally.nDeviations;
        // In verbose mode a deviation's detail ends with its rule in brackets, for example "
        // NAME: difference [rule]".
        if (Command.bVerbose) Details.push_back("  " + Case.Name + ": " + Difference + " [" + Deviation->second + "]");
      } else {
        ++Tally.nFailed;
        if (Command.bVerbose) Details.push_back("  " + Case.Name + ": " + Difference);
      }
    }
    // Only the file name, without its folders, labels the tally.
    std::cout << std::filesystem::path(File).filename().string() << ": " << Tally.Text() << '\n';
    for (const std::string& Line : Details) std::cout << Line << '\n';
    Total.nPassed += Tally.nPassed;
    Total.nFailed += Tally.nFailed;
    Total.nDeviations += Tally.nDeviations;
  }
  std::cout << Total.Text() << '\n';
  // Listed deviations never make the command fail; only unlisted failures do.
  return Total.nFailed == 0 ? esSuccess : esFailed;
}

}  // namespace quor::cli
