// quor asm for build scripts: -o, -l, -D, -M, --error-format gnu and "-" for standard input.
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

// The folders holding the golden files and the examples, given as macros.
const std::string Data = QUOR_TEST_DATA;
const std::string Examples = QUOR_EXAMPLES;

// Code from $1003 to $1010 and a gap below it, so that the planted range is what -o writes.
const std::string Code = " ORG $1003\nstart LDX #$1234\n LDA ,X+\n BNE start\n DB 1,2,3,4,5,6,7,8\n";

// -o in a format writes what the output statement of that format writes for the planted range.
TEST(QuorAsmOutput, EachFormatEqualsItsOutputStatement) {
  // A format name for --format, the output file name and the source statement that writes the same
  // range of 15 bytes from $1003.
  struct TCase {
    const char* Format;
    const char* FileName;
    std::string Statement;
  };
  const TCase Cases[] = {
      {"bin", "out.bin", "OUTPUT_BIN \"out.bin\", $1003, 15"},
      {"ihex", "out.hex", "OUTPUT_INTEL \"out.hex\", $1003, 15"},
      {"srec", "out.s19", "OUTPUT_SREC \"out.s19\", $1003, 15"},
      {"db", "out.asm", "OUTPUT_DB \"out.asm\", $1003, 15"},
      {"hex", "out.txt", "OUTPUT_HEX \"out.txt\", $1003, 15"},
      {"c", "out.h", "OUTPUT_C \"out.h\", \"OUT\", \"out_data\", \"\", $1003, 15"},
      {"unit", "out.pas", "OUTPUT_UNIT \"out.pas\", \"out\", \"out_data\", \"\", $1003, 15"},
  };
  // Each format gets its own scratch folder, so no file is left over from another case.
  for (const TCase& Case : Cases) {
    TScratchFolder Folder;
    const std::string Output = Folder.Path(Case.FileName).string();
    TScratchFolder::Write(Folder.Path("statement.asm"), Code + " " + Case.Statement + "\n");
    // The first run writes the expected file through the source's own output statement.
    ASSERT_EQ(RunQuor({"asm", Folder.Path("statement.asm").string()}).Status, 0) << Case.Format;
    const std::string Expected = TScratchFolder::Contents(Output);
    // The file is removed so that the second run must write it again for the comparison to pass.
    std::filesystem::remove(Output);

    TScratchFolder::Write(Folder.Path("plain.asm"), Code);
    // The second run writes the same file through -o and --format alone, from a source without the
    // statement.
    const TRun Run = RunQuor({"asm", "-o", Output, "--format", Case.Format, Folder.Path("plain.asm").string()});
    EXPECT_EQ(Run.Status, 0) << Case.Format << Run.Err;
    // Checking that the file is not empty keeps two empty files from passing as equal.
    EXPECT_FALSE(Expected.empty()) << Case.Format;
    EXPECT_EQ(TScratchFolder::Contents(Output), Expected) << Case.Format;
  }
}

TEST(QuorAsmOutput, TheFormatFollowsTheExtension) {
  // Each file name is paired with the start its content must have; only that prefix is compared,
  // and "a.IHX" shows the extension is matched regardless of case.
  const std::pair<const char*, std::string> Cases[] = {
      {"a.bin", std::string("\x8E\x12\x34", 3)},
      {"a.hex", ":020000040000FA\r\n"},
      {"a.IHX", ":020000040000FA\r\n"},
      {"a.s19", "S00600004844521B\r\n"},
      {"a.s28", "S00600004844521B\r\n"},
      {"a.s37", "S00600004844521B\r\n"},
      {"a.srec", "S00600004844521B\r\n"},
      {"a.h", "#ifndef A_H_INCLUDED\r\n"},
      {"a.pas", "unit a;"},
  };
  TScratchFolder Folder;
  TScratchFolder::Write(Folder.Path("code.asm"), Code);
  for (const auto& [Name, Start] : Cases) {
    const std::string Output = Folder.Path(Name).string();
    // There is no --format, so the extension alone picks the format.
    const TRun Run = RunQuor({"asm", "-o", Output, Folder.Path("code.asm").string()});
    EXPECT_EQ(Run.Status, 0) << Name << Run.Err;
    EXPECT_EQ(TScratchFolder::Contents(Output).substr(0, Start.size()), Start) << Name;
  }
}

