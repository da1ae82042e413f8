// quor run: console output and input, stop messages, exit statuses, the register line, the
// trace, the profile, loading binaries, and the benchmark program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "quor_process.h"
#include "scratch_folder.h"

namespace {

using quor::test::Appended;
using quor::test::RunQuor;
using quor::test::TArguments;
using quor::test::TRun;
using quor::test::TScratchFolder;

const std::string Data = std::string(QUOR_TEST_DATA) + "/";
// Holds the folder of bench.asm and bench.bin, which the last two tests use.
const std::string BenchPrograms = QUOR_BENCH_PROGRAMS;

std::string ReadFile(const std::filesystem::path& Path) { return TScratchFolder::Contents(Path); }

// Reads a big-endian word: the byte at Address is the high byte. For example, $99,$35 gives $9935.
// The uint8_t casts keep a byte of $80 or more from sign-extending when char is signed. No bounds
// check is made, so callers first assert that the image is $10000 bytes.
uint16_t Word(const std::string& Image, size_t Address) {
  return static_cast<uint16_t>(static_cast<uint8_t>(Image[Address]) << 8 | static_cast<uint8_t>(Image[Address + 1]));
}

// -q drops the assembly summary line, so only the program's console text remains. --cycles 500
// bounds the run.
TEST(QuorRun, ConsoleOutputEndsLinesWithNewlines) {
  const TRun Run = RunQuor({"run", "-q", "--cycles", "500", Data + "hello.asm"});
  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Run.Out, "Hello, 6809\n");
  EXPECT_EQ(Run.Err, "");
}

TEST(QuorRun, TheReportComesFirstUnlessQuiet) {
  const TRun Run = RunQuor({"run", "--cycles", "500", Data + "hello.asm"});
  EXPECT_EQ(Run.Out, "nErrors = 0 nRedef = 0 nUndef = 0\nHello, 6809\n");
}

TEST(QuorRun, StandardInputFeedsTheKeyQueueUntilABreakpoint) {
  const std::string Input = "abc.def";
  const TRun Run = RunQuor({"run", "-q", "--bp", "1100", Data + "echo.asm"}, &Input);
  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Run.Out, "ABC\n\"echo.asm\":   13 : breakpoint!\n");
}

// Stops caused by the program, such as an unknown opcode, a trapped data byte or assembly errors,
// exit with status 1. A cycle budget running out or a breakpoint exits with status 0.
TEST(QuorRun, StopsAndTheirExitStatuses) {
  struct TCase {
    TArguments Arguments;
    int Status;
    std::string Out;
  };
  const TCase Cases[] = {
      {{"unknown_opcode.asm"}, 1, "Unknown instruction 15 at 2000\n"},
      {{"--trap", "not_code.asm"}, 1, "Byte not executable at 1003\n"},
      {{"--cycles", "8", "not_code.asm"}, 0, ""},  // without the trap the data bytes run as NOPs
      {{"syntax_error.asm"}, 1, "\"syntax_error.asm\":    2  : Syntax Error\nnErrors = 1 nRedef = 0 nUndef = 0\n"},
      {{"--bp", "1000", "--cycles", "100", "hello.asm"}, 0, "\"hello.asm\":    3 : breakpoint!\n"},
  };
  for (const TCase& Case : Cases) {
    TArguments Arguments = Appended({"run", "-q"}, Case.Arguments);
    // Only the last argument is a file name, so only it gets the data folder prefixed. The options
    // stay as given.
    Arguments.back().insert(0, Data);
    const TRun Run = RunQuor(Arguments);
    EXPECT_EQ(Run.Status, Case.Status) << ::testing::PrintToString(Case.Arguments);
    EXPECT_EQ(Run.Out, Case.Out) << ::testing::PrintToString(Case.Arguments);
  }
}

TEST(QuorRun, RegistersAfterPresetsAndTheStartAddress) {
  const TRun Run = RunQuor({"run", "-q", "--cycles", "20", "--regs", Data + "presets.asm"});
  EXPECT_EQ(Run.Out, "PC=1004 A=42 B=00 X=1234 Y=0000 U=0000 S=0EFF DP=20 CC=50:.F.I....\n");
  // On a 6309 source the register line adds E, F, V and MD after CC.
  const TRun Run6309 = RunQuor({"run", "-q", "--cycles", "30", "--regs", Data + "sixty309.asm"});
  EXPECT_EQ(Run6309.Out, "PC=1008 A=FF B=FF X=0000 Y=0000 U=0000 S=0000 DP=00 CC=58:.F.IN... E=80 F=34 V=0000 MD=00\n");
}

// Each trace line shows the address, the instruction bytes, the disassembly and the registers. PC
// equals the line's address, so the registers are the state before the instruction runs.
TEST(QuorRun, TraceShowsEachInstructionBeforeItRuns) {
  const TRun Run = RunQuor({"run", "-q", "--cycles", "7", "--trace", Data + "not_code.asm"});
  EXPECT_EQ(Run.Out,
            "1000  7E 10 03        jmp $1003               PC=1000 A=00 B=00 X=0000 Y=0000 U=0000 S=0000 DP=00 "
            "CC=50:.F.I....\n"
            "1003  12              nop                     PC=1003 A=00 B=00 X=0000 Y=0000 U=0000 S=0000 DP=00 "
            "CC=50:.F.I....\n"
            "1004  12              nop                     PC=1004 A=00 B=00 X=0000 Y=0000 U=0000 S=0000 DP=00 "
            "CC=50:.F.I....\n");
}

