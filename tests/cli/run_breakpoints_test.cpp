// quor run with breakpoint programs: conditional breakpoints, the source's own
// definitions, prints, debug output files, compile errors and bad option values.
#include <gtest/gtest.h>

#include <filesystem>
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

// The --bp option sets a breakpoint at $1002 with tab 3, and --bp-program attaches a condition to
// that tab. The run passes the breakpoint until the condition holds and stops with A=05. A
// breakpoint stop still exits with status 0, and --regs adds the register line after the stop
// message.
TEST(QuorRunBreakpoints, AConditionStopsWhereItHolds) {
  const TRun Run = RunQuor({"run", "-q", "--regs", "--bp", "1002:3", "--bp-program", "3=a = 5", Data + "count.asm"});
  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Run.Out,
            "\"count.asm\":    4 : breakpoint!\n"
            "PC=1002 A=05 B=00 X=0000 Y=0000 U=0000 S=0000 DP=00 CC=50:.F.I....\n");
  EXPECT_EQ(Run.Err, "");
}

// A program whose value is 0 never stops the run, so --cycles 100 is what ends it. The register
// line then shows the state at the end of the cycle budget, with A=$14.
TEST(QuorRunBreakpoints, AProgramYieldingZeroNeverStops) {
  const TRun Run =
      RunQuor({"run", "-q", "--regs", "--cycles", "100", "--bp", "1002:3", "--bp-program", "3=0", Data + "count.asm"});
  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Run.Out, "PC=1002 A=14 B=00 X=0000 Y=0000 U=0000 S=0000 DP=00 CC=50:.F.I....\n");
}

// watch.asm carries its own breakpoint definitions, which stop it at A=06 with no options given. A
// --bp-program for tab 2 replaces the source's program, may use the source's symbol LIMIT, and
// moves the stop to A=07.
TEST(QuorRunBreakpoints, TheSourcesDefinitionsAndTheirReplacement) {
  const TRun Source = RunQuor({"run", "-q", "--regs", Data + "watch.asm"});
  EXPECT_EQ(Source.Status, 0);
  EXPECT_EQ(Source.Out,
            "\"watch.asm\":    4 : breakpoint!\n"
            "PC=1002 A=06 B=00 X=0000 Y=0000 U=0000 S=0000 DP=00 CC=50:.F.I....\n");
  const TRun Replaced = RunQuor({"run", "-q", "--regs", "--bp-program", "2=a = LIMIT + 1", Data + "watch.asm"});
  EXPECT_EQ(Replaced.Out,
            "\"watch.asm\":    4 : breakpoint!\n"
            "PC=1002 A=07 B=00 X=0000 Y=0000 U=0000 S=0000 DP=00 CC=50:.F.I....\n");
}

// The trailing 0 makes the program's value zero, so the breakpoint never stops the run and only
// prints. Each hit writes one line with the values of a and cycle. Within 20 cycles there are four
// hits: A runs 0 to 3, and cycle runs 2, 7, 12, 17, five cycles apart.
TEST(QuorRunBreakpoints, PrintsGoToStandardOutput) {
  const TRun Run = RunQuor({"run", "-q", "--cycles", "20", "--bp", "1002:1", "--bp-program",
                            "1=quorprint(1, a, cycle), 0", Data + "count.asm"});
  EXPECT_EQ(Run.Out, "0 2\n1 7\n2 12\n3 17\n");
}

// While a < 3, output_hex writes a and pc to file 2, as $-prefixed hex, comma-separated, with CRLF
// line ends. That gives three lines, for A=0, 1 and 2. The final a = 4 is the program's value, so
// the run stops when A reaches 4.
TEST(QuorRunBreakpoints, OutputHexWritesADebugOutputFile) {
  TScratchFolder Folder;
  const auto Trace = Folder.Path("trace.txt");
  const TRun Run = RunQuor({"run", "-q", "--bp", "1002:1", "--bp-program", "1=output_hex(a < 3, 2, a, pc), a = 4",
                            "--bp-output", "2=" + Trace.string(), Data + "count.asm"});
  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Run.Out, "\"count.asm\":    4 : breakpoint!\n");
  EXPECT_EQ(TScratchFolder::Contents(Trace), "$0000,$1002\r\n$0001,$1002\r\n$0002,$1002\r\n");
}

