// Arbitrary bytes as an assembler source: the lexer, the evaluator and the pass driver must
// neither crash, hang nor leak. The first byte chooses the option check boxes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "workspace/headless_hosts.h"
#include "workspace/source_slots.h"
#include "workspace/workspace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  using namespace quor;
  // One workspace for the whole run: building its memory image for every input would
  // dominate the time. Every assembly starts from scratch anyway.
  static THeadlessHosts Hosts;
  static auto Workspace = std::make_unique<TWorkspace>(Hosts.Hosts(), Hosts.Emulator);
  if (Size == 0) return 0;

  const uint8_t Options = Data[0];
  TAssemblerSettings& Settings = Workspace->Assembler.Settings;
  Settings.bAllowFloatingLabels = Options & 1;
  Settings.bSilentLeadingZero = Options & 2;
  Settings.bStringIndexFromZero = Options & 4;
  Settings.bLogicOperatorHighPriority = Options & 8;
  Settings.bSupportStringEscapes = Options & 16;
  Settings.bReportEveryPass = Options & 32;
  Settings.bDetailedReports = Options & 64;

  Hosts.Report.Clear();
  Hosts.Options.ClearOptions();
  // A bound for sources that never settle or never end: about a thousand statements (an
  // abort is asked for at the sixth event check, so a source of three passes still ends).
  Settings.StatementsPerEventCheck = 200;
  Hosts.Activity.AbortAfterCalls(6);
  const std::string_view Text(reinterpret_cast<const char*>(Data + 1), Size - 1);
  Workspace->Sources.SetMainText("fuzz.asm", SplitLines(Text));
  Workspace->Assembler.Assemble();
  return 0;
}