TEST(QuorAsmOutput, ARangeChoosesTheBytes) {
  TScratchFolder Folder;
  TScratchFolder::Write(Folder.Path("code.asm"), Code);
  const std::string Output = Folder.Path("part.bin").string();
  // The range is inclusive and takes both $ and 0x: $1001..$1005 is 5 bytes, two from the gap
  // below the code and then the first three bytes from $1003.
  const TRun Run = RunQuor({"asm", "-o", Output, "--range", "$1001-0x1005", Folder.Path("code.asm").string()});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(TScratchFolder::Contents(Output), std::string("\0\0\x8E\x12\x34", 5));
}

TEST(QuorAsmOutput, TheSourcesOwnOutputStatementsStillRunAndAFailureWritesNothing) {
  TScratchFolder Folder;
  // The source writes its own file with its first 3 bytes, in addition to the -o file.
  TScratchFolder::Write(Folder.Path("code.asm"), Code + " OUTPUT_BIN \"own.bin\", $1003, 3\n");
  const std::string Output = Folder.Path("out.bin").string();
  EXPECT_EQ(RunQuor({"asm", "-o", Output, Folder.Path("code.asm").string()}).Status, 0);
  EXPECT_EQ(TScratchFolder::Contents(Folder.Path("own.bin")), std::string("\x8E\x12\x34", 3));
  // The -o file holds the whole planted range: 15 bytes.
  EXPECT_EQ(TScratchFolder::Contents(Output).size(), 15u);

  // The earlier output is removed so the existence check below sees only what the failing run
  // left.
  std::filesystem::remove(Output);
  TScratchFolder::Write(Folder.Path("bad.asm"), Code + " LDA ,X+++\n");
  // A syntax error gives status 1, and neither the -o file nor the -l listing is written.
  EXPECT_EQ(RunQuor({"asm", "-o", Output, "-l", Folder.Path("l.lst").string(), Folder.Path("bad.asm").string()}).Status, 1);
  EXPECT_FALSE(std::filesystem::exists(Output));
  EXPECT_FALSE(std::filesystem::exists(Folder.Path("l.lst")));
}

// The golden file shows the listing of the first example a user opens.
TEST(QuorAsmListing, TheHelloExample) {
  TScratchFolder Folder;
  const std::string Listing = Folder.Path("hello.lst").string();
  // The listing is compared byte for byte with the golden file.
  const TRun Run = RunQuor({"asm", "-l", Listing, Examples + "/hello.asm"});
  ASSERT_EQ(Run.Status, 0) << Run.Out << Run.Err;
  EXPECT_EQ(TScratchFolder::Contents(Listing), TScratchFolder::Contents(Data + "/hello_example.lst"));
}

TEST(QuorAsmDefine, EachKindOfValue) {
  TScratchFolder Folder;
  TScratchFolder::Write(Folder.Path("show.asm"),
                        " QUORPRINT \"flag=\", FLAG, \"count=\", COUNT, \"mask=\", MASK, \"name=\", NAME\n");
  // Covers a bare name, a negative decimal, a $ hexadecimal, a quoted string and a 0x hexadecimal;
  // COUNT is defined twice.
  const TRun Run = RunQuor({"asm", "-D", "FLAG", "-D", "COUNT=-12", "--define", "MASK=$7F", "-D", "NAME=\"two words\"",
                            "-D", "COUNT=0x20", Folder.Path("show.asm").string()});
  EXPECT_EQ(Run.Status, 0) << Run.Out << Run.Err;
  // The last definition of a name counts.
  EXPECT_EQ(Run.Out, "flag=1 count=32 mask=127 name=two words\nnErrors = 0 nRedef = 0 nUndef = 0\n");
}

