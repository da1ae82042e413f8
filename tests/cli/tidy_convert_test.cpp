// quor tidy and quor convert: the form of the output, the fields a formatted file keeps, damaged
// input, and the exit statuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/document/editor_clock.h"
#include "editor/headless_editor.h"
#include "quor_process.h"
#include "scratch_folder.h"

namespace {

using namespace quor;
using quor::test::RunQuor;
using quor::test::TArguments;
using quor::test::TRun;
using quor::test::TScratchFolder;

// An editor to write formatted files with metadata and to read back what quor wrote.
struct TFileEditor {
  std::vector<std::string> Lines() const {
    std::vector<std::string> Texts;
    for (int32_t L = 1; L <= Editor.Document.FnLines(); ++L) Texts.push_back(Editor.Document.GetLineText(L));
    return Texts;
  }

  TFixedClock Clock{2025, 3, 4, 5, 6, 8};
  THeadlessEditor Headless{Clock};
  TPNXEditor& Editor = Headless.Editor;
};

const std::string Source = "start lda #1\n  IF x\n\tnop\n  ENDIF\n";
const std::vector<std::string> Tidied = {
    "start" + std::string(19, ' ') + "lda #1" + std::string(26, ' ') + ";",
    std::string(8, ' ') + "IF x" + std::string(44, ' ') + ";",
    std::string(24, ' ') + "nop" + std::string(29, ' ') + ";",
    std::string(8, ' ') + "ENDIF" + std::string(43, ' ') + ";",
};

std::string Joined(const std::vector<std::string>& Lines, const std::string& End) {
  std::string Text;
  for (const std::string& Line : Lines) Text += Line + End;
  return Text;
}

class QuorTidyConvert : public ::testing::Test {
 protected:
  std::string File(const std::string& Name) const { return Folder.Path(Name).string(); }

  // A formatted file of the source's lines whose second line carries an error text, a
  // marker and an author, saved with every field.
  void WriteFormatted(const std::string& Name) {
    TFileEditor Writer;
    ASSERT_TRUE(Writer.Editor.LoadTextStrings({"start lda #1", "  IF x", "        nop", "  ENDIF"}));
    TLine& Line = *Writer.Editor.Document.Line(2);
    Line.ErrorMsg = "E Label x undefined";
    Line.Mark = MarkerCode(4);
    Line.Author = "writer";
    Line.Stamp = 0x5A5A1234;
    Writer.Editor.Document.FSaveOptions.Include(TSaveOption::LineAuthor);
    std::string Error;
    ASSERT_TRUE(Writer.Editor.SaveDocument(File(Name), true, Error)) << Error;
  }

  TScratchFolder Folder;
};

TEST_F(QuorTidyConvert, TidyPrintsAndLeavesTheFile) {
  TScratchFolder::Write(File("a.asm"), Source);
  const TRun Run = RunQuor({"tidy", File("a.asm")});
  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Run.Out, Joined(Tidied, "\n"));
  EXPECT_EQ(Run.Err, "");
  EXPECT_EQ(TScratchFolder::Contents(File("a.asm")), Source);

  const TRun Ugly = RunQuor({"tidy", "--uglify", File("a.asm")});
  EXPECT_EQ(Ugly.Status, 0);
  EXPECT_TRUE(Ugly.Out.starts_with("start" + std::string(19, ' ') + "lda" + std::string(5, ' ') + "#1")) << Ugly.Out;
}

TEST_F(QuorTidyConvert, TidyInPlaceKeepsTheForm) {
  TScratchFolder::Write(File("a.asm"), Source);
  ASSERT_EQ(RunQuor({"tidy", "-i", File("a.asm")}).Status, 0);
  EXPECT_EQ(TScratchFolder::Contents(File("a.asm")), Joined(Tidied, "\r\n"));

  // A formatted file named like plain text stays formatted, with its fields.
  WriteFormatted("b.asm");
  const TRun Run = RunQuor({"tidy", "-i", File("b.asm")});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  TFileEditor Reader;
  const TFileLoad Load = Reader.Editor.LoadDocument(File("b.asm"));
  ASSERT_TRUE(Load.bFormatted);
  EXPECT_TRUE(Load.FileOptions.Has(TSaveOption::LineAuthor));
  EXPECT_EQ(Reader.Lines(), Tidied);
  const TLine& Line = *Reader.Editor.Document.Line(2);
  EXPECT_EQ(Line.ErrorMsg, "E Label x undefined");
  EXPECT_EQ(Line.Mark, MarkerCode(4));
  EXPECT_EQ(Line.Author, "writer");
  EXPECT_EQ(Line.Stamp, 0x5A5A1234u);
}

