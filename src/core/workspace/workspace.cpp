#include "workspace/workspace.h"

#include "keywords/keyword_texts.h"
#include "workspace/assembly_start.h"

#include <cstdio>

namespace quor {

TWorkspace::TWorkspace(const TAssemblyHosts& Hosts, TEmulatorHost& EmulatorHost)
    : LinkEnvironment(Hosts.Environment, Link),
      Assembler(Processor, Memory, Sources, LinkEnvironment.Around(Hosts)),
      Machine(Memory, Processor.SelectedCPU(), EmulatorHost),
      BreakpointTabs(Processor.KeywordTable(), Assembler.Symbols, Machine, DebugOutput),
      Velka(Memory, Processor.SelectedCPU()) {
  Machine.BreakpointPrograms = &BreakpointTabs;
  Colouring.LoadKeywords(KeywordColouringList(), false);
}

void TWorkspace::SetupIdentifiers(bool bInclude6309) {
  if (bInclude6309 == bIdentsInclude6309) return;
  bIdentsInclude6309 = bInclude6309;
  Colouring.LoadKeywords(KeywordColouringList(), bInclude6309);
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
  SetupIdentifiers(CPU() == ct6309);  // a source may have selected the processor
  return bSucceeded ? TAssemblyOutcome::aoSucceeded : TAssemblyOutcome::aoFailed;
}

void TWorkspace::UpdateUserFields(TUserColumn Column) {
  RebuildBreakpointMarks();
  LineFields.Rebuild(Memory, Column, Assembler.bComparisonOn ? &Assembler.ComparisonImage : nullptr);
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