TEST(QuorAsmDefine, ASourceThatDefinesTheLabelOtherwiseFails) {
  TScratchFolder Folder;
  TScratchFolder::Write(Folder.Path("equ.asm"), "WIDTH EQU 40\n");
  // Defining the same value as the source's EQU is accepted.
  EXPECT_EQ(RunQuor({"asm", "-D", "WIDTH=40", Folder.Path("equ.asm").string()}).Status, 0);
  // A different value makes the EQU a redefinition: one error and status 1.
  const TRun Run = RunQuor({"asm", "-D", "WIDTH=80", Folder.Path("equ.asm").string()});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Out, "\"equ.asm\":    1  : Label Redefined\nnErrors = 1 nRedef = 0 nUndef = 0\n");
}

TEST(QuorAsmDependencies, IncludesAndImports) {
  TScratchFolder Folder;
  std::filesystem::create_directories(Folder.Path("lib"));
  TScratchFolder::Write(Folder.Path("lib/io.asm"), " RTS\n");
  TScratchFolder::Write(Folder.Path("font data.bin"), "AB");
  // lib/io.asm is included twice but appears once in the rule; a name with a space exercises
  // escaping.
  TScratchFolder::Write(Folder.Path("main.asm"),
                        " INCLUDE \"lib/io.asm\"\n IMPORT_BIN \"font data.bin\"\n INCLUDE \"lib/io.asm\"\n");
  const std::string Main = Folder.Path("main.asm").string();
  const std::string Rule = Folder.Path("main.d").string();
  const TRun Run = RunQuor({"asm", "-o", Folder.Path("main.bin").string(), "-M", Rule, Main});
  ASSERT_EQ(Run.Status, 0) << Run.Out << Run.Err;
  const std::string Root = Folder.Path("").string();
  // The rule lists the output as target and every source and imported file as prerequisites, with
  // spaces escaped by a backslash, followed by an empty rule for each prerequisite other than the
  // main source.
  EXPECT_EQ(TScratchFolder::Contents(Rule),
            Root + "main.bin: " + Main + " \\\n  " + Root + "lib/io.asm \\\n  " + Root + "font\\ data.bin\n\n" +
                Root + "lib/io.asm:\n\n" + Root + "font\\ data.bin:\n");
}

TEST(QuorAsmDependencies, EveryFileWrittenOnRequestIsATarget) {
  TScratchFolder Folder;
  TScratchFolder::Write(Folder.Path("main.asm"), " NOP\n");
  const std::string Main = Folder.Path("main.asm").string();
  // Without -o, the listing and the symbol file are the targets; --deps is the long form of -M.
  const TRun Run = RunQuor({"asm", "-l", Folder.Path("m.lst").string(), "--symbols", Folder.Path("m.sym").string(),
                            "--deps", Folder.Path("m.d").string(), Main});
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  // The only prerequisite is the main source, since nothing is included.
  EXPECT_EQ(TScratchFolder::Contents(Folder.Path("m.d")),
            Folder.Path("m.lst").string() + " " + Folder.Path("m.sym").string() + ": " + Main + "\n");
}

TEST(QuorAsmErrorFormat, GnuLinesFollowTheReportLines) {
  TScratchFolder Folder;
  std::filesystem::create_directories(Folder.Path("src"));
  TScratchFolder::Write(Folder.Path("src/part.asm"), " NOP\n PSHS A,A\n");
  TScratchFolder::Write(Folder.Path("src/main.asm"), " INCLUDE \"part.asm\"\n RTS\n ORG $20\n");
  TScratchFolder::Write(Folder.Path("src/bad.asm"), " NOP\n LDA ,X+++\n");
  const std::string Main = Folder.Path("src/main.asm").string();
  // A warning and a note do not fail the run; --check-org makes the note about the moved PC
  // appear.
  TRun Run = RunQuor({"asm", "--check-org", "--error-format", "gnu", Main});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  // Each report line, quoting the bare file name, is followed by a GNU line with the full path,
  // the line number and the severity in lower case.
  EXPECT_EQ(Run.Out, "\"part.asm\":    2  : Warning! Duplicated Register\n" + Folder.Path("src/part.asm").string() +
                         ":2: warning: Duplicated Register\n"
                         "\"main.asm\":    3  : Note - PC moved from 0004 to 0020\n" +
                         Main + ":3: note: PC moved from 0004 to 0020\nnErrors = 0 nRedef = 0 nUndef = 0\n");
  // The "=" form of the option is accepted as well.
  Run = RunQuor({"asm", "--error-format=gnu", Folder.Path("src/bad.asm").string()});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Out, "\"bad.asm\":    2  : Syntax Error\n" + Folder.Path("src/bad.asm").string() +
                         ":2: error: Syntax Error\nnErrors = 1 nRedef = 0 nUndef = 0\n");
  // Without the option, the report alone.
  EXPECT_EQ(RunQuor({"asm", Folder.Path("src/bad.asm").string()}).Out,
            "\"bad.asm\":    2  : Syntax Error\nnErrors = 1 nRedef = 0 nUndef = 0\n");
}

