// quor dis: Velka's output on standard output or in a file, the options, the exit statuses,
// and the round trip from an assembled image through a definition back to the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "quor_process.h"
#include "scratch_folder.h"
#include "velka_lines.h"

namespace {

using quor::test::RunQuor;
using quor::test::TArguments;
using quor::test::TRun;
using quor::test::Code;
using quor::test::Item;
using quor::test::Org;
using quor::test::TScratchFolder;

// QUOR_TEST_DATA names the folder of test sources used by the round trip below.
const std::string Data = QUOR_TEST_DATA;

class QuorDis : public ::testing::Test {
 protected:
  // A program (lda #$12, rts) in prog.bin, and a definition that loads it at $1000.
  void SetUp() override {
    // Write puts the string's bytes into the file. The literal has no embedded zero, so all three
    // bytes are written.
    TScratchFolder::Write(Folder.Path("prog.bin"), "\x86\x12\x39");
    // Definition holds the script's full path so that every test can pass it straight to quor.
    Definition = WriteDefinition("prog.def", "o 1000\nfprog.bin\ni 3\n");
  }

  // The script is written into the scratch folder, and its full path comes back as a string ready
  // to use as an argument.
  std::string WriteDefinition(const std::string& Name, const std::string& Text) {
    TScratchFolder::Write(Folder.Path(Name), Text);
    return Folder.Path(Name).string();
  }

  TScratchFolder Folder;
  std::string Definition;
  // The empty header line that opens every output comes before it.
  const std::string Output = Org("1000") + "\n" + Code("", "lda #$12") + "\n" + Code("", "rts") + "\n\n";
};

TEST_F(QuorDis, PrintsTheOutputAndSucceeds) {
  const TRun Run = RunQuor({"dis", Definition});
  EXPECT_EQ(Run.Status, 0);
  // The expected text is the empty header line followed by Output, with nothing on standard error.
  EXPECT_EQ(Run.Out, "\n" + Output);
  EXPECT_EQ(Run.Err, "");
}

TEST_F(QuorDis, OutputFileHasCrLfLines) {
  const auto File = Folder.Path("out.asm");
  const TRun Run = RunQuor({"dis", "-o", File.string(), Definition});
  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Run.Out, "");
  std::string Expected = "\n" + Output;
  // A CR goes before each LF. After the insert, At points at the CR, so stepping 2 moves past the
  // CR LF pair. For "a\nb\n" the LF is found at 1, the insert gives "a\r\nb\n", and the next
  // search starts at 3 and finds the LF at 4.
  for (size_t At = 0; (At = Expected.find('\n', At)) != std::string::npos; At += 2) Expected.insert(At, "\r");
  EXPECT_EQ(TScratchFolder::Contents(File), Expected);
}

TEST_F(QuorDis, OptionsOfTheVelkaPage) {
  const std::string Program = WriteDefinition("opt.def", "x 4 four\no 1000\nfprog.bin\ni 2\n");
  // --plant-offsets puts the x line's symbol as "four equ 4" at the very start of the output;
  // rfind at 0 checks the start.
  EXPECT_EQ(RunQuor({"dis", "--plant-offsets", Program}).Out.rfind(Item("four", "equ 4", " ") + "\n", 0), 0u);
  // --comment-addr adds the address 1000 to the instruction's line.
  EXPECT_NE(RunQuor({"dis", "--comment-addr", Program}).Out.find(Item("", "lda #$12", "1000  ")), std::string::npos);
  // The processor: a 6309 instruction is data for the 6809.
  TScratchFolder::Write(Folder.Path("w.bin"), "\x10\x86\x12\x34");
  const std::string Load = WriteDefinition("w.def", "fw.bin\ni 4\n");
  EXPECT_NE(RunQuor({"dis", "--cpu", "6309", Load}).Out.find(Code("", "ldw #$1234")), std::string::npos);
  EXPECT_NE(RunQuor({"dis", Load}).Out.find("db $10,$86"), std::string::npos);
}

TEST_F(QuorDis, AnErrorIsExitStatusOneAndLeavesTheOutputFile) {
  // "b" without a length is an error in the script. The run ends with status 1, and the message
  // goes to standard output.
  const std::string Failing = WriteDefinition("bad.def", "o 1000\nb\n");
  const auto File = Folder.Path("out.asm");
  TScratchFolder::Write(File, "earlier output\n");
  const TRun Run = RunQuor({"dis", "-o", File.string(), Failing});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Out, "b command without valid length\n");
  // The -o file still holds its earlier contents, so a failing script does not write its output.
  EXPECT_EQ(TScratchFolder::Contents(File), "earlier output\n");
}

