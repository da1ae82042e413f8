/*
 * Tests the statements that read and write files, run through AssembleProject as the Assemble
 * command runs them, so output files and commands follow a successful assembly. Each test gets a
 * fresh folder in the temporary directory, named after the test. Build writes main.asm there,
 * clears the report and assembles; Read and Write work on files relative to that folder. Checks
 * cover binary, Intel hex, S record, hex dump, text and C outputs, and symbol export. They also
 * cover link blocks, host commands, binary and hex imports, comparison images, includes and
 * multipass runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "assembly_fixture.h"
#include "assembler/symbol_listing.h"

namespace quor {
namespace {

namespace fs = std::filesystem;
using TBytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;

// Sources and the files they write live in a folder of their own.
class FilesTest : public test::AssemblyFixture {
 protected:
  void SetUp() override {
    // The test name keeps the folders of different tests apart, and removing first clears anything
    // a stopped run left behind.
    Folder = fs::temp_directory_path() /
             (std::string("quor_files_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Folder);
    fs::create_directories(Folder);
  }
  void TearDown() override { fs::remove_all(Folder); }

  void Write(const std::string& Name, const std::string& Text) {
    // Creating the parent lets names with a folder, such as inc/part.asm, be written.
    fs::create_directories((Folder / Name).parent_path());
    std::ofstream(Folder / Name, std::ios::binary) << Text;
  }
  std::string Read(const std::string& Name) const {
    std::ifstream File(Folder / Name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
  }
  // Assembles main.asm of the folder as the Assemble command does (files written after).
  bool Build(const std::string& Source) {
    Write("main.asm", Source);
    // Clearing the report keeps messages from the previous Build out of Messages() and Report().
    Hosts.Report.Clear();
    Workspace->Sources.SetMainFile((Folder / "main.asm").string());
    Assembled = Workspace->AssembleProject();
    return Assembled.Outcome == TAssemblyOutcome::aoSucceeded;
  }

  fs::path Folder;
};

TEST_F(FilesTest, OutputFilesAreWrittenAfterASuccessfulAssembly) {
  // OUTPUT_BIN creates the out folder. OUTPUT_HEX with 2 as its last argument writes two bytes per
  // line, so 3 bytes give "01 02" and "03". All the text files use CR LF line ends.
  EXPECT_TRUE(Build(" ORG $1008\n DB 1,2,3\n OUTPUT_BIN \"out/code.bin\", $1008, 3\n"
                    " OUTPUT_INTEL \"code.hex\", $1008, 3\n OUTPUT_SREC \"code.s19\", $1008, 3\n"
                    " OUTPUT_HEX \"dump.txt\", $1008, 3, 0, 2\n"));
  EXPECT_EQ(Read("out/code.bin"), std::string("\x01\x02\x03", 3));
  EXPECT_EQ(Read("code.hex"), ":020000040000FA\r\n:03100800010203DF\r\n:00000001FF\r\n");
  EXPECT_EQ(Read("code.s19").substr(0, 18), "S00600004844521B\r\n");
  EXPECT_EQ(Read("dump.txt"), "01 02\r\n03\r\n");
  // No partial file is left beside the binary.
  EXPECT_FALSE(fs::exists(Folder / "code.bin.partial"));
}

TEST_F(FilesTest, NothingIsWrittenWhenTheAssemblyFails) {
  // The division by zero fails the assembly, so the OUTPUT_BIN given before it writes nothing.
  EXPECT_FALSE(Build(" DB 1\n OUTPUT_BIN \"code.bin\", 0, 1\n DB 1/0"));
  EXPECT_FALSE(fs::exists(Folder / "code.bin"));
}

TEST_F(FilesTest, TheSameFileNamedTwiceKeepsTheLastDefinition) {
  // The second definition, one byte from address 1, replaces the first, so the file holds 2.
  EXPECT_TRUE(Build(" DB 1,2\n OUTPUT_BIN \"code.bin\", 0, 1\n OUTPUT_BIN \"code.bin\", 1, 1"));
  EXPECT_EQ(Read("code.bin"), std::string("\x02", 1));
}

TEST_F(FilesTest, TextFilesCollectTheirStatements) {
  // Each statement ends its line, and the number 13 writes a line end of its own, which gives an
  // empty line after x.
  EXPECT_TRUE(Build(" OUTPUT_TEXT \"notes.txt\", \"x\", 13\n OUTPUT_TEXT \"notes.txt\", \"y\""));
  EXPECT_EQ(Read("notes.txt"), "x\r\n\r\ny\r\n");
}

TEST_F(FilesTest, SourceArraysAndSymbolListings) {
  // An empty name in EXPORT_SYM sends the listing to the host instead of to a file.
  EXPECT_TRUE(Build(" ORG $10\n DB 1,2\nvalue EQU $1234\n OUTPUT_C \"data.h\", \"DATA\", \"Bytes\", \"\", $10, 2\n"
                    " EXPORT_SYM \"main.sym\", $85FC\n EXPORT_SYM \"\", $85FC"));
  const std::string Header = Read("data.h");
  EXPECT_EQ(Header.rfind("#ifndef DATA_H_INCLUDED\r\n#define DATA_H_INCLUDED\r\n", 0), 0u);
  EXPECT_NE(Header.find(std::string(ProjectHomePage)), std::string::npos);
  EXPECT_NE(Header.find("Bytes[2] = {\r\n  0x01,0x02};"), std::string::npos);
  EXPECT_NE(Read("main.sym").find("value                           EQU $1234\r\n"), std::string::npos);
  EXPECT_NE(std::find(Hosts.Environment.SymbolListing.begin(), Hosts.Environment.SymbolListing.end(),
                      "value                           EQU $1234"),
            Hosts.Environment.SymbolListing.end());
}

TEST_F(FilesTest, AFileThatCannotBeWrittenFailsTheRun) {
  // A file named blocked stands where a folder must be created, so writing code.bin fails.
  Write("blocked", "a file where a folder is needed");
  EXPECT_FALSE(Build(" DB 1\n OUTPUT_BIN \"blocked/code.bin\", 0, 1\n QUORINVOKE \"true\""));
  ASSERT_FALSE(Report().empty());
  EXPECT_EQ(Report().back().rfind("Error writing file \"", 0), 0u);
  EXPECT_TRUE(Hosts.Environment.Commands.empty());  // the commands do not run after a failure
}

TEST_F(FilesTest, CommandsRunInTheirDirectoryAfterTheFiles) {
  fs::create_directories(Folder / "work");
  // The command runs in work, so ../code.bin names the file just written. That copy.bin exists
  // shows the files came first.
  EXPECT_TRUE(Build(" DB 7\n OUTPUT_BIN \"code.bin\", 0, 1\n QUORINVOKE \"cp ../code.bin copy.bin\", \"work\""));
  EXPECT_EQ(Hosts.Environment.Commands, Lines{"cp ../code.bin copy.bin"});
  EXPECT_EQ(Read("work/copy.bin"), std::string("\x07", 1));
}

TEST_F(FilesTest, LinkBlocksForTheTarget) {
  // Each OUTPUT_TANDOR reaches the host as one link block, in order.
  EXPECT_TRUE(Build(" OUTPUT_TANDOR $1000, $20\n OUTPUT_TANDOR $2000, $10"));
  ASSERT_EQ(Hosts.Environment.LinkBlocks.size(), 2u);
  EXPECT_EQ(Hosts.Environment.LinkBlocks[1].Start, 0x2000u);
  EXPECT_EQ(Hosts.Environment.LinkBlocks[1].Length, 0x10u);
}

TEST_F(FilesTest, ImportBinary) {
  Write("ten.bin", "0123456789");
  // The arguments after the name are address, length and offset. Skipping 8 of the 10 bytes leaves
  // '8' and '9', so the length of 100 is cut to 2 and $4002 stays 0. Without an address the bytes
  // go to the PC, which then moves on by 10 to $10A.
  EXPECT_TRUE(Build(" IMPORT_BIN \"ten.bin\", $4000, 100, 8\n ORG $100\n IMPORT_BIN \"ten.bin\"\nafter:"));
  EXPECT_EQ(Bytes(0x4000, 3), (TBytes{'8', '9', 0}));
  EXPECT_EQ(Bytes(0x100, 10), (TBytes{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}));
  EXPECT_EQ(Int("after"), 0x10A);
  EXPECT_FALSE(Workspace->Memory.Cell(0x4000).bCode);
  EXPECT_TRUE(Workspace->Memory.Cell(0x4000).bWritable);
  EXPECT_FALSE(Build(" IMPORT_BIN \"missing.bin\""));
  EXPECT_EQ(Messages(), Lines{"\"main.asm\":    1  : File Not Found"});
  // An offset of 10 leaves none of the ten bytes.
  EXPECT_FALSE(Build(" IMPORT_BIN \"ten.bin\", $4000, 5, 10"));
  EXPECT_EQ(Messages(), Lines{"\"main.asm\":    1  : Syntax Error"});
}

TEST_F(FilesTest, ImportHexPlacesTheFirstRecordAtTheAddress) {
  // The first record is at $8000 and the second at $8010. Their distance is kept from the given
  // address, so they land at $1000 and $1010.
  Write("prog.hex", ":0280000001028B\r\n:0180100003EC\r\n:00000001FF\r\n");
  EXPECT_TRUE(Build(" IMPORT_HEX \"prog.hex\", $1000"));
  EXPECT_EQ(Bytes(0x1000, 2), (TBytes{1, 2}));
  EXPECT_EQ(Bytes(0x1010, 1), TBytes{3});
  // A third argument of 1 stops after one byte, so the second cell keeps the 0 of a fresh image.
  EXPECT_TRUE(Build(" IMPORT_HEX \"prog.hex\", $1000, 1"));  // at most one byte
  EXPECT_EQ(Bytes(0x1000, 2), (TBytes{1, 0}));
  // A missing hex file is a syntax error, unlike IMPORT_BIN, which reports File Not Found.
  EXPECT_FALSE(Build(" IMPORT_HEX \"none.hex\""));
  EXPECT_EQ(Messages(), Lines{"\"main.asm\":    1  : Syntax Error"});
}

TEST_F(FilesTest, WhatTheWritersWriteImportsBack) {
  // Forty bytes of n * 3 are written in both formats, and each file read back at $2000 must match
  // them byte for byte.
  EXPECT_TRUE(Build(" ORG $F0F8\n LOOP 40, n\n DB n * 3\n LEND\n OUTPUT_INTEL \"all.hex\", $F0F8, 40\n"
                    " OUTPUT_SREC \"all.s28\", $F0F8, 40"));
  const TBytes Original = Bytes(0xF0F8, 40);
  for (const char* File : {"all.hex", "all.s28"}) {
    EXPECT_TRUE(Build(std::string(" IMPORT_HEX \"") + File + "\", $2000")) << File;
    EXPECT_EQ(Bytes(0x2000, 40), Original) << File;
  }
}

TEST_F(FilesTest, ComparisonImage) {
  Write("expected.bin", std::string("\x12\x34", 2));
  // The comparison image takes the file at $100 and needs that address.
  EXPECT_TRUE(Build(" IMPORT_COMPARISON \"expected.bin\", $100"));
  ASSERT_TRUE(Assembled.ComparisonImage);
  EXPECT_EQ((*Assembled.ComparisonImage)[0x100], 0x12);
  EXPECT_EQ((*Assembled.ComparisonImage)[0x101], 0x34);
  EXPECT_FALSE(Build(" IMPORT_COMPARISON \"expected.bin\""));
  EXPECT_EQ(Messages(), Lines{"\"main.asm\":    1  : Syntax Error"});
}

TEST_F(FilesTest, IncludedSourcesAndTheirRules) {
  // END stops only the included file, so DB 99 is never assembled and DB 3 follows. The backslash
  // form names the same file.
  Write("inc/part.asm", "inner EQU 5\n DB 2\n END\n DB 99\n");
  EXPECT_TRUE(Build(" DB 1\n INCLUDE \"inc/part.asm\"\n DB 3\n INCLUDE \"inc\\\\part.asm\""));
  EXPECT_EQ(Bytes(0, 4), (TBytes{1, 2, 3, 2}));
  EXPECT_EQ(Int("inner"), 5);
  EXPECT_FALSE(Build(" INCLUDE \"nothing.asm\""));
  EXPECT_EQ(Messages(), Lines{"\"main.asm\":    1  : File Not Found"});
  Write("loop.asm", " INCLUDE \"loop.asm\"\n");
  // A source that includes itself, directly or through main.asm, is refused with a syntax error on
  // the including line.
  EXPECT_FALSE(Build(" INCLUDE \"loop.asm\""));
  EXPECT_EQ(Messages(), Lines{"\"loop.asm\":    1  : Syntax Error"});
  EXPECT_FALSE(Build(" INCLUDE \"main.asm\""));
  EXPECT_EQ(Messages(), Lines{"\"main.asm\":    1  : Syntax Error"});
}

TEST_F(FilesTest, ErrorsInIncludedSourcesNameThem) {
  Write("bad.asm", " DB 1\n DB 1/0\n");
  EXPECT_FALSE(Build(" INCLUDE \"bad.asm\"\nafter EQU later\n"));
  // Messages name the included file and give its own line number.
  EXPECT_EQ(Messages().front(), "\"bad.asm\":    2  : Divide By Zero");
}

TEST_F(FilesTest, TooDeepIncludesRunOutOfResources) {
  // Each level includes the next; the chain is deeper than the include stack.
  for (int i = 0; i < 260; ++i) {
    Write("d" + std::to_string(i) + ".asm", " INCLUDE \"d" + std::to_string(i + 1) + ".asm\"\n");
  }
  Write("d260.asm", " DB 1\n");
  EXPECT_FALSE(Build(" INCLUDE \"d0.asm\""));
  const Lines Reported = Messages();
  EXPECT_NE(std::find_if(Reported.begin(), Reported.end(),
                         [](const std::string& Line) {
                           return Line.find("Ran out of resources - endless loop?") != std::string::npos;
                         }),
            Reported.end());
}

TEST_F(FilesTest, MultipassRunsTheWholeAssemblyAgain) {
  // The text file holds what the last run wrote. MULTIPASS counts runs from 0, so the third run
  // writes 2.
  EXPECT_TRUE(Build(" MULTIPASS 3\n OUTPUT_TEXT \"runs.txt\", \"run \", TOSTR(MULTIPASS)"));
  EXPECT_EQ(Assembled.Counts.MultipassCnt, 3);
  EXPECT_EQ(Read("runs.txt"), "run 2\r\n");
  // The IF fails only in the second run, where MULTIPASS is 1.
  EXPECT_FALSE(Build(" MULTIPASS 3\n IF MULTIPASS = 1\n DB 1/0\n ENDIF"));
  EXPECT_EQ(Assembled.Counts.MultipassCnt, 2);  // the failed second run ends it
}

}  // namespace
}  // namespace quor
