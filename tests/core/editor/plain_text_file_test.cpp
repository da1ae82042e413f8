// Plain-text sources: line ends, tab expansion, the "{{TAB}}" marker, trailing blanks,
// the choice of form by name, inserting files and lines, and the reformatter on an editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/files/editor_files.h"
#include "editor/files/plain_text_file.h"
#include "editor/reformatter/tidy_editor_text.h"
#include "editor_fixture.h"
#include "scratch_folder.h"

namespace quor::test {
namespace {

// Reads the bytes through the same chain a file goes through, a byte source, an input buffer and
// the line reader, until Next returns false.
std::vector<std::string> ReadAll(const std::string& Bytes) {
  TMemoryByteSource Source(Bytes);
  TInputBuffer In(Source);
  TTextLineReader Reader(In);
  std::vector<std::string> Lines;
  std::string Line;
  while (Reader.Next(Line)) Lines.push_back(Line);
  return Lines;
}

TEST(TextLineReader, LineEnds) {
  struct TCase {
    std::string Bytes;
    std::vector<std::string> Lines;
  };
  // CRLF and LF both end a line, and a last line without an end is still returned. Empty input
  // gives no lines, while a lone LF gives one empty line. A CR is dropped only at the very end of
  // the input; in mid-line it stays in the text.
  const TCase Cases[] = {
      {"", {}},
      {"\n", {""}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"only a CR\r", {"only a CR"}},
      {"mid\rline\n", {"mid\rline"}},
  };
  for (const TCase& Case : Cases) EXPECT_EQ(ReadAll(Case.Bytes), Case.Lines) << Case.Bytes;
}

TEST(TextLineReader, LinesLongerThanTheBuffer) {
  // A line longer than the buffer comes back whole, with no split at the buffer's end.
  const std::string Long(FileBufferSize + 100, 'x');
  EXPECT_EQ(ReadAll("a\r\n" + Long + "\r\nb"), std::vector<std::string>({"a", Long, "b"}));
  // A CR and its LF on either side of a buffer's end.
  const std::string Edge(FileBufferSize - 4, 'y');
  EXPECT_EQ(ReadAll("abc" + Edge.substr(3) + "\r\nz"), std::vector<std::string>({"abc" + Edge.substr(3), "z"}));
}

TEST(ExpandTabs, BlanksToTheNextMultipleAtLeastOne) {
  struct TCase {
    const char* Text;
    int32_t Width;
    const char* Expanded;
  };
  // A tab always adds at least one blank: in "abc\td" at width 4 one blank reaches column 4, while
  // in "abcd\te" a full four are added. In "a\t\tb" at width 3 the tabs add 2 and then 3 blanks.
  const TCase Cases[] = {
      {"\tlda #1", 8, "        lda #1"},
      {"abc\td", 4, "abc d"},
      {"abcd\te", 4, "abcd    e"},
      {"a\t\tb", 3, "a     b"},
      {"no tabs", 8, "no tabs"},
      {"\tx", 1, " x"},
  };
  for (const TCase& Case : Cases) EXPECT_EQ(ExpandTabs(Case.Text, Case.Width), Case.Expanded) << Case.Text;
}

class PlainTextFile : public EditorTest {
 protected:
  // Every file of a test lives inside that test's scratch folder.
  std::string File(const std::string& Name) const { return Folder.Path(Name).string(); }
  TScratchFolder Folder;
};

TEST_F(PlainTextFile, TabMarkerTrailingBlanksAndCrLf) {
  Load({});
  Editor.Document.AppendLine("{{TAB}}lda #1");
  Editor.Document.AppendLine("abc  ");
  // Trailing blanks are already removed when the line is appended, before any save.
  EXPECT_EQ(Editor.Document.GetLineText(2), "abc");
  std::string Error;
  ASSERT_TRUE(Editor.SaveTextDocument(File("sub/dir/a.asm"), true, Error)) << Error;
  // The {{TAB}} marker is written as a tab byte and every line ends in CRLF. After the save the
  // document carries the new name and counts as unchanged.
  EXPECT_EQ(TScratchFolder::Contents(File("sub/dir/a.asm")), "\tlda #1\r\nabc\r\n");
  EXPECT_EQ(Editor.Document.FFileName, File("sub/dir/a.asm"));
  EXPECT_FALSE(Editor.Document.FDocChanged);

  // Set before loading, so the saved tab comes back as eight blanks.
  Editor.Document.SetTabWidth(8);
  const TFileLoad Load = Editor.LoadTextDocument(File("sub/dir/a.asm"));
  ASSERT_TRUE(Load.bLoaded);
  EXPECT_FALSE(Load.bFormatted);
  EXPECT_EQ(Lines(), std::vector<std::string>({"        lda #1", "abc"}));
  EXPECT_EQ(Editor.Document.Line(1)->Flags & lfExpanded, 0);
  EXPECT_EQ(CaretAt(), std::make_pair(1, 1));
  // A load starts the caret at 1,1 and leaves no undo history.
  EXPECT_FALSE(Editor.History.CanUndo());
}

TEST_F(PlainTextFile, TheFormChosenByNameAndByContent) {
  TScratchFolder::Write(File("text.pnf"), "plain\r\ntext\r\n");
  // A plain file with a formatted name opens as plain text.
  TFileLoad Load = LoadEditorFile(Editor, File("text.pnf"));
  ASSERT_TRUE(Load.bLoaded);
  EXPECT_FALSE(Load.bFormatted);
  EXPECT_EQ(Lines(), std::vector<std::string>({"plain", "text"}));

  std::string Error;
  // Saving goes by name: "saved.PnF" gets the formatted header, whatever the case of its letters,
  // and ".asm" gets plain CRLF text.
  ASSERT_TRUE(SaveEditorFile(Editor, File("saved.PnF"), Error));
  EXPECT_TRUE(TScratchFolder::Contents(File("saved.PnF")).starts_with(FormattedHeaderItem()));
  ASSERT_TRUE(SaveEditorFile(Editor, File("saved.asm"), Error));
  EXPECT_EQ(TScratchFolder::Contents(File("saved.asm")), "plain\r\ntext\r\n");
  Load = LoadEditorFile(Editor, File("saved.PnF"));
  EXPECT_TRUE(Load.bFormatted);
  EXPECT_EQ(Lines(), std::vector<std::string>({"plain", "text"}));

  // The check is only whether a name ends in "pnf", ignoring case, so "xpnf" counts and
  // "a.pnf.asm" does not.
  for (const auto& [Name, bFormatted] : std::vector<std::pair<std::string, bool>>{
           {"a.pnf", true}, {"A.PNF", true}, {"xpnf", true}, {"a.pn", false}, {"pn", false}, {"a.pnf.asm", false}}) {
    EXPECT_EQ(IsFormattedFileName(Name), bFormatted) << Name;
  }
}

TEST_F(PlainTextFile, InsertingAFileIsOneUndoStepBeforeTheCaretLine) {
  Load({"one", "four"});
  // The inserted file uses bare LF ends and a tab, which is expanded at the tab width of 2 set
  // below.
  TScratchFolder::Write(File("ins.asm"), "two\n\tthree\n");
  Caret(2, 1);
  Editor.Document.SetTabWidth(2);
  ASSERT_TRUE(Editor.InsertTextDocument(File("ins.asm")).bLoaded);
  EXPECT_EQ(Lines(), std::vector<std::string>({"one", "two", "  three", "four"}));
  EXPECT_TRUE(Editor.Document.FDocChanged);
  // A single Undo removes both inserted lines and a single Redo brings them back.
  Editor.Undo();
  EXPECT_EQ(Lines(), std::vector<std::string>({"one", "four"}));
  Editor.Redo();
  EXPECT_EQ(Lines(), std::vector<std::string>({"one", "two", "  three", "four"}));

  // The caret stays on its line number, now the first inserted line.
  Caret(1, 1);
  Editor.InsertTextStrings({"zero"});
  EXPECT_EQ(Lines(), std::vector<std::string>({"zero", "one", "two", "  three", "four"}));
  EXPECT_EQ(Editor.CurrentLine(), 1);
  // LoadTextStrings replaces the whole document: "a\tb" gets one blank to reach column 2, and
  // history and the changed flag are cleared.
  ASSERT_TRUE(Editor.LoadTextStrings({"a\tb", "c"}));
  EXPECT_EQ(Lines(), std::vector<std::string>({"a b", "c"}));
  EXPECT_FALSE(Editor.History.CanUndo());
  EXPECT_FALSE(Editor.Document.FDocChanged);
}

TEST_F(PlainTextFile, TidyRewritesTextsOnlyWithoutUndoOrStamps) {
  Load({"start lda #1", "  IF x", " nop", "  ENDIF"});
  Editor.Document.Line(1)->Stamp = 1234;
  Editor.Document.Line(1)->Author = "someone";
  // Worked example: "start" is padded to 24 characters so that "lda #1" starts at column 25, then
  // 26 blanks bring ";" to column 57.
  TidyEditorText(Editor, false);
  EXPECT_EQ(Lines(), std::vector<std::string>({
                         "start" + std::string(19, ' ') + "lda #1" + std::string(26, ' ') + ";",
                         std::string(8, ' ') + "IF x" + std::string(44, ' ') + ";",
                         std::string(24, ' ') + "nop" + std::string(29, ' ') + ";",
                         std::string(8, ' ') + "ENDIF" + std::string(43, ' ') + ";",
                     }));
  // Line stamps and authors survive the rewrite, unlike an edit made through the editor.
  EXPECT_EQ(Editor.Document.Line(1)->Stamp, 1234u);
  EXPECT_EQ(Editor.Document.Line(1)->Author, "someone");
  EXPECT_FALSE(Editor.Document.FDocChanged);
  EXPECT_FALSE(Editor.History.CanUndo());
  EXPECT_GT(Host.nRepaints, 0);
  // Data must match the new text, so the line was scanned again after the rewrite.
  EXPECT_EQ(Editor.Document.Line(1)->Data, "scanned:" + Editor.Document.GetLineText(1));
}

}  // namespace
}  // namespace quor::test