TEST(QuorRunBreakpoints, AnUnwritableOutputFileIsNamed) {
  TScratchFolder Folder;
  const std::string Missing = Folder.Path("no_such_folder").string() + "/trace.txt";
  const TRun Run = RunQuor({"run", "-q", "--cycles", "10", "--bp", "1002:1", "--bp-program", "1=output_hex(1, 1, a)",
                            "--bp-output", "1=" + Missing, Data + "count.asm"});
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Err, "quor: " + Missing + ": cannot be written\n");
}

// When a program fails to compile, its parse trace goes to standard output under the tab's
// heading. The error goes to standard error with status 2, and the emulator does not run.
TEST(QuorRunBreakpoints, AProgramThatDoesNotCompileIsReportedAndNotRun) {
  const TRun Run = RunQuor({"run", "-q", "--bp", "1002:3", "--bp-program", "3=a :=", Data + "count.asm"});
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Out, "Breakpoint tab 3:\nAssignment\nSyntax_Error\nToken {a}\nChar {:=}\nNull\n");
  EXPECT_EQ(Run.Err, "quor: --bp-program 3=a :=: the program does not compile\n");

  // The 500 added terms push the compiled program past the 999-instruction limit that the message
  // names. Nothing reaches standard output in this case.
  std::string Long = "3=-1";
  for (int i = 0; i < 500; ++i) Long += "+1";
  const TRun TooLong = RunQuor({"run", "-q", "--bp-program", Long, Data + "count.asm"});
  EXPECT_EQ(TooLong.Status, 2);
  EXPECT_EQ(TooLong.Out, "");
  EXPECT_EQ(TooLong.Err, "quor: --bp-program " + Long + ": the program does not fit in 999 instructions\n");
}

// An empty or non-numeric tab gets the same message as an out-of-range one. A missing '=' or an
// empty file name gets the expected-form message instead.
TEST(QuorRunBreakpoints, BadValuesAreExitStatusTwo) {
  struct TCase {
    TArguments Arguments;
    std::string Err;
  };
  const TCase Cases[] = {
      {{"--bp-program", "0=a"}, "quor: --bp-program 0=a: the tab must be 1-14\n"},
      {{"--bp-program", "15=a"}, "quor: --bp-program 15=a: the tab must be 1-14\n"},
      {{"--bp-program", "x=a"}, "quor: --bp-program x=a: the tab must be 1-14\n"},
      {{"--bp-program", "=a"}, "quor: --bp-program =a: the tab must be 1-14\n"},
      {{"--bp-program", "3"}, "quor: --bp-program 3: expected TAB=TEXT\n"},
      {{"--bp-output", "6=f"}, "quor: --bp-output 6=f: the file number must be 1-5\n"},
      {{"--bp-output", "1="}, "quor: --bp-output 1=: expected N=FILE\n"},
      {{"--bp-output", "f"}, "quor: --bp-output f: expected N=FILE\n"},
  };
  for (const TCase& Case : Cases) {
    // Each case's options sit between "run -q" and the source, which stays last.
    TArguments Arguments = Appended({"run", "-q"}, Case.Arguments);
    Arguments.push_back(Data + "count.asm");
    const TRun Run = RunQuor(Arguments);
    EXPECT_EQ(Run.Status, 2) << ::testing::PrintToString(Case.Arguments);
    EXPECT_EQ(Run.Err, Case.Err) << ::testing::PrintToString(Case.Arguments);
    EXPECT_EQ(Run.Out, "") << ::testing::PrintToString(Case.Arguments);
  }
}

}  // namespace
