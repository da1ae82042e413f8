/*
 * Builds a headless workspace for the chosen processor, loads a Velka definition script into it,
 * sets the two comment and offset options, and runs the script on a headless host, optionally
 * under a time limit. When the run completes and -o was given, the output lines go to that file
 * and nothing is printed. In every other case, including a stopped run, the lines go to standard
 * output. The exit status is failure only when the run did not complete, or usage when the script
 * or output file cannot be handled.
 */
#include "dis_command.h"

#include <chrono>
#include <iostream>
#include <memory>

#include "common/file_io.h"
#include "workspace/headless_hosts.h"
#include "workspace/headless_velka_host.h"
#include "workspace/workspace.h"

namespace quor::cli {

void AddDisCommand(CLI::App& Program, TDisCommand& Command) {
  Command.App = Program.add_subcommand("dis", "run a Velka definition script (disassemble)");
  Command.App->add_option("--cpu", Command.Cpu, "processor selection")->check(CLI::IsMember({"6809", "6309"}));
  Command.App->add_flag("--comment-addr", Command.bCommentAddr, "start each item's comment with its address (CommentAddr)");
  Command.App->add_flag("--plant-offsets", Command.bPlantOffsets,
                        "open the output with equates for the named index offsets (PlantOffsets)");
  Command.App->add_option("-o,--output", Command.OutputFile,
                          "write the output to FILE (CR LF lines) when the script runs to its end");
  Command.App->add_option("--max-seconds", Command.MaxSeconds, "stop a script that runs longer (decimal)")
      ->check(CLI::NonNegativeNumber);
  Command.App->add_option("DEFINITION", Command.Definition, "the definition script")->required();
}

int RunDisCommand(const TDisCommand& Command) {
  THeadlessHosts Hosts;
  auto Workspace = std::make_unique<TWorkspace>(Hosts.Hosts(), Hosts.Emulator);
  Workspace->SelectProcessor(Command.Cpu == "6309" ? ct6309 : ct6809);
  TVelka& Velka = Workspace->Velka;
  std::string Error;
  // A definition that fails to load ends the command before any option is applied or anything is
  // run.
  if (!Velka.LoadDefinition(Command.Definition, Error)) {
    std::cerr << "quor: " << Command.Definition << ": " << Error << '\n';
    return esUsage;
  }
  Velka.bCommentAddr = Command.bCommentAddr;
  Velka.bPlantOffsets = Command.bPlantOffsets;
  THeadlessVelkaHost Host;
  // Zero leaves the run without a limit; the option check already refuses negative values.
  if (Command.MaxSeconds > 0) Host.Activity.SetTimeLimit(std::chrono::duration<double>(Command.MaxSeconds));
  const bool bCompleted = Velka.VelkaRun(Host) == TVelkaOutcome::voCompleted;
  // A stopped run leaves an earlier output file as it was; its messages are printed.
  if (bCompleted && !Command.OutputFile.empty()) {
    // Written only after a completed run, so a stopped run never overwrites an existing output
    // file.
    if (!WriteTextLines(Command.OutputFile, Velka.Output, Error)) {
      std::cerr << "quor: " << Command.OutputFile << ": " << Error << '\n';
      return esUsage;
    }
    return esSuccess;
  }
  for (const std::string& Line : Velka.Output) std::cout << Line << '\n';
  std::cout.flush();
  return bCompleted ? esSuccess : esFailed;
}

}  // namespace quor::cli
