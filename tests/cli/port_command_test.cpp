// quor port end to end: Motorola-style programs written for these tests, ported, assembled
// by quor asm and compared byte for byte with bytes worked out by hand from the 6809's
// instruction set; porting the result again; the report; bad input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "quor_process.h"
#include "scratch_folder.h"

namespace {

using quor::test::RunQuor;
using quor::test::TRun;
using quor::test::TScratchFolder;
using TBytes = std::vector<uint8_t>;

const std::string Data = QUOR_TEST_DATA "/port";

class PortCommandTest : public ::testing::Test {
 protected:
  std::string Copy(const std::string& Name) {
    const auto Target = Folder.Path(Name);
    std::filesystem::copy_file(Data + "/" + Name, Target, std::filesystem::copy_options::overwrite_existing);
    return Target.string();
  }
  std::string Path(const std::string& Name) const { return Folder.Path(Name).string(); }

  // Assembles a source and returns Count bytes of the image from Address.
  TBytes Assembled(const std::string& Source, uint32_t Address, size_t Count, std::string* Report = nullptr) {
    const TRun Run = RunQuor({"asm", "--image", Path("image.bin"), Source});
    EXPECT_EQ(Run.Status, 0) << Run.Out << Run.Err;
    if (Report) *Report = Run.Out;
    const std::string Image = TScratchFolder::Contents(Folder.Path("image.bin"));
    if (Image.size() < Address + Count) return {};
    return TBytes(Image.begin() + Address, Image.begin() + Address + Count);
  }

