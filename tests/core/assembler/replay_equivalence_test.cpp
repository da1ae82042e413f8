// Replaying the items of earlier readings must not change anything an assembly shows: every
// source under tests/ and examples/ is assembled with replaying on and off, each in a scratch
// folder of its own, and the two outcomes must be the same in every observable respect.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assembler/assembly_time.h"
#include "scratch_folder.h"
#include "workspace/headless_hosts.h"
#include "workspace/workspace.h"

namespace quor {
namespace {

namespace fs = std::filesystem;

const fs::path TestData = QUOR_TEST_DATA;
const fs::path Examples = TestData / ".." / ".." / "examples";

struct TSymbolState {
  std::string Name;
  int32_t Line, SourceID, LastPass, IntValue, ReferenceCount;
  VarType Mode;
  double FltValue;
  std::string StrValue;
  bool bRedefined;
  bool operator==(const TSymbolState&) const = default;
};

// Everything an assembly leaves behind that a user or a later step can see.
struct TOutcome {
  bool bSucceeded = false;
  int32_t nPass = 0, nErrors = 0, nRedef = 0, nUndef = 0;
  std::vector<std::string> Report;
  std::vector<uint8_t> Values, Flags, Marks, LabelFlags;
  std::vector<int32_t> SourceIndex, Lines;
  std::vector<TSymbolState> Symbols;
  std::map<std::string, std::string> WrittenFiles;
  size_t ReplayedStatements = 0;  // the statements recorded for replaying
};

// Copies the source's folder (sources include their neighbours) into a scratch folder and
// assembles the copy there, so that the files it writes land in the scratch folder.
TOutcome AssembleCopy(const fs::path& Source, bool bReplayItems, bool bReportEveryPass = false) {
  test::TScratchFolder Folder;
  std::vector<std::string> Copied;
  for (const auto& Entry : fs::directory_iterator(Source.parent_path())) {
    if (!Entry.is_regular_file()) continue;
    fs::copy_file(Entry.path(), Folder.Path(Entry.path().filename().string()));
    Copied.push_back(Entry.path().filename().string());
  }
  THeadlessHosts Hosts;
  auto Workspace = std::make_unique<TWorkspace>(Hosts.Hosts(), Hosts.Emulator);
  // The same time and random seed for both assemblies: only replaying may differ.
  std::tm Time{};
  Time.tm_year = 126;
  Time.tm_mon = 1;
  Time.tm_mday = 2;
  Workspace->SetAssemblyClock(std::make_unique<TFixedWallClock>(Time));
  Workspace->SetAssemblySeeds(std::make_unique<TFixedSeed>(1234));
  TAssembler& Asm = Workspace->Assembler;
  Asm.Settings().bReplayItems = bReplayItems;
  Asm.Settings().bReportEveryPass = bReportEveryPass;
  // A bound for sources that never end (forever.asm): an abort at the 200th event check.
  Asm.Settings().StatementsPerEventCheck = 1000;
  Hosts.Activity.AbortAfterCalls(200);
  Workspace->Sources.SetMainFile(Folder.Path(Source.filename().string()).string());

  TOutcome Outcome;
  const TAssemblyResult Result = Asm.Assemble();
  Outcome.bSucceeded = Result.Succeeded();
  Outcome.ReplayedStatements = Result.Counts.nRecordedStatements;
  Outcome.nPass = Result.Counts.nPass;
  Outcome.nErrors = Result.Counts.nErrors;
  Outcome.nRedef = Result.Counts.nRedef;
  Outcome.nUndef = Result.Counts.nUndef;
  Outcome.Report = Hosts.Report.Lines;
  const TMemoryImage& Memory = Workspace->Memory;
  Outcome.Values = Memory.Value;
  Outcome.Flags = Memory.Flags;
  Outcome.Marks = Memory.Marks;
  Outcome.LabelFlags = Memory.LabelFlags;
  Outcome.SourceIndex = Memory.SourceIndex;
  Outcome.Lines = Memory.Line;
  for (const TRec& S : Result.SymbolTable().Symbols()) {
    Outcome.Symbols.push_back(
        {S.Name, S.Line, S.SourceID, S.LastPass, S.IntValue, S.ReferenceCount, S.Mode, S.FltValue, S.StrValue, S.bRedefined});
  }
  for (const auto& Entry : fs::recursive_directory_iterator(Folder.Path(""))) {
    const std::string Name = fs::relative(Entry.path(), Folder.Path("")).generic_string();
    if (Entry.is_regular_file() && std::find(Copied.begin(), Copied.end(), Name) == Copied.end()) {
      Outcome.WrittenFiles[Name] = test::TScratchFolder::Contents(Entry.path());
    }
  }
  return Outcome;
}

std::vector<fs::path> SourcesUnder(const fs::path& Folder) {
  std::vector<fs::path> Sources;
  for (const auto& Entry : fs::recursive_directory_iterator(Folder)) {
    if (Entry.is_regular_file() && Entry.path().extension() == ".asm") Sources.push_back(Entry.path());
  }
  std::sort(Sources.begin(), Sources.end());
  return Sources;
}

void ExpectSameOutcome(const fs::path& Source, bool bReportEveryPass = false) {
  SCOPED_TRACE(Source.string());
  const TOutcome Replayed = AssembleCopy(Source, true, bReportEveryPass);
  const TOutcome Reread = AssembleCopy(Source, false, bReportEveryPass);
  EXPECT_EQ(Replayed.bSucceeded, Reread.bSucceeded);
  EXPECT_EQ(Replayed.nPass, Reread.nPass);
  EXPECT_EQ(Replayed.nErrors, Reread.nErrors);
  EXPECT_EQ(Replayed.nRedef, Reread.nRedef);
  EXPECT_EQ(Replayed.nUndef, Reread.nUndef);
  EXPECT_EQ(Replayed.Report, Reread.Report);
  EXPECT_TRUE(Replayed.Values == Reread.Values) << "the memory image's bytes differ";
  EXPECT_TRUE(Replayed.Flags == Reread.Flags) << "the memory image's flags differ";
  EXPECT_TRUE(Replayed.Marks == Reread.Marks) << "the memory image's marks differ";
  EXPECT_TRUE(Replayed.LabelFlags == Reread.LabelFlags) << "the memory image's label flags differ";
  EXPECT_TRUE(Replayed.SourceIndex == Reread.SourceIndex) << "the bytes' sources differ";
  EXPECT_TRUE(Replayed.Lines == Reread.Lines) << "the bytes' source lines differ";
  EXPECT_TRUE(Replayed.Symbols == Reread.Symbols) << "the symbol tables differ";
  EXPECT_EQ(Replayed.WrittenFiles, Reread.WrittenFiles);
}

TEST(ReplayEquivalence, EverySourceOfTheTestsAndExamplesAssemblesAlikeEitherWay) {
  std::vector<fs::path> Sources = SourcesUnder(TestData);
  const std::vector<fs::path> ExampleSources = SourcesUnder(Examples);
  Sources.insert(Sources.end(), ExampleSources.begin(), ExampleSources.end());
  // The sources written for this test must be among them, or it would prove little.
  ASSERT_GE(Sources.size(), 20u);
  ASSERT_NE(std::find(Sources.begin(), Sources.end(), TestData / "replay" / "settling.asm"), Sources.end());
  for (const fs::path& Source : Sources) ExpectSameOutcome(Source);
}

// A settling source needs many passes, and the replayed items must serve every one of them;
// its statements of plain numbers are replayed whole, and only when replaying is on.
TEST(ReplayEquivalence, SlowlySettlingSourceTakesItsPassesEitherWay) {
  const TOutcome Replayed = AssembleCopy(TestData / "replay" / "settling.asm", true);
  EXPECT_TRUE(Replayed.bSucceeded);
  EXPECT_GE(Replayed.nPass, 5);
  EXPECT_GT(Replayed.ReplayedStatements, 50u);
  EXPECT_EQ(AssembleCopy(TestData / "replay" / "settling.asm", false).ReplayedStatements, 0u);
}

// With reports in every pass, each pass's warnings and errors show: a replayed statement must
// report what reading it again would (the flow into data above all).
TEST(ReplayEquivalence, EveryPassReportsAlikeEitherWay) {
  for (const char* Name : {"statements.asm", "settling.asm", "settings.asm", "errors.asm"}) {
    ExpectSameOutcome(TestData / "replay" / Name, true);
  }
}

}  // namespace
}  // namespace quor
