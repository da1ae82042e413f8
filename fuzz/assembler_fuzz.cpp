// Arbitrary bytes as an assembler source: the lexer, the evaluator and the pass driver must
// neither crash, hang nor leak. The first byte chooses the option check boxes; when its top
// bit is set, the source is assembled a second time reading every line again, and both
// assemblies must report, count and plant alike (replaying what earlier passes read must
// never change an outcome).
#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assembler/assembly_time.h"
#include "workspace/headless_hosts.h"
#include "workspace/source_slots.h"
#include "workspace/workspace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  using namespace quor;
  // One workspace for the whole run: building its memory image for every input would
  // dominate the time. Every assembly starts from scratch anyway.
  static THeadlessHosts Hosts;
  static auto Workspace = [] {
    auto Made = std::make_unique<TWorkspace>(Hosts.Hosts(), Hosts.Emulator);
    // The same time and random numbers for every assembly, so that two of one source compare.
    Made->SetAssemblyClock(std::make_unique<TFixedWallClock>(std::tm{.tm_mday = 1, .tm_year = 126}));
    Made->SetAssemblySeeds(std::make_unique<TFixedSeed>(1));
    return Made;
  }();
  if (Size == 0) return 0;

  const uint8_t Options = Data[0];
  TAssemblerSettings& Settings = Workspace->Assembler.Settings();
  Settings.bAllowFloatingLabels = Options & 1;
  Settings.bSilentLeadingZero = Options & 2;
  Settings.bStringIndexFromZero = Options & 4;
  Settings.bLogicOperatorHighPriority = Options & 8;
  Settings.bSupportStringEscapes = Options & 16;
  Settings.bReportEveryPass = Options & 32;
  Settings.bDetailedReports = Options & 64;
  Settings.bReplayItems = true;

  Hosts.Report.Clear();
  Hosts.Options.ClearOptions();
  // A bound for sources that never settle or never end: about 150 statements (an abort is
  // asked for at the sixth event check, so a short source of three passes still ends).
  Settings.StatementsPerEventCheck = 25;
  Hosts.Activity.AbortAfterCalls(6);
  const std::string_view Text(reinterpret_cast<const char*>(Data + 1), Size - 1);
  Workspace->Sources.SetMainText("fuzz.asm", SplitLines(Text));
  // Only what is compared is kept of a result: each assembly then writes the same tables.
  auto Summary = [](const TAssemblyResult& Result) {
    const TAssemblyCounts& C = Result.Counts;
    return std::pair(Result.Succeeded(), std::array{C.nPass, C.nErrors, C.nUndef, C.nRedef});
  };
  TAssembler& Asm = Workspace->Assembler;
  const auto [bSucceeded, Counts] = Summary(Asm.Assemble());
  if (!(Options & 128)) return 0;

  const std::vector<std::string> Report = Hosts.Report.Lines;
  const auto Marks = Hosts.Report.Marks;
  const std::vector<uint8_t> Values = Workspace->Memory.Value, Flags = Workspace->Memory.Flags;
  Hosts.Report.Clear();
  Hosts.Options.ClearOptions();
  Hosts.Activity.AbortAfterCalls(6);
  Settings.bReplayItems = false;
  const auto [bRereadSucceeded, RereadCounts] = Summary(Asm.Assemble());
  const bool bSameOutcome = bRereadSucceeded == bSucceeded && RereadCounts == Counts && Hosts.Report.Lines == Report &&
                            Hosts.Report.Marks == Marks && Workspace->Memory.Value == Values &&
                            Workspace->Memory.Flags == Flags;
  if (!bSameOutcome) {
    __builtin_trap();
  }
  return 0;
}
