// A whole program: included sources, one rename map for all of them, the header, porting a
// ported program, and input that is no assembler text.
#include <gtest/gtest.h>

#include <random>

#include "porting/program_porter.h"
#include "scratch_folder.h"

namespace quor::porting {
namespace {

using test::TScratchFolder;

class ProgramPorterTest : public ::testing::Test {
 protected:
  // Input and Output are names inside the fixture's scratch folder, and the dialect is always
  // Motorola.
  TPortResult Port(const std::string& Input, const std::string& Output) {
    return PortProgram(TPortRequest{Folder.Path(Input), Folder.Path(Output), TPortDialect::Motorola});
  }
  // Looks a ported file up by its full path in the folder and returns nullptr when none matches,
  // so callers assert before dereferencing.
  const TPortedFile* File(const TPortResult& Result, const std::string& Name) {
    for (const TPortedFile& F : Result.Files) {
      if (F.Path == Folder.Path(Name)) return &F;
    }
    return nullptr;
  }

  TScratchFolder Folder;
};

// main.asm defines END and uses INT, while sub.asm defines INT and uses END. The expected texts
// show both sources renamed through one map, each with its CRLF line ends kept.
TEST_F(ProgramPorterTest, IncludedSourcesShareOneRenameMap) {
  TScratchFolder::Write(Folder.Path("main.asm"), "        ORG   $1000\r\nEND     JSR   INT\r\n        INCLUDE sub.asm\r\n");
  TScratchFolder::Write(Folder.Path("sub.asm"), "INT     RTS   back to END\r\n        FDB   END\r\n");
  const TPortResult Result = Port("main.asm", "main.quor.asm");
  ASSERT_TRUE(Result.bOk) << Result.Problem;
  ASSERT_EQ(Result.Files.size(), 2u);
  const TPortedFile* Main = File(Result, "main.quor.asm");
  const TPortedFile* Sub = File(Result, "sub.quor.asm");
  ASSERT_TRUE(Main && Sub);
  EXPECT_TRUE(Main->Text.starts_with(PortedHeaderFirstLine));
  // The line ends of the source are kept.
  EXPECT_NE(Main->Text.find("END_    JSR   INT_\r\n        INCLUDE \"sub.quor.asm\"\r\n"), std::string::npos)
      << Main->Text;
  EXPECT_NE(Sub->Text.find("INT_    RTS   ;back to END\r\n        FDB   END_\r\n"), std::string::npos) << Sub->Text;
  // Four renames: the END label and the INT operand on main's second line, and the INT label and
  // FDB END in sub. The END in sub's comment is left alone.
  EXPECT_EQ(Result.Report.Count(pcLabelRenamed), 4);
  EXPECT_EQ(Result.Report.Count(pcInclude), 1);
  EXPECT_EQ(Result.Report.Changes().front().File, Folder.Path("main.asm").string());
  EXPECT_EQ(Result.Report.Changes().front().Line, 2);
}

TEST_F(ProgramPorterTest, PortingAPortedProgramChangesNothing) {
  TScratchFolder::Write(Folder.Path("main.asm"),
                        "TAB     FCC   /A B/  TEXT\n        LDA   #'c\n        INCLUDE sub.asm\n        END\n");
  TScratchFolder::Write(Folder.Path("sub.asm"), "SIN     FCB   TAB,SIN NOTE\n");
  const TPortResult First = Port("main.asm", "main.quor.asm");
  ASSERT_TRUE(First.bOk) << First.Problem;
  // Writes each ported file to its path, so the second pass reads sub.quor.asm through the
  // rewritten INCLUDE.
  for (const TPortedFile& F : First.Files) TScratchFolder::Write(F.Path, F.Text);
  // The second pass must report no changes at all, so every construct in these sources has to come
  // out of the first pass in its final form.
  const TPortResult Second = Port("main.quor.asm", "again.asm");
  ASSERT_TRUE(Second.bOk) << Second.Problem;
  ASSERT_EQ(Second.Files.size(), 1u);  // the ported included source stays as it is
  EXPECT_EQ(Second.Files[0].Text, First.Files[0].Text);
  EXPECT_TRUE(Second.Report.Changes().empty());
}

TEST_F(ProgramPorterTest, NothingIsWrittenOverASource) {
  TScratchFolder::Write(Folder.Path("main.asm"), "        INCLUDE sub.asm\n");
  TScratchFolder::Write(Folder.Path("sub.asm"), "        NOP\n");
  // Naming either the main source or a source it includes as the output is refused, and no ported
  // files are returned.
  for (const char* Output : {"main.asm", "sub.asm"}) {
    const TPortResult Result = Port("main.asm", Output);
    EXPECT_FALSE(Result.bOk) << Output;
    EXPECT_EQ(Result.Problem, "is a source being ported: it is not written over") << Output;
    EXPECT_TRUE(Result.Files.empty());
  }
}

TEST_F(ProgramPorterTest, InputThatIsNoAssemblerText) {
  // A fixed seed keeps the noise the same on every run. For noise only the start of the problem is
  // checked, because the byte position depends on the data.
  std::mt19937 Random(17);
  std::string Noise(4096, '\0');
  for (char& c : Noise) c = static_cast<char>(Random() & 0xFF);
  std::string Controls(200, 'A');
  // Controls has a control byte at 0, 20, 40 and on. The first is at byte 0, which is what the
  // expected problem names.
  for (size_t i = 0; i < Controls.size(); i += 20) Controls[i] = '\x02';
  const std::pair<std::string, std::string> Cases[] = {
      {Noise, "is not assembler text (binary data at byte "},
      {std::string("        NOP\n\0\0\0", 15), "is not assembler text (binary data at byte 12)"},
      {Controls, "is not assembler text (binary data at byte 0)"},
  };
  for (const auto& [Bytes, Problem] : Cases) {
    TScratchFolder::Write(Folder.Path("in.bin"), Bytes);
    const TPortResult Result = Port("in.bin", "out.asm");
    EXPECT_FALSE(Result.bOk);
    EXPECT_TRUE(Result.Problem.starts_with(Problem)) << Result.Problem;
  }
  // An INCLUDE of a file that does not exist fails the port, and the name is given as written in
  // the source.
  TScratchFolder::Write(Folder.Path("main.asm"), "        INCLUDE missing.asm\n");
  const TPortResult Missing = Port("main.asm", "out.asm");
  EXPECT_FALSE(Missing.bOk);
  EXPECT_EQ(Missing.ProblemSubject, "missing.asm");
}

// FormatChange writes file:line: kind: detail. SummaryLines gives each kind with its count and
// then the total, 2 FILL plus 1 not converted giving changes: 3.
TEST_F(ProgramPorterTest, ReportCountsEveryKind) {
  TPortReport Report;
  Report.Add("a.asm", 3, pcFill, "FILL 1,2 -> DS 2,1");
  Report.Add("a.asm", 5, pcFill, "FILL 3,4 -> DS 4,3");
  Report.Add("b.asm", 1, pcNotConverted, "unknown operation X");
  EXPECT_EQ(TPortReport::FormatChange(Report.Changes()[0]), "a.asm:3: FILL: FILL 1,2 -> DS 2,1");
  EXPECT_EQ(Report.SummaryLines(), (std::vector<std::string>{"FILL: 2", "not converted: 1", "changes: 3"}));
}

}  // namespace
}  // namespace quor::porting
