// A whole Velka run: the two passes, loops, the closing equates, stopping and aborting,
// loading files, what each run starts afresh and what it keeps, and Velka in the workspace.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scratch_folder.h"
#include "velka_fixture.h"
#include "workspace/headless_hosts.h"
#include "workspace/workspace.h"

namespace quor {
namespace {

using test::Code;
using test::Equate;
using test::Item;
using test::Org;
using test::TLines;
using test::TScratchFolder;
using test::VelkaFixture;

class VelkaRun : public VelkaFixture {
 protected:
  // The output of n one-byte "db" lines for the bytes 1, 2, 3 ... from address 0.
  static TLines ByteLines(int n) {
    TLines Lines = {""};
    for (int i = 1; i <= n; ++i) Lines.push_back(Item("", "db $0" + std::to_string(i), "."));
    return Lines;
  }
};

TEST_F(VelkaRun, LoopsRunTheirBodyCountTimes) {
  Plant(0, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  struct TLoopCase {
    TLines Definition;
    int nLines;
  };
  const TLoopCase Cases[] = {
      {{"[3", "b 1", "]"}, 3},
      {{"[0", "b 1", "]"}, 1},      // at least once
      {{"[-5", "b 1", "]"}, 1},
      {{"[x", "b 1", "]"}, 1},      // no number: once
      {{"[ 2 times", "b 1", "]"}, 2},
      {{"[2", "[3", "b 1", "]", "]"}, 6},
      {{"[2", "b 1", "[2", "b 1", "]", "]"}, 6},
      {{"]", "b 1"}, 1},            // a "]" without an open loop does nothing
      {{"[2", "b 1", "]", "]", "b 1"}, 3},
      // Loops start afresh with each pass: a loop left open in pass 1 is not closed in pass 2.
      {{"]", "[2", "b 1"}, 1},
      {{"[9", "b 1"}, 1},
  };
  for (const TLoopCase& Case : Cases) {
    EXPECT_EQ(Run(Case.Definition), ByteLines(Case.nLines)) << ::testing::PrintToString(Case.Definition);
    EXPECT_EQ(Outcome, TVelkaOutcome::voCompleted);
  }
}

TEST_F(VelkaRun, LoopsNestAtMost250Deep) {
  TLines Definition(250, "[1");
  Definition.push_back("_");
  EXPECT_EQ(Run(Definition), TLines{""});
  EXPECT_EQ(Outcome, TVelkaOutcome::voCompleted);
  Definition.insert(Definition.begin(), "[1");
  EXPECT_EQ(Run(Definition), TLines{});
  EXPECT_EQ(Outcome, TVelkaOutcome::voStopped);
}

TEST_F(VelkaRun, TheHostStopsARunawayScript) {
  Host.Activity.AbortAfterCalls(1000);
  EXPECT_EQ(Run({"[7FFFFFFF", "[7FFFFFFF", "_", "]", "]"}), TLines{"ABORTED!"});
  EXPECT_EQ(Outcome, TVelkaOutcome::voAborted);
  EXPECT_EQ(Host.Activity.ProcessCalls, 1000);
}

TEST_F(VelkaRun, TheHostsByteLimitStopsTheRunBeforeTheBlockBeyondIt) {
  // Two blocks of four bytes cover 16 bytes in the two passes.
  Plant(0, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'});
  const std::string First = Item("", "db $41,$42,$43,$44", "ABCD");
  const TLines Complete = {"", First, Item("", "db $45,$46,$47,$48", "EFGH")};
  const struct {
    int64_t Limit;
    TLines Expected;
    TVelkaOutcome Outcome;
    int Calls;  // events are processed after the line that met the limit too
  } Cases[] = {
      {0, Complete, TVelkaOutcome::voCompleted, 4},                 // no limit
      {16, Complete, TVelkaOutcome::voCompleted, 4},                // just enough
      {15, {"", First, "ABORTED!"}, TVelkaOutcome::voAborted, 4},  // the last block of pass 2 goes beyond
      {7, {"ABORTED!"}, TVelkaOutcome::voAborted, 2},              // so does pass 1's second one
  };
  for (const auto& Case : Cases) {
    Host.MaxBytes = Case.Limit;
    Host.Activity.ProcessCalls = 0;
    EXPECT_EQ(Run({"b 4", "b 4"}), Case.Expected) << Case.Limit;
    EXPECT_EQ(Outcome, Case.Outcome) << Case.Limit;
    EXPECT_EQ(Host.Activity.ProcessCalls, Case.Calls) << Case.Limit;
  }
  // A loop of large blocks stops at the third of them, and the next run starts counting afresh.
  Host.MaxBytes = 0x20000;
  Host.Activity.ProcessCalls = 0;
  EXPECT_EQ(Run({"[7FFFFFFF", "z 10000", "]"}), TLines{"ABORTED!"});
  EXPECT_EQ(Host.Activity.ProcessCalls, 6);
  EXPECT_EQ(Run({"z 10000"}), (TLines{"", Item("", "ds $10000,$00")}));
  EXPECT_EQ(Outcome, TVelkaOutcome::voCompleted);
}

TEST_F(VelkaRun, EventsAreProcessedAfterEveryLineOfBothPasses) {
  Plant(0, {0x12});
  // Three empty lines, then the empty header at address 0 before the first item.
  EXPECT_EQ(Run({"[3", "_", "]", "i 1", "c end"}), (TLines{"", "", "", "", Code("", "nop"), " end"}));
  EXPECT_EQ(Host.Activity.ProcessCalls, 2 * (1 + 3 * 2 + 2));
  // Aborted in pass 2: what pass 2 wrote stays, no closing equates come.
  Host.Activity.ProcessCalls = 0;
  Host.Activity.AbortAfterCalls(5);
  EXPECT_EQ(Run({"o 8000", "B 1", "c end"}), (TLines{"", Org("8000"), Item("", "db $00", "."), "ABORTED!"}));
  EXPECT_EQ(Outcome, TVelkaOutcome::voAborted);
}

TEST_F(VelkaRun, ClosingEquatesDefineWhatNoLineCarries) {
  Plant(0x8000, {0xBD, 0x12, 0x34, 0xBD, 0x80, 0x00});
  EXPECT_EQ(Run({"d 5 five", "d 6 6x", "l 9000 entry", "l 8000 start", "d 1000 base", "o 8000", "i 6"}),
            (TLines{"", Org("8000"), Code("start", "jsr L1234"), Code("", "jsr start"),
                    // data labels whose names are labels, code labels not placed, in order of definition
                    Equate("five", "0005"), Equate("entry", "9000"), Equate("base", "1000"),
                    // then the other labels the output uses, by address
                    Equate("L1234", "1234")}));
}

TEST_F(VelkaRun, AnAddressNamedByADataLabelHasOneEquate) {
  Plant(0, {0xBD, 0x12, 0x34});
  EXPECT_EQ(Run({"d 1234 port", "i 3"}), (TLines{"", Code("", "jsr port"), Equate("port", "1234")}));
  // Defined after pass 1 used the number: pass 2 writes the name, and only its equate comes.
  EXPECT_EQ(Run({"i 3", "d 1234 port"}), (TLines{"", Code("", "jsr port"), Equate("port", "1234")}));
}

TEST_F(VelkaRun, PassOneWritesNothingAndPassTwoEverything) {
  Plant(0, {0x12});
  EXPECT_EQ(Run({"c first", "i 1", "_", "c last"}), (TLines{" first", "", Code("", "nop"), "", " last"}));
}

TEST_F(VelkaRun, EachRunStartsAfresh) {
  Plant(0x8000, {0xBD, 0x90, 0x00});
  const TLines Definition = {"l 9000 sub", "C 8000 call", "o 8000", "i 3"};
  const TLines Expected = {"", Org("8000"), Code("", "jsr sub", " call"), Equate("sub", "9000")};
  EXPECT_EQ(Run(Definition), Expected);
  // No duplicate symbol, no comment twice, no placed mark left over.
  EXPECT_EQ(Run(Definition), Expected);
  EXPECT_EQ(Run({"o 8000", "i 3"}), (TLines{"", Org("8000"), Code("", "jsr L9000"), Equate("L9000", "9000")}));
}

TEST_F(VelkaRun, MarksAboveTheSixtyFourKAreClearedToo) {
  Memory->LabelFlags[0x10004] = lfReferenced | lfPlaced;
  EXPECT_EQ(Run({"o 10000", "B 8"}), (TLines{"", Org("10000"), Item("", "db $00,$00,$00,$00,$00,$00,$00,$00", "........")}));
}

TEST_F(VelkaRun, EveryPassStartsWithTheDefaultSettings) {
  Plant(0, {0x00, 0x00});
  // A width set after the block does not reach it in pass 2.
  EXPECT_EQ(Run({"g 2", "G 2 2E 58"}), (TLines{"", Item("", "dg ........"), Item("", "dg ........")}));
}

TEST_F(VelkaRun, FilesLoadAtTheCurrentAddressFromTheDefinitionsFolder) {
  TScratchFolder Folder;
  std::filesystem::create_directories(Folder.Path("sub"));
  TScratchFolder::Write(Folder.Path("sub/data.bin"), "\x12\x39");
  Velka.FileName = Folder.Path("test.def").string();
  // The current address stays: the next command reads the file's bytes.
  EXPECT_EQ(Run({"o 8000", "fsub\\data.bin", "i 2"}), (TLines{"", Org("8000"), Code("", "nop"), Code("", "rts"), ""}));
  EXPECT_EQ(Host.MemoryLoads, 1);  // pass 1 only
  EXPECT_EQ(Memory->Value[0x8001], 0x39);
  // An absolute name; a missing file or a folder: the message, and the run goes on.
  EXPECT_EQ(Run({"o 9000", "f" + Folder.Path("sub/data.bin").string(), "B 1"}),
            (TLines{"", Org("9000"), Item("", "db $12", ".")}));
  EXPECT_EQ(Run({"f missing.bin", "fsub", "_"}), (TLines{"File not found \" missing.bin\"", "File not found \"sub\"", ""}));
  EXPECT_EQ(Outcome, TVelkaOutcome::voCompleted);
  EXPECT_EQ(Host.MemoryLoads, 2);
}

TEST_F(VelkaRun, AFileLoadsAtMost129001Bytes) {
  TScratchFolder Folder;
  std::string Bytes(129001, '\x11');
  Bytes.back() = '\xAA';  // the last byte read: every position above $11000 lands in cell $11000
  Bytes += '\xBB';        // not read
  TScratchFolder::Write(Folder.Path("big.bin"), Bytes);
  Velka.FileName = Folder.Path("big.def").string();
  Run({"fbig.bin"});
  EXPECT_EQ(Outcome, TVelkaOutcome::voCompleted);
  EXPECT_EQ(Memory->Value[0x10FFF], 0x11);
  EXPECT_EQ(Memory->Value[0x11000], 0xAA);
  EXPECT_EQ(Memory->Value[0x11001], 0x00);
}

TEST_F(VelkaRun, DefinitionFilesLoadAndSave) {
  TScratchFolder Folder;
  TScratchFolder::Write(Folder.Path("in.def"), "o 8000\r\n; remark\r\n\r\nc x\n");
  std::string Error;
  ASSERT_TRUE(Velka.LoadDefinition(Folder.Path("in.def").string(), Error)) << Error;
  EXPECT_EQ(Velka.Definition, (TLines{"o 8000", "; remark", "", "c x"}));
  EXPECT_EQ(Velka.FileName, Folder.Path("in.def").string());
  ASSERT_TRUE(Velka.SaveDefinition(Folder.Path("out.def").string(), Error)) << Error;
  EXPECT_EQ(TScratchFolder::Contents(Folder.Path("out.def")), "o 8000\r\n; remark\r\n\r\nc x\r\n");
  EXPECT_EQ(Velka.FileName, Folder.Path("out.def").string());
  EXPECT_FALSE(Velka.LoadDefinition(Folder.Path("none.def").string(), Error));
  EXPECT_EQ(Error, "No such file or directory");
  EXPECT_EQ(Velka.FileName, Folder.Path("out.def").string());
}

TEST(VelkaWorkspace, VelkaRunsOverTheWorkspacesMemoryAndProcessor) {
  THeadlessHosts Hosts;
  TWorkspace Workspace(Hosts.Hosts(), Hosts.Emulator);
  EXPECT_EQ(Workspace.Velka.FileName, "NEWFILE.DEF");
  Workspace.SelectProcessor(ct6309);
  Workspace.Memory.Value[0x1000] = 0x10;  // pshsw, a 6309 instruction
  Workspace.Memory.Value[0x1001] = 0x38;
  Workspace.Velka.Definition = {"o 1000", "i 2"};
  THeadlessVelkaHost Host;
  EXPECT_EQ(Workspace.Velka.VelkaRun(Host), TVelkaOutcome::voCompleted);
  EXPECT_EQ(Workspace.Velka.Output, (TLines{"", Org("1000"), Code("", "pshsw")}));
}

}  // namespace
}  // namespace quor
