// The quor program itself: what it prints, where, and its exit status.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "quor_process.h"
#include "scratch_folder.h"

namespace {

using quor::test::RunQuor;
using quor::test::TArguments;
using quor::test::TRun;
using quor::test::TScratchFolder;

// QUOR_TEST_DATA names the folder that holds the test sources. Each test appends a file name to it
// and passes the result as a path.
const std::string Data = QUOR_TEST_DATA;

TEST(QuorAsm, PrintsTheReportAndSucceeds) {
  // RunQuor takes the arguments that follow the program name. It returns the exit status, standard
  // output and standard error as three separate fields.
  const TRun Run = RunQuor({"asm", Data + "/print_ok.asm"});
  EXPECT_EQ(Run.Status, 0);
  // The report ends with the three counters on one line. A clean assembly shows all of them as
  // zero and writes nothing to standard error.
  EXPECT_EQ(Run.Out, "Hello, answer 42 \nnErrors = 0 nRedef = 0 nUndef = 0\n");
  EXPECT_EQ(Run.Err, "");
}

TEST(QuorAsm, FailedAssemblyIsExitStatusOne) {
  const TRun Run = RunQuor({"asm", Data + "/syntax_error.asm"});
  EXPECT_EQ(Run.Status, 1);
  // The error goes to standard output, not standard error, as the quoted file name, the source
  // line number and the message. nErrors becomes 1 and the status is 1, which sets a failed
  // assembly apart from the status 2 used for usage and file problems.
  EXPECT_EQ(Run.Out, "\"syntax_error.asm\":    2  : Syntax Error\nnErrors = 1 nRedef = 0 nUndef = 0\n");
}

TEST(QuorAsm, FlagsSetTheOptions) {
  const TRun Run = RunQuor({"asm", "--report-every-pass", "--detailed", Data + "/print_ok.asm"});
  EXPECT_EQ(Run.Status, 0);
  // rfind at position 0 checks that the output begins with "Pass = 1", so a pass header comes
  // before anything else.
  EXPECT_EQ(Run.Out.rfind("Pass = 1\n", 0), 0u);
  // The same source gives nUndef = 1 with these flags but 0 in the plain run above. So the
  // counters are searched for anywhere in the output rather than at a fixed place.
  EXPECT_NE(Run.Out.find("nErrors = 0 nRedef = 0 nUndef = 1\n"), std::string::npos);
}

TEST(QuorAsm, UnreadableSourceIsExitStatusTwoWithTheReason) {
  const TRun Run = RunQuor({"asm", "/nonexistent/missing.asm"});
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Out, "");
  // A source that cannot be opened gives status 2 and an empty standard output. Standard error
  // gets "quor: ", the path and the system's reason.
  EXPECT_EQ(Run.Err, "quor: /nonexistent/missing.asm: No such file or directory\n");
}

TEST(QuorAsm, BadUsageIsExitStatusTwo) {
  // Each entry is a separate usage fault: no command, a command without a file, an unknown
  // processor, an unknown flag, an unknown command, and a flag given together with its negation.
  const TArguments Cases[] = {{},
                              {"asm"},
                              {"asm", "--cpu", "6502", "x.asm"},
                              {"asm", "--bogus", "x.asm"},
                              {"frobnicate"},
                              {"asm", "--logic-high-priority", "--no-logic-high-priority", "x.asm"}};
  for (const TArguments& Arguments : Cases) {
    const TRun Run = RunQuor(Arguments);
    // PrintToString tags each failure with that case's arguments, since the loop would otherwise
    // not show which case failed.
    EXPECT_EQ(Run.Status, 2) << ::testing::PrintToString(Arguments);
    EXPECT_FALSE(Run.Err.empty()) << ::testing::PrintToString(Arguments);
  }
}

// The processor flag brings the 6309's keywords with it, in asm and in run alike.
TEST(QuorAsm, CpuFlagSelectsTheProcessorWithItsKeywords) {
  // Without --cpu the same source fails with status 1. This shows that the default processor does
  // not know a keyword the file uses.
  EXPECT_EQ(RunQuor({"asm", Data + "/ldw.asm"}).Status, 1);
  const TRun Assembled = RunQuor({"asm", "--cpu", "6309", Data + "/ldw.asm"});
  EXPECT_EQ(Assembled.Status, 0) << Assembled.Out;
  // run with -q, a budget of 10 cycles and --regs assembles and executes the source. The register
  // dump must then show E=12 F=34.
  const TRun Run = RunQuor({"run", "-q", "--cpu", "6309", "--cycles", "10", "--regs", Data + "/ldw.asm"});
  EXPECT_EQ(Run.Status, 0) << Run.Out;
  EXPECT_NE(Run.Out.find("E=12 F=34"), std::string::npos) << Run.Out;
}

TEST(Quor, WithoutACommandShowsTheOverview) {
  const TRun Run = RunQuor({});
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Out, "");
  // With no command, the overview goes to standard error with status 2. Each command name must
  // appear there indented by two blanks.
  for (const char* Command : {"asm", "run", "cputest", "dis", "tidy", "convert"}) {
    EXPECT_NE(Run.Err.find(std::string("  ") + Command), std::string::npos) << Command << " in\n" << Run.Err;
  }
}

TEST(QuorAsm, HelpIsExitStatusZero) {
  const TRun Run = RunQuor({"asm", "--help"});
  EXPECT_EQ(Run.Status, 0);
  // Help goes to standard output with status 0. Only one option is looked for in it.
  EXPECT_NE(Run.Out.find("--max-seconds"), std::string::npos);
}