TEST(QuorAsmStandardInput, TheSourceComesFromStandardInput) {
  TScratchFolder Folder;
  const std::string Output = Folder.Path("in.bin").string();
  const std::string Source = " ORG $10\n LDA #1\n QUORPRINT \"from stdin\"\n";
  // "-" reads the source from the string fed to standard input.
  TRun Run = RunQuor({"asm", "-o", Output, "-"}, &Source);
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(Run.Out, "from stdin\nnErrors = 0 nRedef = 0 nUndef = 0\n");
  // Only the planted range is written: two bytes from $10, without the gap below it.
  EXPECT_EQ(TScratchFolder::Contents(Output), std::string("\x86\x01", 2));

  const std::string Bad = " NOP\n BOGUS ,\n";
  Run = RunQuor({"asm", "--error-format", "gnu", "-"}, &Bad);
  EXPECT_EQ(Run.Status, 1);
  // Standard input is reported under the name <stdin> in both the report line and the GNU line.
  EXPECT_EQ(Run.Out, "\"<stdin>\":    2  : Syntax Error\n<stdin>:2: error: Syntax Error\nnErrors = 1 nRedef = 0 nUndef = 0\n");
}

TEST(QuorAsmOptions, BadValuesExitTwoWithOneLine) {
  TScratchFolder Folder;
  const std::string Source = Folder.Path("ok.asm").string();
  TScratchFolder::Write(Source, " NOP\n");
  // Option errors include: an unknown format, an unknown extension, --format without -o, ranges
  // without a dash, reversed or too large, a name starting with a digit, a value that is neither a
  // number nor a complete string, 4294967296, one past the largest 32-bit unsigned value, an
  // unknown error format, and -M with no file asked for.
  const TArguments Cases[] = {
      {"-o", "x.bin", "--format", "elf"},
      {"-o", "x.unknown"},
      {"--format", "bin"},
      {"-o", "x.bin", "--range", "2000"},
      {"-o", "x.bin", "--range", "$2000-$1000"},
      {"-o", "x.bin", "--range", "0-10000"},
      {"-D", "9lives"},
      {"-D", "NAME=twelve"},
      {"-D", "NAME=\"open"},
      {"-D", "NAME=4294967296"},
      {"--error-format", "msvc"},
      {"-M", "x.d"},
  };
  for (const TArguments& Options : Cases) {
    // The options go between "asm" and a valid source, so only the options can cause the failure.
    const TRun Run = RunQuor(Appended(Appended({"asm"}, Options), {Source}));
    const std::string Shown = ::testing::PrintToString(Options);
    EXPECT_EQ(Run.Status, 2) << Shown;
    EXPECT_EQ(Run.Out, "") << Shown;
    ASSERT_FALSE(Run.Err.empty()) << Shown;
    // The only line end is the last character: the error message is exactly one line.
    EXPECT_EQ(Run.Err.find('\n'), Run.Err.size() - 1) << Shown << ": " << Run.Err;
    // rfind with a start position of 0 checks that the message begins with "quor: ".
    EXPECT_EQ(Run.Err.rfind("quor: ", 0), 0u) << Shown << ": " << Run.Err;
  }
}

}  // namespace