TEST(QuorRun, ProfileProfilesEveryAddressWhenTheSourceMarksNone) {
  TScratchFolder Folder;
  const auto Profile = Folder.Path("profile.csv");
  const TRun Run = RunQuor({"run", "-q", "--cycles", "500", "--profile", Profile.string(), Data + "hello.asm"});
  EXPECT_EQ(Run.Status, 0);
  const std::string Text = ReadFile(Profile);
  // The first line is cut after its '\n', so the "\r\n" ending is part of the comparison. Address
  // 4096 is $1000, the program's first instruction.
  EXPECT_EQ(Text.substr(0, Text.find('\n') + 1), "4096    ,1      ,3       ,\"ldx #$100C\"\r\n");
  // 4106 is $100A, and its second field, 6, matches the comment's sixth address.
  EXPECT_NE(Text.find("4106    ,6      ,"), std::string::npos);  // the idle loop, sixth address
}

TEST(QuorRun, BadLoadsAndAddressesAreExitStatusTwo) {
  TScratchFolder Folder;
  const auto Three = Folder.Path("three.bin");
  // The temporary ofstream is closed at the end of the statement, so three.bin holds its 3 bytes
  // before any run starts.
  std::ofstream(Three, std::ios::binary) << "abc";
  struct TCase {
    TArguments Arguments;
    std::string Err;
  };
  // At $FFFE only 2 of the 3 bytes fit below $10000. "10000" is past $FFFF, and a load with no
  // "@ADDR" gets the expected-form message.
  const TCase Cases[] = {
      {{"--load", "/nonexistent/x.bin@1000"}, "quor: /nonexistent/x.bin: No such file or directory\n"},
      {{"--load", Three.string() + "@10000"},
       "quor: --load " + Three.string() + "@10000: the address must be hexadecimal, $0000-$FFFF\n"},
      {{"--load", Three.string()}, "quor: --load " + Three.string() + ": expected FILE@ADDR\n"},
      {{"--load", Three.string() + "@FFFE"}, "quor: " + Three.string() + ": 3 bytes do not fit at $FFFE\n"},
      {{"--load", Three.string() + "@1000", "--pc", "1G"},
       "quor: --pc 1G: the address must be hexadecimal, $0000-$FFFF\n"},
      {{"--load", Three.string() + "@1000", "--bp", "1000:0"}, "quor: --bp 1000:0: the tab must be 1-9\n"},
      {{}, "quor: run: give a SOURCE or --load FILE@ADDR\n"},
  };
  for (const TCase& Case : Cases) {
    const TRun Run = RunQuor(Appended({"run"}, Case.Arguments));
    EXPECT_EQ(Run.Status, 2) << ::testing::PrintToString(Case.Arguments);
    EXPECT_EQ(Run.Err, Case.Err) << ::testing::PrintToString(Case.Arguments);
  }
}

TEST(QuorRun, TheBenchmarkSourceAssemblesToItsBinary) {
  TScratchFolder Folder;
  const auto Image = Folder.Path("image.bin");
  // --image writes the whole 64 KiB of memory after assembly.
  const TRun Run = RunQuor({"asm", "--image", Image.string(), BenchPrograms + "/bench.asm"});
  ASSERT_EQ(Run.Status, 0) << Run.Out;
  const std::string Binary = ReadFile(BenchPrograms + "/bench.bin");
  const std::string Memory = ReadFile(Image);
  ASSERT_EQ(Memory.size(), 0x10000u);
  EXPECT_EQ(Memory.substr(0x1000, Binary.size()), Binary);
  // Together with the next check, this requires the binary to sit alone at $1000. Every byte after
  // it is zero, and the first nonzero byte is at $1000, which also requires bench.bin to start
  // with a nonzero byte.
  EXPECT_EQ(Memory.find_first_not_of('\0', 0x1000 + Binary.size()), std::string::npos);
  EXPECT_EQ(Memory.find_first_not_of('\0'), 0x1000u);
}

TEST(QuorRun, TheBenchmarkRunsTheSameFromSourceAndFromItsBinary) {
  // Past the first pass: PASS (word at $0002) is 1 and PRIMES (at $0006) is 1899.
  TScratchFolder Folder;
  const auto FromSource = Folder.Path("source.bin");
  const auto FromBinary = Folder.Path("binary.bin");
  // The vector ends with --image, so the first appended argument of each run is taken as the image
  // path.
  const TArguments Cycles = {"run", "-q", "--cycles", "4000000", "--image"};
  const TRun Source = RunQuor(Appended(Cycles, {FromSource.string(), BenchPrograms + "/bench.asm"}));
  const TRun Binary = RunQuor(Appended(Cycles, {FromBinary.string(), "--load", BenchPrograms + "/bench.bin@1000"}));
  ASSERT_EQ(Source.Status, 0);
  ASSERT_EQ(Binary.Status, 0);
  const std::string Image = ReadFile(FromSource);
  // Both runs use the same cycle budget, so equal images show that loading the binary at $1000
  // behaves like assembling the source.
  EXPECT_EQ(Image, ReadFile(FromBinary));
  ASSERT_EQ(Image.size(), 0x10000u);
  EXPECT_EQ(Word(Image, 0x0002), 1);
  EXPECT_EQ(Word(Image, 0x0006), 1899);
  EXPECT_EQ(Word(Image, 0x0004), 0x9935);
}

}  // namespace
