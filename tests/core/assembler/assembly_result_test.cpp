// The result of an assembly: its outcome, the messages the report sink received, kept with
// texts of their own; a result that is kept stays as it was while later assemblies run, and
// one that is let go gives its tables back to the next; copies share the large parts and
// compare by the small ones.
#include <gtest/gtest.h>

#include <ostream>

#include "assembly_fixture.h"
#include "scratch_folder.h"

namespace quor {

// Found by argument-dependent lookup, this lets gtest print a message in failures as its kind
// number, source position and line, and text.
void PrintTo(const TAssemblyMessage& Message, std::ostream* Out) {
  *Out << static_cast<int>(Message.Kind) << " " << Message.cSourceListPos << ":" << Message.Line << " " << Message.Text;
}

namespace {

class AssemblyResultTest : public test::AssemblyFixture {
 protected:
  AssemblyResultTest() {
    // Every message the report sink receives is copied into Seen. Building a std::string gives
    // each kept message a text of its own.
    Hosts.Report.OnMessage = [this](const TReportMessage& Message) {
      Seen.push_back({Message.Kind, Message.cSourceListPos, Message.Line, std::string(Message.Text)});
    };
  }
  // One assembly whose result the caller keeps as long as it likes (the fixture keeps none).
  TAssemblyResult Run(std::string_view Source) {
    // Seen is cleared first, so it holds only this assembly's messages when tests compare it with
    // Result.Messages.
    Seen.clear();
    // Each run replaces the main source under the same path.
    Workspace->Sources.OpenMain(Folder.Path("main.asm").string(), SplitLines(Source));
    return Asm.Assemble();
  }

