#include "workspace/workspace.h"

namespace quor {

TWorkspace::TWorkspace(const TAssemblyHosts& Hosts) : Assembler(Keywords, Memory, Sources, CPU, Hosts) {}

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
    bSucceeded = Assembler.Assemble() && Assembler.WriteOutputFiles();
    ++Assembler.MultipassCnt;
  } while (bSucceeded && Assembler.MultipassCnt < Assembler.MultipassEnd);
  return bSucceeded ? TAssemblyOutcome::aoSucceeded : TAssemblyOutcome::aoFailed;
}

}  // namespace quor
