#include "workspace/workspace.h"

#include "workspace/assembly_start.h"

#include <cstdio>

namespace quor {

TWorkspace::TWorkspace(const TAssemblyHosts& Hosts, TEmulatorHost& EmulatorHost)
    : LinkEnvironment(Hosts.Environment, Link),
      Assembler(Keywords, Memory, Sources, CPU, LinkEnvironment.Around(Hosts)),
      Machine(Memory, CPU, EmulatorHost),
      BreakpointTabs(Keywords, Assembler.Symbols, Machine, DebugOutput),
      Velka(Memory, CPU) {
  Machine.BreakpointPrograms = &BreakpointTabs;
}

TAssemblyOutcome TWorkspace::AssembleProject() {
  const TSourceLines* MainLines = Sources.SourceLines(0);
  if (!MainLines || MainLines->empty()) return TAssemblyOutcome::aoNothingToDo;
  Assembler.Hosts.Activity.ShowStatus("Loading text");
  Assembler.MultipassEnd = 0;
  Assembler.MultipassCnt = 0;
  bool bSucceeded = false;
  do {
    Assembler.Hosts.Activity.ShowStatus(
        Assembler.MultipassCnt == 0 ? std::string("Assembling")
                                    : "Assembling (Multipass " + std::to_string(Assembler.MultipassCnt) + ")");
    bSucceeded = Assembler.Assemble();
    // The output pass gives the machine its start address and register presets.
    if (Assembler.bOutputPass) ApplyAssemblyStart(Assembler, Machine.Registers);
    bSucceeded = bSucceeded && Assembler.WriteOutputFiles();
    ++Assembler.MultipassCnt;
  } while (bSucceeded && Assembler.MultipassCnt < Assembler.MultipassEnd);
  ApplyBreakpointDefinitions();
  return bSucceeded ? TAssemblyOutcome::aoSucceeded : TAssemblyOutcome::aoFailed;
}

std::string TWorkspace::SourcePlaceText(uint16_t Address) const {
  const int32_t cSource = Memory.SourceIndex[Address];
  if (cSource < 0 || cSource >= MaxSources || !Sources.Slot(cSource).bInUse) return {};
  const std::string Name(Sources.ShortName(cSource));
  std::vector<char> Text(Name.size() + 32);
  std::snprintf(Text.data(), Text.size(), "\"%s\":%5d :", Name.c_str(), Memory.Line[Address]);
  return Text.data();
}

}  // namespace quor