  test::TScratchFolder Folder;
  std::vector<TAssemblyMessage> Seen;
};

TEST_F(AssemblyResultTest, TheOutcomeOfEachWayAnAssemblyEnds) {
  // Division by zero and a circular pair of EQUs fail, while a macro that invokes itself aborts.
  // Every case is checked to stop after a single pass.
  const std::pair<const char*, TAssemblyOutcome> Cases[] = {
      {" NOP", TAssemblyOutcome::aoSucceeded},
      {"v EQU 1/0", TAssemblyOutcome::aoFailed},
      {"ping EQU pong + 1\npong EQU ping + 1", TAssemblyOutcome::aoFailed},
      {"self MACRO()\n self()\n MEND\n self()", TAssemblyOutcome::aoAborted},
  };
  for (const auto& [Source, Outcome] : Cases) {
    const TAssemblyResult Result = Run(Source);
    EXPECT_EQ(Result.Outcome, Outcome) << Source;
    EXPECT_EQ(Result.Succeeded(), Outcome == TAssemblyOutcome::aoSucceeded) << Source;
    EXPECT_EQ(Result.Failed(), Outcome != TAssemblyOutcome::aoSucceeded) << Source;
    EXPECT_EQ(Result.Counts.MultipassCnt, 1) << Source;
  }
  // The activity host reports an abort after two calls, so this otherwise valid source ends as
  // aborted.
  Hosts.Activity.AbortAfterCalls(2);
  EXPECT_EQ(Run("early EQU late\nlate EQU 1").Outcome, TAssemblyOutcome::aoAborted) << "the user's abort";
  EXPECT_FALSE(TAssemblyResult{}.Failed()) << "nothing to do is no failure";
}

// Errors, warnings, notes, continuations, the invocation notes of macros, unsettled labels,
// and with every pass reported the messages of every pass.
TEST_F(AssemblyResultTest, MessagesAreThoseTheReportSinkReceived) {
  // Turned off so that the leading zero in " DB 017" can give the sink a message to record.
  Asm.Settings().bSilentLeadingZero = false;
  const char* Sources[] = {" NOP\n PSHS A,A\n LDA ,X+++", "m MACRO()\n LDA ,X+++\n MEND\n m()", " DB 017",
                           "ping EQU pong + 1\npong EQU ping + 1", " NOP"};
  // With and without every pass reported, Result.Messages must equal the sink's sequence, in the
  // same order.
  for (bool bEveryPass : {false, true}) {
    Asm.Settings().bReportEveryPass = bEveryPass;
    for (const char* Source : Sources) {
      const TAssemblyResult Result = Run(Source);
      EXPECT_EQ(Result.Messages, Seen) << Source;
    }
  }
  Asm.Settings().bReportEveryPass = false;
  EXPECT_EQ(Run(" PSHS A,A\n LDA ,X+++").Messages,
            (std::vector<TAssemblyMessage>{{TMessageKind::mkWarning, 0, 1, "Duplicated Register"},
                                           {TMessageKind::mkError, 0, 2, "Syntax Error"}}));
  EXPECT_TRUE(Run(" NOP").Messages.empty());
}

TEST_F(AssemblyResultTest, AKeptResultStaysAsItWasWhileLaterAssembliesRun) {
  test::TScratchFolder::Write(Folder.Path("one.bin"), "\x11");
  test::TScratchFolder::Write(Folder.Path("two.bin"), "\x22");
  const TAssemblyResult First =
      Run("value EQU 1\n OUTPUT_BIN \"first.bin\", 0, 1\n IMPORT_COMPARISON \"one.bin\", $100\n QUORMEM $100");
  const TAssemblyResult Second = Run("value EQU 2\n IMPORT_COMPARISON \"two.bin\", $100");
  const TAssemblyResult Third = Run("value EQU 3");

  EXPECT_EQ(First.SymbolTable().FindSymbol("value", false)->IntValue, 1);
  EXPECT_EQ(Second.SymbolTable().FindSymbol("value", false)->IntValue, 2);
  EXPECT_EQ(Third.SymbolTable().FindSymbol("value", false)->IntValue, 3);
  // Comparing the pointers shows that each kept result holds a table of its own.
  EXPECT_NE(First.Symbols, Second.Symbols);
  EXPECT_NE(Second.Symbols, Third.Symbols);

  ASSERT_TRUE(First.Files && Second.Files);
  EXPECT_EQ(First.Files->Definitions()[0].FileName, Folder.Path("first.bin").string());
  // The second source has no OUTPUT_BIN, so its first file definition is of sort ftNull.
  EXPECT_EQ(Second.Files->Definitions()[0].Sort, ftNull);

  ASSERT_TRUE(First.ComparisonImage && Second.ComparisonImage);
  EXPECT_EQ((*First.ComparisonImage)[0x100], 0x11);
  EXPECT_EQ((*Second.ComparisonImage)[0x100], 0x22);
  EXPECT_FALSE(Third.ComparisonImage) << "none was imported";

  EXPECT_EQ(First.MemoryWindows.size(), 1u);
  EXPECT_TRUE(Second.MemoryWindows.empty());
}

TEST_F(AssemblyResultTest, TheNextAssemblyWritesTheTablesOfAResultLetGoAgain) {
  test::TScratchFolder::Write(Folder.Path("one.bin"), "\x11");
  const char* Source = "value EQU 1\n OUTPUT_BIN \"first.bin\", 0, 1\n IMPORT_COMPARISON \"one.bin\", $100";
  // Only the addresses are kept. After First is let go, Second must reuse the same three tables.
  const void* Tables[3];
  {
    const TAssemblyResult First = Run(Source);
    Tables[0] = First.Symbols.get();
    Tables[1] = First.Files.get();
    Tables[2] = First.ComparisonImage.get();
  }
  const TAssemblyResult Second = Run(Source);
  EXPECT_EQ(Second.Symbols.get(), Tables[0]);
  EXPECT_EQ(Second.Files.get(), Tables[1]);
  EXPECT_EQ(Second.ComparisonImage.get(), Tables[2]);
  EXPECT_EQ(Second.SymbolTable().FindSymbol("value", false)->IntValue, 1);
}

TEST_F(AssemblyResultTest, CopiesShareTheLargePartsAndCompareByTheSmallOnes) {
  const char* Source =
      "Quor_PC EQU $1000\n ORG $1000\n PSHS A,A\n QUORMEM $1000, \"data\"\n QUORDATABREAKPOINT 2, \"a = 1\"";
  const TAssemblyResult First = Run(Source);
  // A copy holds the same symbol and file tables as the original, not copies of them.
  const TAssemblyResult Copy = First;
  EXPECT_EQ(Copy.Symbols, First.Symbols);
  EXPECT_EQ(Copy.Files, First.Files);

  // Each small part: equal for the same source again, different for another source.
  using TSame = bool (*)(const TAssemblyResult&, const TAssemblyResult&);
  // The lambdas capture nothing, so each converts to a plain function pointer.
  const std::pair<const char*, TSame> Parts[] = {
      {"counts", [](const TAssemblyResult& A, const TAssemblyResult& B) { return A.Counts == B.Counts; }},
      {"messages", [](const TAssemblyResult& A, const TAssemblyResult& B) { return A.Messages == B.Messages; }},
      {"start", [](const TAssemblyResult& A, const TAssemblyResult& B) { return A.Start == B.Start; }},
      {"memory windows",
       [](const TAssemblyResult& A, const TAssemblyResult& B) { return A.MemoryWindows == B.MemoryWindows; }},
      {"breakpoint definitions",
       [](const TAssemblyResult& A, const TAssemblyResult& B) {
         return A.BreakpointDefinitions == B.BreakpointDefinitions;
       }},
  };
  const TAssemblyResult Again = Run(Source);
  // This source differs from Source in every small part: other messages, no Quor_PC start, no
  // QUORMEM window and no breakpoint definition.
  const TAssemblyResult Other = Run(" ORG $1000\n PSHS B,B\n LDA ,X+++");
  for (const auto& [Part, Same] : Parts) {
    EXPECT_TRUE(Same(Again, First)) << Part;
    EXPECT_FALSE(Same(Other, First)) << Part;
  }
  // Inputs are compared only between two runs of the same source.
  EXPECT_EQ(Again.Inputs, First.Inputs);
}

}  // namespace
}  // namespace quor
