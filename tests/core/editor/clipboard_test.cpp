/*
 * Drives the editor's clipboard commands through the EditorTest fixture: each case loads lines,
 * sets a selection or caret and the select mode, runs a command or presses a key, then checks the
 * clipboard text, the lines and the caret. A standard selection spans characters and joins lines
 * with CR LF, a column selection takes a rectangle with a break after every row, and a line
 * selection takes whole lines.
 */
#include "editor/commands/clipboard_commands.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace quor::test {
namespace {

using ClipboardTest = EditorTest;

// Columns count from 1 and the end column is excluded, so 2 to 4 on "abcdef" gives "bc". Column
// mode orders the corners, so 5 and 2 give columns 2 to 4, and the short "mno" contributes only
// "no". Line mode ignores the columns.
TEST_F(ClipboardTest, CopyPutsTheSelectedTextByMode) {
  struct TCase {
    TSelectType Mode;
    int32_t X1, Y1, X2, Y2;
    const char* Text;
  };
  // On "abcdef" / "ghijkl" / "mno".
  const TCase Cases[] = {
      {stStandard, 2, 1, 4, 1, "bc"},
      {stStandard, 3, 1, 2, 3, "cdef\r\nghijkl\r\nm"},
      {stStandard, 1, 1, 1, 3, "abcdef\r\nghijkl\r\n"},
      {stStandard, 1, 2, EndOfLineColumn, 2, "ghijkl"},  // a whole line, yet not to the end
      {stColumn, 5, 1, 2, 3, "bcd\r\nhij\r\nno\r\n"},
      {stColumn, 2, 1, 3, 1, "b\r\n"},
      {stLine, 4, 2, 1, 3, "ghijkl\r\nmno\r\n"},
      {stLine, 2, 2, 3, 2, "ghijkl\r\n"},
  };
  // The reset keeps a copy that fails from passing on the previous case's text.
  for (const auto& [Mode, X1, Y1, X2, Y2, Text] : Cases) {
    Load({"abcdef", "ghijkl", "mno"});
    Clipboard.Contents.reset();
    SelectRange(X1, Y1, X2, Y2, Mode);
    Run(eaCopyToClip);
    ASSERT_TRUE(Clipboard.HasText()) << Text;
    EXPECT_EQ(Clipboard.GetText(), Text);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"abcdef", "ghijkl", "mno"}));
  }
}

TEST_F(ClipboardTest, CopyWithoutASelectionLeavesTheClipboardAlone) {
  Load({"abc"});
  Clipboard.SetText("before");
  Run(eaCopyToClip);
  EXPECT_EQ(Clipboard.GetText(), "before");
  Editor.View.FSelectMode = stColumn;
  SelectRange(2, 1, 2, 3, stColumn);  // equal columns select nothing in column mode
  Run(eaCopyToClip);
  EXPECT_EQ(Clipboard.GetText(), "before");
}

TEST_F(ClipboardTest, CutCopiesThenDeletes) {
  Load({"abcdef", "ghi"});
  SelectRange(3, 1, 2, 2);
  Run(eaCutToClip);
  EXPECT_EQ(Clipboard.GetText(), "cdef\r\ng");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"abhi"}));
  Editor.Undo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"abcdef", "ghi"}));
}

// CR LF, a lone LF and a lone CR all split the clip. For "a\tb" at column 1, "a" takes column 1,
// the tab fills up to column 9, "b" goes there, and the caret ends at column 10.
TEST_F(ClipboardTest, PasteInStandardModeSplitsAtTheLineBreaks) {
  struct TCase {
    const char* Clip;
    std::pair<int32_t, int32_t> At;
    std::vector<std::string> Lines;
    std::pair<int32_t, int32_t> Caret;
  };
  const TCase Cases[] = {
      {"XY", {1, 3}, {"abXYcdef", "ghi"}, {1, 5}},
      {"X\r\nY", {1, 3}, {"abX", "Ycdef", "ghi"}, {2, 2}},
      {"X\nY\rZ", {1, 3}, {"abX", "Y", "Zcdef", "ghi"}, {3, 2}},
      {"X\r\n", {1, 3}, {"abX", "cdef", "ghi"}, {2, 1}},
      {"X", {2, 6}, {"abcdef", "ghi  X"}, {2, 7}},  // past the end: padded
      {"a\tb", {2, 1}, {"abcdef", "a       bghi"}, {2, 10}},  // tabs to the next stop of 8
      {"\t\tz", {2, 1}, {"abcdef", "                zghi"}, {2, 18}},
  };
  // Both pairs are given as line first, then column.
  for (const auto& [Clip, At, Expected, ExpectedCaret] : Cases) {
    Load({"abcdef", "ghi"});
    Clipboard.SetText(Clip);
    Caret(At.first, At.second);
    Run(eaCopyFromClip);
    EXPECT_EQ(Lines(), Expected) << Clip;
    EXPECT_EQ(CaretAt(), ExpectedCaret) << Clip;
  }
}

// Each clip line goes into column 3 of the next line down. The short "g" is padded with a space,
// and a fourth line is created for "78".
TEST_F(ClipboardTest, PasteInColumnModeGoesDownTheColumn) {
  Load({"abcdef", "g", "hij"});
  Clipboard.SetText("12\r\n34\r\n56\r\n78\r\n");
  Editor.View.FSelectMode = stColumn;
  Caret(1, 3);
  Run(eaCopyFromClip);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"ab12cdef", "g 34", "hi56j", "  78"}));
}

// The caret's column stays at 2 while its line moves from 2 to 4, so it stays on "def".
TEST_F(ClipboardTest, PasteInLineModeInsertsWholeLinesAbove) {
  Load({"abc", "def"});
  Clipboard.SetText("one\r\ntwo\r\n");
  Editor.View.FSelectMode = stLine;
  Caret(2, 2);
  Run(eaCopyFromClip);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"abc", "one", "two", "def"}));
  EXPECT_EQ(CaretAt(), std::make_pair(4, 2));
}

TEST_F(ClipboardTest, PasteReplacesTheSelectionAndIsOneStep) {
  Load({"abcdef", "ghi"});
  Clipboard.SetText("XY\r\nZ");
  SelectRange(2, 1, 3, 2);
  Run(eaCopyFromClip);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"aXY", "Zi"}));
  Editor.Undo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"abcdef", "ghi"}));
}

// The selection survives because nothing was deleted.
TEST_F(ClipboardTest, PasteWithAnEmptyClipboardDoesNothing) {
  Load({"abcdef"});
  SelectRange(2, 1, 4, 1);
  Run(eaCopyFromClip);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"abcdef"}));
  EXPECT_TRUE(Editor.View.HasSelection());
}

// Ctrl+Ins copies, Ctrl+X cuts, and Ctrl+V and Shift+Ins each paste, so the two pastes at column 2
// give "bcbc".
TEST_F(ClipboardTest, ClipboardKeysOfTheDefaultMapping) {
  Load({"abcdef"});
  SelectRange(2, 1, 4, 1);
  Press("INS", ssCtrl);
  EXPECT_EQ(Clipboard.GetText(), "bc");
  Press("X", ssCtrl);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"adef"}));
  Press("V", ssCtrl);
  Press("INS", ssShift);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"abcbcdef"}));
}

}  // namespace
}  // namespace quor::test