  TScratchFolder Folder;
};

// portdemo.asm, address by address.
const TBytes PortDemoBytes = {
    0x86, 0x41,              // $1000 LDA #'A
    0x81, 0x27,              // $1002 CMPA #'''
    0xC6, 0x0A,              // $1004 LDB #010 (decimal)
    0x8E, 0x00, 0x0F,        // $1006 LDX #@17
    0x30, 0x8C, 0x1C,        // $1009 LEAX <TABLE,PCR: $1028 - $100C
    0xA6, 0x89, 0x00, 0x02,  // $100C LDA >2,X
    0xA6, 0x9D, 0x00, 0x14,  // $1010 LDA [>TABLE,PCR]: $1028 - $1014
    0x7D, 0x10, 0x3A,        // $1014 TST COUNT (the NOP is a comment)
    0x4F,                    // $1017 CLRA (no PAGE alignment follows)
    0x4A,                    // $1018 LOOP.1 DECA
    0x26, 0xFD,              // $1019 BNE LOOP.1
    0xBD, 0x10, 0x22,        // $101B JSR INT
    0x20, 0x03,              // $101E BRA DONE
    0x00, 0x00,              // $1020 SWI3 RMB 2 (a label, not an instruction)
    0x39,                    // $1022 INT RTS
    0x20, 0xFE,              // $1023 DONE BRA *
    0xB6, 0x10, 0x40,        // $1025 LDA SIN
    'H', 'I', ' ', 'T', 'H', 'E', 'R', 'E',  // $1028 TABLE FCC /HI THERE/
    'O', 'K' | 0x80,         // $1030 FCS /OK/
    'Z', 0x00,               // $1032 FCN /Z/
    0xFF, 0xFF, 0xFF, 0xFF,  // $1034 FILL $FF,4
    0x00, 0x00,              // $1038 BSZ 2
    'x', 0x12,               // $103A COUNT FCB 'x,TABLEN ($103A - $1028)
    0x10, 0x3C, 0x00, 0x06,  // $103C FDB *,SIZE*2
    0x55, 0x0A,              // $1040 SIN FCB $55,%1010 (the included source)
};

TEST_F(PortCommandTest, PortedProgramPlantsTheBytesWorkedOutByHand) {
  const std::string In = Copy("portdemo.asm");
  Copy("portsub.asm");
  const std::string Original = TScratchFolder::Contents(In);
  const TRun Port = RunQuor({"port", In, "--report", Path("report.txt")});
  ASSERT_EQ(Port.Status, 0) << Port.Err;
  EXPECT_EQ(TScratchFolder::Contents(In), Original);  // the source is left as it was
  std::string Report;
  EXPECT_EQ(Assembled(Path("portdemo.quor.asm"), 0x1000, PortDemoBytes.size() + 1, &Report),
            [] { TBytes b = PortDemoBytes; b.push_back(0); return b; }())
      << TScratchFolder::Contents(Folder.Path("portdemo.quor.asm"));
  // The header turns the warning on, and the ported program draws none.
  EXPECT_EQ(Report.find("A statement follows the operand"), std::string::npos) << Report;

  // Every change on standard error, one line each, and the same in the report file.
  EXPECT_EQ(TScratchFolder::Contents(Folder.Path("report.txt")), Port.Err);
  for (const char* Line : {":8: character constant: 'A -> 'A'\n", ":10: number form: 010 -> 10\n",
                           ":15: free-form comment: NOP IF ZERO\n", ":17: listing directive: PAGE becomes a comment\n",
                           ":18: label renamed: LOOP.1 -> LOOP_1\n", ":22: label renamed: SWI3 -> SWI3_\n",
                           ":24: label colon: DONE:\n", ":25: location counter: * -> $\n",
                           ":27: FCC delimiter: /HI THERE/ -> \"HI THERE\"\n", ":30: FILL: FILL $FF,4 -> DS 4,$FF\n",
                           "portsub.asm:2: label renamed: SIN -> SIN_\n", "\nlabel renamed: 7\n"}) {
    EXPECT_NE(Port.Err.find(Line), std::string::npos) << Line << "\n" << Port.Err;
  }

  // Porting the ported program changes nothing.
  const TRun Again = RunQuor({"port", Path("portdemo.quor.asm"), "-o", Path("again.asm")});
  ASSERT_EQ(Again.Status, 0) << Again.Err;
  EXPECT_EQ(TScratchFolder::Contents(Folder.Path("again.asm")), TScratchFolder::Contents(Folder.Path("portdemo.quor.asm")));
  EXPECT_EQ(Again.Err, "changes: 0\n");
}

TEST_F(PortCommandTest, As9SourcesEvaluateLeftToRight) {
  const std::string In = Copy("leftright.asm");
  const std::pair<const char*, TBytes> Cases[] = {
      // *-TAB/2+$7F is ($2004-$2000)/2+$7F; 2+3*4 is 20; 10-4-3 is 3.
      {"as9", {1, 2, 3, 4, 0x81, 0x00, 0x14, 0x00, 0x03}},
      // With the usual precedence 2+3*4 is 14; *-TAB/2+$7F is $2004-$1000+$7F, whose low byte is $83.
      {"motorola", {1, 2, 3, 4, 0x83, 0x00, 0x0E, 0x00, 0x03}},
  };
  for (const auto& [From, Expected] : Cases) {
    const std::string Out = Path(std::string(From) + ".asm");
    const TRun Port = RunQuor({"port", In, "-o", Out, "--from", From});
    ASSERT_EQ(Port.Status, 0) << Port.Err;
    EXPECT_EQ(Assembled(Out, 0x2000, Expected.size()), Expected) << From << "\n" << TScratchFolder::Contents(Out);
  }
}

TEST_F(PortCommandTest, StandardOutputAndBadInput) {
  const std::string In = Path("small.asm");
  TScratchFolder::Write(In, "        LDA   #'c\n");
  const TRun Printed = RunQuor({"port", In, "-o", "-"});
  EXPECT_EQ(Printed.Status, 0) << Printed.Err;
  EXPECT_NE(Printed.Out.find("\n        LDA   #'c'\n"), std::string::npos) << Printed.Out;

  // Not assembler text: a clear message, status 2, nothing written.
  const std::string Binary = Path("program.bin");
  TScratchFolder::Write(Binary, std::string("\x7E\x10\x00\x00\x39\x12\x12\x00", 8));
  const TRun NotText = RunQuor({"port", Binary});
  EXPECT_EQ(NotText.Status, 2);
  EXPECT_EQ(NotText.Err, "quor: " + Binary + ": is not assembler text (binary data at byte 2)\n");
  EXPECT_FALSE(std::filesystem::exists(Folder.Path("program.quor.bin")));

  // The output may not be the input.
  const TRun OverIn = RunQuor({"port", In, "-o", In});
  EXPECT_EQ(OverIn.Status, 2);
  EXPECT_EQ(OverIn.Err, "quor: " + In + ": is a source being ported: it is not written over\n");
  EXPECT_EQ(TScratchFolder::Contents(In), "        LDA   #'c\n");

  EXPECT_EQ(RunQuor({"port", Path("missing.asm")}).Status, 2);
  EXPECT_EQ(RunQuor({"port", In, "--from", "other"}).Status, 2);
}

TEST_F(PortCommandTest, AsmWarnsOfAStatementAfterAnOperandWhenAsked) {
  const std::string In = Path("comment.asm");
  TScratchFolder::Write(In, " ORG $1000\n LDA #1 CLRA\n");
  const TRun Quiet = RunQuor({"asm", In});
  EXPECT_EQ(Quiet.Status, 0);
  EXPECT_EQ(Quiet.Out.find("Warning!"), std::string::npos) << Quiet.Out;
  const TRun Warned = RunQuor({"asm", "--warn-statement-after-operand", In});
  EXPECT_EQ(Warned.Status, 0);
  EXPECT_NE(Warned.Out.find(":    2  : Warning! A statement follows the operand on the same line"), std::string::npos)
      << Warned.Out;
}

}  // namespace
