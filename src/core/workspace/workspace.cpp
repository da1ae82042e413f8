#include "workspace/workspace.h"

#include "keywords/keyword_texts.h"
#include "workspace/assembly_start.h"

#include <cstdio>

namespace quor {

TWorkspace::TWorkspace(const TAssemblyHosts& Hosts, TEmulatorHost& EmulatorHost)
    : LinkEnvironment(Hosts.Environment, Link),
      Assembler(Processor, Memory, Sources, LinkEnvironment.Around(Hosts)),
      Machine(Memory, Processor.SelectedCPU(), EmulatorHost),
      BreakpointTabs(Processor.KeywordTable(), Machine, DebugOutput),
      Velka(Memory, Processor.SelectedCPU()),
      Activity(Hosts.Activity) {
  Machine.BreakpointPrograms = &BreakpointTabs;
  Colouring.LoadKeywords(KeywordColouringList(), false);
}

void TWorkspace::SetupIdentifiers(bool bInclude6309) {
  if (bInclude6309 == bIdentsInclude6309) return;
  bIdentsInclude6309 = bInclude6309;
  Colouring.LoadKeywords(KeywordColouringList(), bInclude6309);
}

const TAssemblyResult& TWorkspace::AssembleProject() {
  const TSourceLines* MainLines = Sources.SourceLines(0);
  if (!MainLines || MainLines->empty()) {
    Last = TAssemblyResult{};
    return Last;
  }
  Activity.ShowStatus("Loading text");
  // What the last assembly, and then each run, left is let go before the next run, so that
  // the assembler writes its tables again rather than making new ones (the breakpoint tabs
  // know no names while it runs).
  BreakpointTabs.SetSymbols(nullptr);
  int32_t nRun = 0;
  do {
    Activity.ShowStatus(nRun == 0 ? std::string("Assembling") : "Assembling (Multipass " + std::to_string(nRun) + ")");
    Last = TAssemblyResult{};
    Last = Assembler.Assemble(nRun);
    // The output pass gives the machine its start address and register presets.
    if (Last.bOutputPass) ApplyAssemblyStart(Last.Start, Machine.Registers);
    if (Last.Succeeded() && !Assembler.WriteOutputFiles(Last)) Last.Outcome = TAssemblyOutcome::aoFailed;
    ++nRun;
  } while (Last.Succeeded() && nRun < Last.Counts.MultipassEnd);
  BreakpointTabs.SetSymbols(Last.Symbols);
  ApplyBreakpointDefinitions();
  SetupIdentifiers(CPU() == ct6309);  // a source may have selected the processor
  return Last;
}

void TWorkspace::UpdateUserFields(TUserColumn Column) {
  RebuildBreakpointMarks();
  LineFields.Rebuild(Memory, Column, Last.ComparisonImage.get());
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
