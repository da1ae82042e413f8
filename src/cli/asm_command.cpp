#include "asm_command.h"

#include <iostream>
#include <memory>

#include "assembler/symbol_listing.h"
#include "common/file_io.h"
#include "workspace/headless_hosts.h"
#include "workspace/workspace.h"

namespace quor::cli {

void AddAsmCommand(CLI::App& Program, TAsmCommand& Command) {
  Command.App = Program.add_subcommand("asm", "assemble a source as the Assemble button does");
  AddAssemblerFlags(*Command.App, Command.Flags);
  Command.App->add_option("--image", Command.ImageFile, "write memory $0000-$FFFF to FILE after a successful assembly");
  Command.App->add_option("--symbols", Command.SymbolFile, "write the symbol listing to FILE after a successful assembly");
  Command.App->add_option("SOURCE", Command.Source, "the main source")->required();
}

int RunAsmCommand(const TAsmCommand& Command) {
  THeadlessHosts Hosts;
  Hosts.Report.OnLine = [](std::string_view Line) { std::cout << Line << '\n'; };
  if (Command.Flags.MaxSeconds > 0) {
    Hosts.Activity.SetTimeLimit(std::chrono::duration<double>(Command.Flags.MaxSeconds));
  }
  auto Workspace = std::make_unique<TWorkspace>(Hosts.Hosts(), Hosts.Emulator);
  Workspace->Assembler.Settings = Command.Flags.Settings();
  Workspace->SelectProcessor(Command.Flags.Cpu == "6309" ? ct6309 : ct6809);
  Workspace->Sources.SetMainFile(Command.Source);
  std::string Error;
  if (!Workspace->Sources.LoadSlot(0, Error)) {
    std::cerr << "quor: " << Command.Source << ": " << Error << '\n';
    return esUsage;
  }
  const TAssemblyOutcome Outcome = Workspace->AssembleProject();
  std::cout.flush();
  if (Outcome == TAssemblyOutcome::aoFailed) return esFailed;
  if (!Command.ImageFile.empty()) {
    const auto& Value = Workspace->Memory.Value;
    const std::string_view Image(reinterpret_cast<const char*>(Value.data()), 0x10000);
    if (!WriteFileAtomically(Command.ImageFile, Image, Error)) {
      std::cerr << "quor: " << Command.ImageFile << ": " << Error << '\n';
      return esUsage;
    }
  }
  if (!Command.SymbolFile.empty()) {
    std::string Listing;
    for (const std::string& Line :
         ListSymbols(Workspace->Assembler.Symbols, Workspace->Assembler.Segments, SymbolViewOptions)) {
      Listing += Line + "\r\n";
    }
    if (!WriteFileAtomically(Command.SymbolFile, Listing, Error)) {
      std::cerr << "quor: " << Command.SymbolFile << ": " << Error << '\n';
      return esUsage;
    }
  }
  return esSuccess;
}

}  // namespace quor::cli
