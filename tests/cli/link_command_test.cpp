// quor link: the terminal's commands against the emulated target, usage and exit statuses,
// and the whole way over a pseudo-terminal to the test target.
#include <gtest/gtest.h>

#include <string>

#include "quor_process.h"
#include "scratch_folder.h"
#include "test_target_process.h"

namespace {

using quor::test::Appended;
using quor::test::RunQuor;
using quor::test::TArguments;
using quor::test::TRun;
using quor::test::TScratchFolder;
using quor::test::TTestTargetProcess;

// Data ends with a slash, so file names are appended directly.
const std::string Data = std::string(QUOR_TEST_DATA) + "/";

// DumpLine builds one row of the t display: the address, the byte values, two blanks, a semicolon,
// then the characters.
std::string DumpLine(const std::string& Address, const std::string& Bytes, const std::string& Characters) {
  return Address + " " + Bytes + "  ; " + Characters + "\n";
}

TEST(QuorLink, EachTerminalCommandAgainstTheEmulatedTarget) {
  struct TCase {
    TArguments Arguments;
    int Status;
    std::string Out;
  };
  // Zeros and Dots describe a row of 16 zero bytes as the emulated target shows them before
  // anything is written.
  const std::string Zeros = "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
  const std::string Dots(16, '.');
  // Each case's -c commands run in order in one process. m with values replies with the next
  // address and its byte, so three bytes at 1000 give "m 001003 00". After t 1000, ^B shows the
  // row at 001010 and ^A goes back to 001000. After u 1000 1001 4, the 05 stored at 1000 reads
  // back at 1004; after d 1004 1003 4, the 05 stored at 1004 reads back at 1001. The faulty
  // commands print their messages on standard output with status 0.
  const TCase Cases[] = {
      {{"-c", "?"}, 0, "EMULATED Tandor\n\n"},
      {{"-c", "/ anything"}, 0, "EMULATED Tandor\n\n"},
      {{"-c", "t 1000"}, 0, DumpLine("001000", Zeros, Dots)},
      {{"-c", "m 1000 41 42 43", "-c", "t 1000"}, 0,
       "m 001003 00\n" + DumpLine("001000", "41 42 43 00 00 00 00 00 00 00 00 00 00 00 00 00", "ABC" + Dots.substr(3))},
      {{"-c", "m 1000 [ 7 ] 3 .", "-c", "m 1002"}, 0, "m 001002 07\n"},
      {{"-c", "t 1000", "-c", "^B", "-c", "^A"}, 0,
       DumpLine("001000", Zeros, Dots) + DumpLine("001010", Zeros, Dots) + DumpLine("001000", Zeros, Dots)},
      {{"-c", "m 1000 5", "-c", "u 1000 1001 4", "-c", "m 1004"}, 0, "m 001001 00\nm 001004 05\n"},
      {{"-c", "m 1004 5", "-c", "d 1004 1003 4", "-c", "m 1001"}, 0, "m 001005 00\nm 001001 05\n"},
      {{"-c", "c", "-c", "c 1000", "-c", "b"}, 0, "Invalid address\n"},
      {{"-c", "x", "-c", "x 1"}, 0, "Invalid options\n"},
      {{"-c", "e", "-c", "zz"}, 0, "Unknown command - not t,m,c,e,b,x,u,d,?,/,r,w\n"},
      {{"-c", "m 1000 ] 1"}, 0, "MODIFY ERROR! wanted data and had unexpected Char {]}\n"},
      {{"-c", "^F"}, 0, "Unknown command - not t,m,c,e,b,x,u,d,?,/,r,w\n"},
  };
  for (const TCase& Case : Cases) {
    // Appended puts "link --emulated" before each case's commands. Every case expects standard
    // error to be empty, error messages included.
    const TRun Run = RunQuor(Appended({"link", "--emulated"}, Case.Arguments));
    EXPECT_EQ(Run.Status, Case.Status) << ::testing::PrintToString(Case.Arguments);
    EXPECT_EQ(Run.Out, Case.Out) << ::testing::PrintToString(Case.Arguments);
    EXPECT_EQ(Run.Err, "") << ::testing::PrintToString(Case.Arguments);
  }
}

TEST(QuorLink, CtrlFShowsNineMoreLines) {
  // After t 100, ^F adds nine rows, 000110 to 000190, giving ten rows in all. The final c 0 adds
  // nothing to the output.
  const TRun Run = RunQuor({"link", "--emulated", "-c", "t 100", "-c", "^F", "-c", "c 0"});
  EXPECT_EQ(Run.Status, 0);
  std::string Expected;
  for (const char* Address : {"000100", "000110", "000120", "000130", "000140", "000150", "000160", "000170", "000180",
                              "000190"}) {
    Expected += DumpLine(Address, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", std::string(16, '.'));
  }
  EXPECT_EQ(Run.Out, Expected);
}

TEST(QuorLink, SourcesLoadsAndFilesInTheEmulatedTarget) {
  TScratchFolder Folder;
  TScratchFolder::Write(Folder.Path("in.bin"), "Hello, target");
  const std::string Out = Folder.Path("out.bin").string();
  const std::string In = Folder.Path("in.bin").string();
  // --source assembles the program, --send puts it in the target, and --load puts in.bin at $3000.
  // r reads 8 bytes at $2000 into a file, and w stores 5 bytes of in.bin at $4000. r 3000 D reads
  // 0xD = 13 bytes, the length of "Hello, target", back out.
  const TRun Run = RunQuor({"link", "--emulated", "--source", Data + "link_program.asm", "--load", In + "@3000",
                            "--send", "-c", "r 2000 8 " + Out, "-c", "w 4000 5 " + In, "-c", "t 4000", "-c",
                            "r 3000 D " + Folder.Path("back.bin").string()});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  // Only "Hello", the 5 bytes w stored, appears at $4000; the rest of the row stays zero.
  EXPECT_EQ(Run.Out, DumpLine("004000", "48 65 6C 6C 6F 00 00 00 00 00 00 00 00 00 00 00", "Hello..........."));
  // The expected bytes are given with an explicit length of 8. The pseudo-terminal test below
  // compares the same read with the assembled image at $2000.
  EXPECT_EQ(TScratchFolder::Contents(Out), std::string("\x8E\x21\x00\x86\xA7\xA7\x84\x39", 8));
  EXPECT_EQ(TScratchFolder::Contents(Folder.Path("back.bin")), "Hello, target");
}

TEST(QuorLink, UsageProblemsAndFailures) {
  struct TCase {
    TArguments Arguments;
    int Status;
    std::string ErrStart;
  };
  TScratchFolder Folder;
  // bad.asm does not assemble. It serves both as a file that is not a serial device and as a
  // failing source.
  TScratchFolder::Write(Folder.Path("bad.asm"), " LDA ,,\n");
  // The cases are: neither --port nor --emulated, both at once, a missing port, a non-serial file,
  // --load without @ADDR, a missing source, --send with nothing assembled (status 0 with only a
  // warning), and a w from a missing file (status 1).
  const TCase Cases[] = {
      {{"-c", "?"}, 2, "quor: link: give --port DEVICE or --emulated"},
      {{"--port", "/dev/null", "--emulated"}, 2, "quor: "},
      {{"--port", Folder.Path("none").string()}, 2, "quor: " + Folder.Path("none").string() + ": No such file"},
      {{"--port", Folder.Path("bad.asm").string()}, 2, "quor: " + Folder.Path("bad.asm").string() + ": not a serial"},
      {{"--emulated", "--load", "nothing"}, 2, "quor: --load nothing: expected FILE@ADDR"},
      {{"--emulated", "--source", Folder.Path("missing.asm").string()}, 2, "quor: "},
      {{"--emulated", "--send"}, 0, "quor: link --send: nothing to send"},
      {{"--emulated", "-c", "w 0 1 " + Folder.Path("missing").string()}, 1, ""},
  };
  for (const TCase& Case : Cases) {
    const TRun Run = RunQuor(Appended({"link"}, Case.Arguments));
    EXPECT_EQ(Run.Status, Case.Status) << ::testing::PrintToString(Case.Arguments);
    // Only the start of standard error is compared, and an empty ErrStart accepts any text.
    EXPECT_TRUE(Run.Err.starts_with(Case.ErrStart)) << ::testing::PrintToString(Case.Arguments) << ": " << Run.Err;
  }
  // A source that fails to assemble ends the link run with status 1, and the assembler's counters
  // appear at the end of standard output.
  const TRun Failed = RunQuor({"link", "--emulated", "--source", Folder.Path("bad.asm").string(), "-c", "?"});
  EXPECT_EQ(Failed.Status, 1);
  EXPECT_TRUE(Failed.Out.ends_with("nErrors = 1 nRedef = 0 nUndef = 0\n")) << Failed.Out;
}

TEST(QuorLinkOverAPseudoTerminal, IdentifySendAndReadBack) {
  // Target runs the test target process and gives the path of its pseudo-terminal as Device. With
  // an empty Device there is no terminal to talk to, so the test stops.
  const TTestTargetProcess Target(QUOR_TEST_TARGET);
  ASSERT_FALSE(Target.Device.empty());
  TScratchFolder Folder;
  const TRun Identify = RunQuor({"link", "--port", Target.Device, "-c", "?"});
  EXPECT_EQ(Identify.Status, 0) << Identify.Err;
  EXPECT_EQ(Identify.Out, "Tandor test target 64K\n\n");

  const std::string Code = Folder.Path("code.bin").string();
  const std::string Table = Folder.Path("table.bin").string();
  // r 2100 12C reads 0x12C = 300 bytes, which is why the check below takes substr(0x2100, 300).
  const TRun Send = RunQuor({"link", "--port", Target.Device, "--source", Data + "link_program.asm", "--send", "-c",
                             "r 2000 8 " + Code, "-c", "r 2100 12C " + Table});
  EXPECT_EQ(Send.Status, 0) << Send.Err;
  EXPECT_EQ(Send.Out, "");
  // Assembling the same source to an image gives the bytes that should now be in the target at the
  // same addresses.
  const TRun Image = RunQuor({"asm", "--image", Folder.Path("image.bin").string(), Data + "link_program.asm"});
  ASSERT_EQ(Image.Status, 0);
  const std::string Memory = TScratchFolder::Contents(Folder.Path("image.bin"));
  EXPECT_EQ(TScratchFolder::Contents(Code), Memory.substr(0x2000, 8));
  EXPECT_EQ(TScratchFolder::Contents(Table), Memory.substr(0x2100, 300));

  // The target keeps what it was sent: another run reads it.
  const TRun Show = RunQuor({"link", "--port", Target.Device, "--trace", "-c", "t 2000"});
  EXPECT_EQ(Show.Status, 0);
  EXPECT_TRUE(Show.Out.starts_with("txb: A7 06 01 00 20 00 00 10 C9 \n"
                                   "rxb: A7 16 81 00 20 00 00 10 8E 21 00 86 A6 01 A6 01 84 39 00 00 00 00 00 00 00 00 F9\n"))
      << Show.Out;
  EXPECT_NE(Show.Out.find("\nrx: 16 81 00 20 00 00 \n...\n"), std::string::npos) << Show.Out;
  EXPECT_TRUE(Show.Out.ends_with("\n" + DumpLine("002000", "8E 21 00 86 A7 A7 84 39 00 00 00 00 00 00 00 00",
                                                 ".!.....9........")))
      << Show.Out;
}

TEST(QuorLinkOverAPseudoTerminal, ASpoiledReplyIsRecoveredByResending) {
  // The target started with --corrupt spoils a reply. The read must still succeed with the right
  // 300 bytes, since the request is sent again.
  const TTestTargetProcess Target(QUOR_TEST_TARGET, {"--corrupt", "2"});
  ASSERT_FALSE(Target.Device.empty());
  TScratchFolder Folder;
  const std::string Table = Folder.Path("table.bin").string();
  const TRun Send = RunQuor(
      {"link", "--port", Target.Device, "--source", Data + "link_program.asm", "--send", "-c", "r 2100 12C " + Table});
  EXPECT_EQ(Send.Status, 0) << Send.Err;
  const TRun Image = RunQuor({"asm", "--image", Folder.Path("image.bin").string(), Data + "link_program.asm"});
  ASSERT_EQ(Image.Status, 0);
  EXPECT_EQ(TScratchFolder::Contents(Table), TScratchFolder::Contents(Folder.Path("image.bin")).substr(0x2100, 300));
}

TEST(QuorLinkOverAPseudoTerminal, AnUnansweredRequestFailsTheRun) {
  // The target started with --drop leaves a request unanswered. The failing t 0 sets status 1, yet
  // the later m 0 still runs and prints its line.
  const TTestTargetProcess Target(QUOR_TEST_TARGET, {"--drop", "1"});
  ASSERT_FALSE(Target.Device.empty());
  const TRun Run = RunQuor({"link", "--port", Target.Device, "-c", "t 0", "-c", "m 0"});
  EXPECT_EQ(Run.Status, 1);
  // The display's row stays empty; leaving the paging mode moves on from it.
  EXPECT_EQ(Run.Out, "\nm 000000 00\n");
  // The message quotes the -c command whose request went unanswered.
  EXPECT_EQ(Run.Err, "quor: link -c \"t 0\": the target did not answer\n");
}

}  // namespace
