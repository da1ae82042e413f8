#include "workspace/workspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/local_time.h"
#include "workspace/headless_hosts.h"

namespace quor {
namespace {

TEST(Workspace, AssembleProjectReportsTheOutcome) {
  THeadlessHosts Hosts;
  TWorkspace Workspace(Hosts.Hosts(), Hosts.Emulator);
  EXPECT_EQ(Workspace.AssembleProject().Outcome, TAssemblyOutcome::aoNothingToDo);
  EXPECT_TRUE(Hosts.Report.Lines.empty());

  Workspace.Sources.SetMainText("a.asm", {"v EQU 1"});
  EXPECT_EQ(Workspace.AssembleProject().Outcome, TAssemblyOutcome::aoSucceeded);
  EXPECT_EQ(Workspace.LastAssembly().Counts.MultipassCnt, 1);

  Workspace.Sources.SetMainText("a.asm", {"v EQU 1/0"});
  EXPECT_EQ(Workspace.AssembleProject().Outcome, TAssemblyOutcome::aoFailed);
}

TEST(Workspace, AnAssemblySetsTheStartAddressAndThePresets) {
  THeadlessHosts Hosts;
  TWorkspace Workspace(Hosts.Hosts(), Hosts.Emulator);
  Workspace.Machine.Registers.A = 0x99;
  Workspace.Sources.SetMainText("a.asm", {"Quor_D EQU $1234", "QuorA EQU $56", " ORG $2000", "go NOP", " END go"});
  ASSERT_EQ(Workspace.AssembleProject().Outcome, TAssemblyOutcome::aoSucceeded);
  const TRegisters& R = Workspace.Machine.Registers;
  EXPECT_EQ(R.PC, 0x2000);
  EXPECT_EQ(R.A, 0x56);  // A after D
  EXPECT_EQ(R.B, 0x34);
}

TEST(Workspace, TimeLimitAbortsAtTheNextEventProcessing) {
  THeadlessHosts Hosts;
  Hosts.Activity.SetTimeLimit(std::chrono::duration<double>(0));
  TWorkspace Workspace(Hosts.Hosts(), Hosts.Emulator);
  Workspace.Sources.SetMainText("a.asm", {"v EQU 1"});
  EXPECT_EQ(Workspace.AssembleProject().Outcome, TAssemblyOutcome::aoAborted);
  EXPECT_EQ(Hosts.Report.Lines, std::vector<std::string>{"ABORTED!"});
}

TEST(Workspace, EachWorkspaceHasItsOwnProcessorAndKeywords) {
  THeadlessHosts Hosts;
  TWorkspace First(Hosts.Hosts(), Hosts.Emulator), Second(Hosts.Hosts(), Hosts.Emulator);
  First.SelectProcessor(ct6309);
  EXPECT_EQ(First.Keywords().LookupToken("LDQ"), tLDQ);
  EXPECT_EQ(Second.Keywords().LookupToken("LDQ"), tNil);
  EXPECT_EQ(Second.CPU(), ct6809);
}

// Selecting the processor brings its keywords with it, and going back takes them away.
TEST(Workspace, SelectingTheProcessorChangesTheKeywordsWithIt) {
  THeadlessHosts Hosts;
  TWorkspace Workspace(Hosts.Hosts(), Hosts.Emulator);
  Workspace.SelectProcessor(ct6309);
  Workspace.Sources.SetMainText("a.asm", {" ORG $1000", " LDW #1"});
  ASSERT_EQ(Workspace.AssembleProject().Outcome, TAssemblyOutcome::aoSucceeded) << Hosts.Report.Lines.front();
  EXPECT_EQ(Workspace.Memory.Value[0x1000], 0x10);
  EXPECT_EQ(Workspace.Memory.Value[0x1001], 0x86);
  Workspace.SelectProcessor(ct6809);
  EXPECT_EQ(Workspace.Keywords().LookupToken("LDW"), tNil);
  EXPECT_EQ(Workspace.AssembleProject().Outcome, TAssemblyOutcome::aoFailed);
}

// The Assemble command returns the result it keeps. It lets the last one go before it starts,
// so the assembler writes the same tables again, unless a caller kept a copy, which then
// stays as it was.
TEST(Workspace, TheLastResultIsKeptAndItsTablesServeTheNextAssembly) {
  THeadlessHosts Hosts;
  TWorkspace Workspace(Hosts.Hosts(), Hosts.Emulator);
  auto AssembleValue = [&](int Value) -> const TAssemblyResult& {
    Workspace.Sources.SetMainText("a.asm", {"value EQU " + std::to_string(Value)});
    return Workspace.AssembleProject();
  };
  auto ValueOf = [](const TAssemblyResult& Result) {
    return Result.SymbolTable().FindSymbol("value", false)->IntValue;
  };
  const TAssemblyResult& Last = AssembleValue(1);
  EXPECT_EQ(&Last, &Workspace.LastAssembly());
  const TSymbolTable* Table = Last.Symbols.get();
  AssembleValue(2);
  EXPECT_EQ(Workspace.LastAssembly().Symbols.get(), Table);
  const TAssemblyResult Kept = Workspace.LastAssembly();
  AssembleValue(3);
  EXPECT_NE(Workspace.LastAssembly().Symbols, Kept.Symbols);
  EXPECT_EQ(ValueOf(Kept), 2);
  EXPECT_EQ(ValueOf(Workspace.LastAssembly()), 3);
}

// The breakpoint tabs look names up in the symbols of the last Assemble command, whether it
// succeeded or not, and are compiled again after it.
TEST(Workspace, TheBreakpointTabsReadTheLastAssemblysSymbols) {
  THeadlessHosts Hosts;
  TWorkspace Workspace(Hosts.Hosts(), Hosts.Emulator);
  const std::vector<std::string>& Report = Workspace.BreakpointTabs.Tab(1).Compiled.Report;
  Workspace.SetADataBreakpointText(1, "value");
  EXPECT_EQ(Report, std::vector<std::string>{}) << "no names before the first assembly";
  Workspace.Sources.SetMainText("a.asm", {"value EQU 5"});
  ASSERT_TRUE(Workspace.AssembleProject().Succeeded());
  EXPECT_EQ(Report, std::vector<std::string>{"push int [00000005]"});
  Workspace.Sources.SetMainText("a.asm", {"value EQU 7", " LDA #1/0"});
  ASSERT_TRUE(Workspace.AssembleProject().Failed());
  EXPECT_EQ(Report, std::vector<std::string>{"push int [00000007]"});
}

// While a multipass assembly runs, the program around it can read which run is under way
// whenever it processes its events (the desktop program's Assemble button shows it).
TEST(Workspace, TheRunUnderWayCanBeReadWhileAMultipassAssemblyRuns) {
  struct TRunWatcher final : TActivityHost {
    bool ProcessEvents() override {
      const int32_t Run = Workspace->Assembler.MultipassRun();
      if (Runs.empty() || Runs.back() != Run) Runs.push_back(Run);
      return false;
    }
    void ShowStatus(std::string_view Text) override { Status.emplace_back(Text); }
    const TWorkspace* Workspace = nullptr;
    std::vector<int32_t> Runs;  // each run once, in the order seen
    std::vector<std::string> Status;
  } Watcher;
  THeadlessHosts Hosts;
  TWorkspace Workspace(TAssemblyHosts{Hosts.Report, Watcher, Hosts.Options, Hosts.Stimulation, Hosts.Environment},
                       Hosts.Emulator);
  Watcher.Workspace = &Workspace;
  Workspace.Sources.SetMainText("a.asm", {" MULTIPASS 3", " DB MULTIPASS"});
  ASSERT_TRUE(Workspace.AssembleProject().Succeeded());
  EXPECT_EQ(Watcher.Runs, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_NE(std::find(Watcher.Status.begin(), Watcher.Status.end(), "Assembling (Multipass 2)"), Watcher.Status.end());
  EXPECT_EQ(Workspace.LastAssembly().Counts.MultipassEnd, 3);
  EXPECT_EQ(Workspace.Memory.Value[0], 2);
}

// With a fixed clock and seed two assemblies see the same time and draw the same numbers.
TEST(Workspace, FixedClockAndSeedMakeAnAssemblyReproducible) {
  const char* Source = "first EQU QUORRAND\nwhen EQU timestr";
  auto Assemble = [&](uint32_t Seed) {
    THeadlessHosts Hosts;
    TWorkspace Workspace(Hosts.Hosts(), Hosts.Emulator);
    Workspace.SetAssemblyClock(std::make_unique<TFixedWallClock>(MakeLocalTime(2026, 12, 13, 15, 4, 0)));
    Workspace.SetAssemblySeeds(std::make_unique<TFixedSeed>(Seed));
    Workspace.Sources.SetMainText("a.asm", SplitLines(Source));
    EXPECT_EQ(Workspace.AssembleProject().Outcome, TAssemblyOutcome::aoSucceeded);
    const TSymbolTable& Symbols = Workspace.LastAssembly().SymbolTable();
    const TRec* When = Symbols.FindSymbol("when", false);
    return std::pair(Symbols.FindSymbol("first", false)->IntValue, When ? When->StrValue : std::string());
  };
  const auto First = Assemble(7), Again = Assemble(7), Other = Assemble(8);
  EXPECT_EQ(First, Again);
  EXPECT_NE(First.first, Other.first);
  EXPECT_EQ(First.second, "03:04 pm Sun 13/Dec/2026");
}

// The editors colour the assembler's keywords, the 6309's only while it is selected, by the
// command, the selector or a source.
TEST(Workspace, KeywordColouringFollowsTheProcessor) {
  THeadlessHosts Hosts;
  TWorkspace Workspace(Hosts.Hosts(), Hosts.Emulator);
  auto IsKeyword = [&](std::string_view Word) {
    return Workspace.KeywordColouring().FindIdentifier(Word, 0, static_cast<int>(Word.size())).Length > 0;
  };
  for (const char* Word : {"LDA", "lda", "QUORCHAROUT", "fcb", "ENDM"}) EXPECT_TRUE(IsKeyword(Word)) << Word;
  EXPECT_FALSE(IsKeyword("Lda"));
  EXPECT_FALSE(IsKeyword("LDW"));
  Workspace.SelectProcessor(ct6309);
  EXPECT_TRUE(IsKeyword("ldw"));
  Workspace.SelectProcessor(ct6809);
  EXPECT_FALSE(IsKeyword("LDW"));
  Workspace.Sources.SetMainText("a.asm", {" QUORSETCPU \"6309\""});
  Workspace.AssembleProject();
  EXPECT_TRUE(IsKeyword("TFM"));
}

}  // namespace
}  // namespace quor