TEST_F(QuorTidyConvert, ConvertByTheOutputName) {
  WriteFormatted("in.pnf");
  // Formatted to plain text.
  ASSERT_EQ(RunQuor({"convert", File("in.pnf"), File("out.asm")}).Status, 0);
  EXPECT_EQ(TScratchFolder::Contents(File("out.asm")), "start lda #1\r\n  IF x\r\n        nop\r\n  ENDIF\r\n");
  // Plain text (even when named formatted) to formatted.
  TScratchFolder::Write(File("plain.pnf"), Source);
  const TRun Run = RunQuor({"convert", File("plain.pnf"), File("out.PNF")});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  TFileEditor Reader;
  const TFileLoad Load = Reader.Editor.LoadDocument(File("out.PNF"));
  ASSERT_TRUE(Load.bFormatted);
  EXPECT_EQ(Reader.Lines(), std::vector<std::string>({"start lda #1", "  IF x", "        nop", "  ENDIF"}));
  // Formatted to formatted keeps every field, the author included.
  ASSERT_EQ(RunQuor({"convert", File("in.pnf"), File("copy.pnf")}).Status, 0);
  ASSERT_TRUE(Reader.Editor.LoadDocument(File("copy.pnf")).bFormatted);
  EXPECT_EQ(Reader.Editor.Document.Line(2)->Author, "writer");
  EXPECT_EQ(Reader.Editor.Document.Line(2)->ErrorMsg, "E Label x undefined");
}

TEST_F(QuorTidyConvert, DamagedInput) {
  WriteFormatted("in.pnf");
  std::string Bytes = TScratchFolder::Contents(File("in.pnf"));
  Bytes[Bytes.size() - 3] ^= 0x40;  // inside the last line's block
  TScratchFolder::Write(File("in.pnf"), Bytes);

  // Convert writes what it could read and says the rest is missing.
  const TRun Convert = RunQuor({"convert", File("in.pnf"), File("out.asm")});
  EXPECT_EQ(Convert.Status, 2);
  EXPECT_NE(Convert.Err.find("line 4"), std::string::npos) << Convert.Err;
  EXPECT_TRUE(TScratchFolder::Contents(File("out.asm")).starts_with("start lda #1\r\n"));
  // Tidy in place would lose lines, so it leaves the file.
  const TRun Tidy = RunQuor({"tidy", "-i", File("in.pnf")});
  EXPECT_EQ(Tidy.Status, 2);
  EXPECT_NE(Tidy.Err.find("not rewritten"), std::string::npos) << Tidy.Err;
  EXPECT_EQ(TScratchFolder::Contents(File("in.pnf")), Bytes);
}

TEST_F(QuorTidyConvert, BadFilesAndUsageAreExitStatusTwo) {
  TScratchFolder::Write(File("a.asm"), Source);
  struct TCase {
    TArguments Arguments;
    std::string ErrorPart;
  };
  const TCase Cases[] = {
      {{"tidy", File("missing.asm")}, "missing.asm"},
      {{"tidy", Folder.Path("").string()}, "directory"},
      {{"convert", File("missing.asm"), File("x.asm")}, "missing.asm"},
      {{"convert", File("a.asm"), File("no/such/folder/x.pnf")}, "x.pnf"},
      {{"convert", File("a.asm")}, "OUT"},
      {{"tidy", "--frobnicate", File("a.asm")}, "frobnicate"},
  };
  for (const TCase& Case : Cases) {
    const TRun Run = RunQuor(Case.Arguments);
    EXPECT_EQ(Run.Status, 2) << ::testing::PrintToString(Case.Arguments);
    EXPECT_NE(Run.Err.find(Case.ErrorPart), std::string::npos)
        << ::testing::PrintToString(Case.Arguments) << ": " << Run.Err;
    EXPECT_EQ(Run.Out, "") << ::testing::PrintToString(Case.Arguments);
  }
}

}  // namespace