TEST_F(QuorDis, AMissingFileOfTheScriptIsAMessageOnly) {
  // A file that the script names but cannot find is only reported on standard output. The run
  // still ends with status 0.
  const TRun Run = RunQuor({"dis", WriteDefinition("missing.def", "fnone.bin\n_\n")});
  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Run.Out, "File not found \"none.bin\"\n\n");
}

TEST_F(QuorDis, TimeLimitStopsARunawayScript) {
  // The script is made to run far longer than the 0.2-second limit. The limit must stop it with
  // status 1 and only "ABORTED!" on standard output.
  const TRun Run =
      RunQuor({"dis", "--max-seconds", "0.2", WriteDefinition("loop.def", "[7FFFFFFF\n[7FFFFFFF\nZ\n]\n]\n")});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Out, "ABORTED!\n");
}

TEST_F(QuorDis, UnreadableDefinitionIsExitStatusTwoWithTheReason) {
  const TRun Run = RunQuor({"dis", "/nonexistent/missing.def"});
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Out, "");
  EXPECT_EQ(Run.Err, "quor: /nonexistent/missing.def: No such file or directory\n");
  // An -o path in a missing folder is also status 2. Only the start of the message is checked.
  const TRun Unwritable = RunQuor({"dis", "-o", "/nonexistent/dir/out.asm", Definition});
  EXPECT_EQ(Unwritable.Status, 2);
  EXPECT_EQ(Unwritable.Err.rfind("quor: /nonexistent/dir/out.asm: ", 0), 0u);
}

TEST_F(QuorDis, BadUsageIsExitStatusTwo) {
  // The usage faults are: no definition, an unknown processor, an unknown flag, a negative time
  // limit, and -o without its value.
  const TArguments Cases[] = {{"dis"},
                              {"dis", "--cpu", "6502", Definition},
                              {"dis", "--bogus", Definition},
                              {"dis", "--max-seconds", "-1", Definition},
                              {"dis", "-o"}};
  for (const TArguments& Arguments : Cases) {
    const TRun Run = RunQuor(Arguments);
    EXPECT_EQ(Run.Status, 2) << ::testing::PrintToString(Arguments);
    EXPECT_FALSE(Run.Err.empty()) << ::testing::PrintToString(Arguments);
  }
  // --help is the only option here that succeeds, and it lists the options on standard output.
  const TRun Help = RunQuor({"dis", "--help"});
  EXPECT_EQ(Help.Status, 0);
  EXPECT_NE(Help.Out.find("--plant-offsets"), std::string::npos);
}

// Assembled, disassembled by a definition, assembled again: the same 64 KB.
TEST(QuorDisRoundTrip, TheOutputAssemblesToTheSameBytes) {
  TScratchFolder Folder;
  const auto Image = Folder.Path("roundtrip.bin");
  // The source is first assembled into a full 64 KB image, which the definition then disassembles.
  const TRun First = RunQuor({"asm", "--image", Image.string(), Data + "/velka_roundtrip.asm"});
  ASSERT_EQ(First.Status, 0) << First.Out;
  // The definition is copied into the scratch folder beside the image before quor reads it.
  std::filesystem::copy_file(Data + "/velka_roundtrip.def", Folder.Path("velka_roundtrip.def"));
  const auto Source = Folder.Path("again.asm");
  const TRun Disassembly =
      RunQuor({"dis", "--cpu", "6309", "-o", Source.string(), Folder.Path("velka_roundtrip.def").string()});
  ASSERT_EQ(Disassembly.Status, 0) << Disassembly.Out;
  const std::string Text = TScratchFolder::Contents(Source);
  // The disassembly carries the names of the definition and labels of its own.
  for (const char* Part : {"sub                     ldw #$1234", "ldu SCREEN", "bne L1084", "counts B down",
                           "db \"Hello, world!\",CR,$0A", "dw start,sub,L10F5,L1084", "ds $0010,$AA",
                           "dg ..XXXX..", "tfm x+,y+", "band a,3,2,L0040", "lda [,--w]"}) {
    EXPECT_NE(Text.find(Part), std::string::npos) << Part;
  }
  const auto Again = Folder.Path("again.bin");
  const TRun Second = RunQuor({"asm", "--image", Again.string(), Source.string()});
  ASSERT_EQ(Second.Status, 0) << Second.Out;
  const std::string Original = TScratchFolder::Contents(Image);
  const std::string Reassembled = TScratchFolder::Contents(Again);
  ASSERT_EQ(Original.size(), 0x10000u);
  EXPECT_NE(Original.find("Hello, world!"), std::string::npos);
  // The whole images must match. On failure, std::mismatch finds the first differing byte, and its
  // offset is printed in hex.
  EXPECT_TRUE(Original == Reassembled) << "the images differ first at $" << std::hex
                                       << std::mismatch(Original.begin(), Original.end(), Reassembled.begin()).first -
                                              Original.begin();
}

}  // namespace
