#include "asm_command.h"

#include <iostream>
#include <memory>

#include "workspace/headless_hosts.h"
#include "workspace/workspace.h"

namespace quor::cli {

void AddAsmCommand(CLI::App& Program, TAsmCommand& Command) {
  Command.App = Program.add_subcommand("asm", "assemble a source as the Assemble button does");
  AddAssemblerFlags(*Command.App, Command.Flags);
  Command.App->add_option("SOURCE", Command.Source, "the main source")->required();
}

int RunAsmCommand(const TAsmCommand& Command) {
  THeadlessHosts Hosts;
  Hosts.Report.OnLine = [](std::string_view Line) { std::cout << Line << '\n'; };
  if (Command.Flags.MaxSeconds > 0) {
    Hosts.Activity.SetTimeLimit(std::chrono::duration<double>(Command.Flags.MaxSeconds));
  }
  auto Workspace = std::make_unique<TWorkspace>(Hosts.Hosts());
  Workspace->Assembler.Settings = Command.Flags.Settings();
  Workspace->CPU = Command.Flags.Cpu == "6309" ? ct6309 : ct6809;
  Workspace->Sources.SetMainFile(Command.Source);
  std::string Error;
  if (!Workspace->Sources.LoadSlot(0, Error)) {
    std::cerr << "quor: " << Command.Source << ": " << Error << '\n';
    return esUsage;
  }
  const TAssemblyOutcome Outcome = Workspace->AssembleProject();
  std::cout.flush();
  return Outcome == TAssemblyOutcome::aoFailed ? esFailed : esSuccess;
}

}  // namespace quor::cli
