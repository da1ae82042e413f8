/*
 * Registers the port subcommand's options and runs it. The request goes to the porter, and the
 * report of changes is printed on standard error and optionally saved to a file. Then each ported
 * file is written, or with "-" only the main one goes to standard output. Any failure is reported
 * through Problem and ends with the usage status.
 */
#include "port_command.h"

#include <filesystem>
#include <iostream>

#include "common/file_io.h"
#include "porting/program_porter.h"

namespace quor::cli {

namespace {

namespace fs = std::filesystem;

fs::path DefaultOutput(const fs::path& Input) {
  fs::path Output = Input;
  // ".quor" goes before the extension in the same directory: "src/game.asm" becomes
  // "src/game.quor.asm".
  Output.replace_filename(Input.stem().string() + ".quor" + Input.extension().string());
  return Output;
}

}  // namespace

void AddPortCommand(CLI::App& Program, TPortCommand& Command) {
  Command.App = Program.add_subcommand("port", "rewrite a Motorola-syntax source in Quor's dialect");
  Command.App->add_option("IN", Command.Input, "the Motorola-syntax source")->required();
  Command.App->add_option("-o,--output", Command.Output,
                          "the ported source (default IN's name with .quor before its extension; - for standard output)");
  Command.App->add_option("--from", Command.From, "the source's assembler: motorola, or as9 (strictly left to right)")
      ->check(CLI::IsMember({"motorola", "as9"}));
  Command.App->add_option("--report", Command.ReportFile, "also write the report of changes to this file");
}

int RunPortCommand(const TPortCommand& Command) {
  const bool bToStandardOutput = Command.Output == "-";
  porting::TPortRequest Request;
  Request.Input = Command.Input;
  // Even with "-" the porter is given a real file path, the default one; only the first file's
  // text is then printed.
  Request.Output = Command.Output.empty() || bToStandardOutput ? DefaultOutput(Request.Input) : fs::path(Command.Output);
  Request.Dialect = Command.From == "as9" ? porting::TPortDialect::As9 : porting::TPortDialect::Motorola;
  const porting::TPortResult Result = porting::PortProgram(Request);
  if (!Result.bOk) {
    Problem(Result.ProblemSubject, Result.Problem);
    return esUsage;
  }
  // Standard output carries a single text, so a port that yields several files is refused before
  // anything is written.
  if (bToStandardOutput && Result.Files.size() > 1) {
    Problem(Command.Input, "includes other sources: give -o FILE so they can be written beside it");
    return esUsage;
  }

  std::string ReportText;
  for (const porting::TPortChange& Change : Result.Report.Changes()) {
    ReportText += porting::TPortReport::FormatChange(Change) + '\n';
  }
  for (const std::string& Line : Result.Report.SummaryLines()) ReportText += Line + '\n';
  // The report reaches standard error before the report file is tried, so it is seen even when
  // that write fails.
  std::cerr << ReportText;
  std::string Error;
  if (!Command.ReportFile.empty() && !WriteFileAtomically(Command.ReportFile, ReportText, Error)) {
    Problem(Command.ReportFile, Error);
    return esUsage;
  }

  if (bToStandardOutput) {
    std::cout << Result.Files.front().Text;
    std::cout.flush();
    return esSuccess;
  }
  for (const porting::TPortedFile& File : Result.Files) {
    std::error_code Status;
    // A failure to create the directories is ignored here and surfaces as the write's own error.
    if (File.Path.has_parent_path()) fs::create_directories(File.Path.parent_path(), Status);
    if (!WriteFileAtomically(File.Path, File.Text, Error)) {
      Problem(File.Path.string(), Error);
      return esUsage;
    }
  }
  return esSuccess;
}

}  // namespace quor::cli
