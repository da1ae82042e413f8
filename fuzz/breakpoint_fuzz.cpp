// Arbitrary bytes as the text of a breakpoint tab: the compiler must read any text, and the
// program it makes must run against the machine without leaving its stack or the memory
// image, whatever it computes. The first byte chooses the keyword set and string escapes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "workspace/headless_hosts.h"
#include "workspace/workspace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  using namespace quor;
  // One workspace per keyword set for the whole run: building a memory image, or the
  // keyword tables of a processor, for every input would dominate the time.
  static THeadlessHosts Hosts;
  static auto Workspaces = [] {
    std::array<std::unique_ptr<TWorkspace>, 2> Made;
    for (TCPU_Type CPU : {ct6809, ct6309}) {
      Made[CPU] = std::make_unique<TWorkspace>(Hosts.Hosts(), Hosts.Emulator);
      Made[CPU]->SelectProcessor(CPU);
      // A few symbols of every kind for the names to find.
      Made[CPU]->Sources.SetMainText("fuzz.asm", {"count EQU 3", "ratio EQU 2.5", "name EQU \"x\"", " ORG $1000",
                                                  "start LDA #1", "rec STRUCT", "field DS 2", " SEND"});
      Made[CPU]->AssembleProject();
    }
    return Made;
  }();
  if (Size == 0) return 0;
  Hosts.Emulator.Messages.clear();
  Hosts.Emulator.CodePanelRequests.clear();

  const uint8_t Options = Data[0];
  TWorkspace* Workspace = Workspaces[(Options & 1) ? ct6309 : ct6809].get();
  Workspace->Machine.DataAccess.bIs16Bit = Options & 2;
  const std::string_view Text(reinterpret_cast<const char*>(Data + 1), Size - 1);
  Workspace->SetADataBreakpointText(1, Text);
  Workspace->BreakpointTabs.RunBreakpointProgram(1);
  return 0;
}