TEST(QuorAsm, TimeLimitStopsARunawayAssembly) {
  // The source never finishes assembling, so the half-second limit must stop it with status 1 and
  // only "ABORTED!" on standard output.
  const TRun Run = RunQuor({"asm", "--max-seconds", "0.5", Data + "/forever.asm"});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Out, "ABORTED!\n");
}

TEST(QuorAsm, ImageHoldsTheSixtyFourKAfterSuccess) {
  TScratchFolder Folder;
  const auto Image = Folder.Path("image.bin");
  // --image writes all of memory after a successful assembly, so the file is 0x10000 = 65,536
  // bytes whatever the source fills.
  const TRun Run = RunQuor({"asm", "--image", Image.string(), Data + "/image.asm"});
  EXPECT_EQ(Run.Status, 0);
  // ASSERT ends the test here if the size is wrong, before the fixed-size read below.
  ASSERT_EQ(std::filesystem::file_size(Image), 0x10000u);
  std::string Bytes(0x10000, '\0');
  FILE* File = fopen(Image.c_str(), "rb");
  ASSERT_NE(File, nullptr);
  EXPECT_EQ(fread(Bytes.data(), 1, Bytes.size(), File), Bytes.size());
  fclose(File);
  // The expected string is built with an explicit length of 3 because it holds a zero byte, which
  // would otherwise end the literal early.
  EXPECT_EQ(Bytes.substr(0x1000, 3), std::string("\x86\x12\0", 3));
  // Read high byte first, the top two bytes give $1000, the address checked just above.
  EXPECT_EQ(Bytes.substr(0xFFFE, 2), std::string("\x10\x00", 2));

  // The image is removed first so that its absence after the failing run proves nothing was
  // written.
  std::filesystem::remove(Image);
  EXPECT_EQ(RunQuor({"asm", "--image", Image.string(), Data + "/syntax_error.asm"}).Status, 1);
  EXPECT_FALSE(std::filesystem::exists(Image));  // nothing written after a failure
  // An image path in a missing folder is a file problem, giving status 2. Only the "quor: PATH: "
  // start of the message is pinned; the reason text is left open.
  const TRun Unwritable = RunQuor({"asm", "--image", "/nonexistent/dir/x.bin", Data + "/image.asm"});
  EXPECT_EQ(Unwritable.Status, 2);
  EXPECT_EQ(Unwritable.Err.rfind("quor: /nonexistent/dir/x.bin: ", 0), 0u);
}

// Paths reach the program as they are, whatever a shell would make of them.
TEST(QuorAsm, AFolderNamedWithShellCharactersHoldsTheSourceAndTheImage) {
  TScratchFolder Scratch;
  // The folder name holds an apostrophe, blanks and a dollar sign. A shell would split it or
  // expand $HOME, so this checks that the path reaches quor exactly as given.
  const auto Folder = Scratch.Path("it's a $HOME");
  ASSERT_TRUE(std::filesystem::create_directory(Folder));
  const auto Source = Folder / "hello.asm";
  const auto Image = Folder / "hello.bin";
  std::filesystem::copy_file(Data + "/hello.asm", Source);
  const TRun Assembled = RunQuor({"asm", "--image", Image.string(), Source.string()});
  EXPECT_EQ(Assembled.Status, 0) << Assembled.Out << Assembled.Err;
  EXPECT_EQ(Assembled.Err, "");
  EXPECT_EQ(TScratchFolder::Contents(Image).size(), 0x10000u);

  const TRun FromSource = RunQuor({"run", "-q", "--cycles", "500", Source.string()});
  EXPECT_EQ(FromSource.Status, 0) << FromSource.Err;
  EXPECT_EQ(FromSource.Out, "Hello, 6809\n");
  // The image is loaded at address 0 with FILE@0 and execution starts at --pc 1000. It must print
  // the same line as running the source directly.
  const TRun FromImage = RunQuor({"run", "-q", "--cycles", "500", "--load", Image.string() + "@0", "--pc", "1000"});
  EXPECT_EQ(FromImage.Status, 0) << FromImage.Err;
  EXPECT_EQ(FromImage.Out, "Hello, 6809\n");
}

TEST(QuorAsm, SymbolListingFile) {
  TScratchFolder Folder;
  const auto Listing = Folder.Path("symbols.sym");
  const TRun Run = RunQuor({"asm", "--symbols", Listing.string(), Data + "/print_ok.asm"});
  EXPECT_EQ(Run.Status, 0);
  // The 4096-byte buffer is cut down to the count fread returns, so Text holds exactly the file
  // when it is shorter.
  std::string Text(4096, '\0');
  FILE* File = fopen(Listing.c_str(), "rb");
  ASSERT_NE(File, nullptr);
  Text.resize(fread(Text.data(), 1, Text.size(), File));
  fclose(File);
  // Each name is padded with blanks to a fixed width, followed by EQU and the value, and each line
  // ends in CR LF. A number appears as four hex digits after $, so 42 becomes $002A; a string
  // appears in quotes.
  EXPECT_EQ(Text, "answer                          EQU $002A\r\ngreeting                        EQU \"Hello\"\r\n");
}

TEST(QuorAsm, TimeLimitAbortsTheAssembly) {
  // One microsecond is too short even for a source that otherwise assembles cleanly. It aborts
  // with the same output and status as a runaway source.
  const TRun Run = RunQuor({"asm", "--max-seconds", "0.000001", Data + "/print_ok.asm"});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Out, "ABORTED!\n");
}

}  // namespace
