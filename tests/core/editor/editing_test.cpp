/*
 * Drives TPNXEditor's editing actions through the fixture's helpers and checks the resulting lines
 * and caret. Run wraps a single action in BeginCommand and EndCommand, Type feeds characters one
 * at a time through KeyPress, and SelectRange sets a selection and puts the caret at its second
 * point. Lines and columns are 1-based, and the caret may stand past a line's end, where edits pad
 * the line with blanks.
 */
#include "editor/commands/edit_commands.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace quor::test {
namespace {

using EditingTest = EditorTest;

// Default and Fixed modes move to the next fixed stop, a column of the form k*Width+1; from 3 with
// width 4 that is 5. Variable mode stops at word starts in FTabLine, Auto mode at word starts in
// the nearest non-empty line above, and both fall back to fixed stops when no word starts to the
// right.
TEST_F(EditingTest, TabStopsByMode) {
  struct TCase {
    TTabMode Mode;
    int32_t Width;
    const char* TabLine;
    std::vector<std::string> Texts;  // the caret is on the last line
    int32_t From, To;
  };
  // In "a     b", passing the blanks takes the caret from 2 to 7, under "b". The next width-4 stop
  // after 7 is 9.
  const TCase Cases[] = {
      {TTabMode::Default, 8, "", {"x"}, 1, 9},
      {TTabMode::Fixed, 8, "", {"x"}, 9, 17},
      {TTabMode::Fixed, 4, "", {"x"}, 3, 5},
      {TTabMode::Fixed, 4, "", {"a     b"}, 2, 9},  // the blanks under the caret are passed first
      {TTabMode::Variable, 8, "label   lda   #1   ; c", {"x"}, 1, 9},
      {TTabMode::Variable, 8, "label   lda   #1   ; c", {"x"}, 9, 16},  // "#" is no word start
      {TTabMode::Variable, 8, "label   lda   #1   ; c", {"x"}, 11, 16},  // inside a word: the next
      {TTabMode::Variable, 8, "label   lda   #1   ; c", {"x"}, 16, 22},
      {TTabMode::Variable, 8, "label   lda   #1  ;", {"x"}, 16, 20},   // past the last word: the end
      {TTabMode::Variable, 8, "label", {"x"}, 9, 17},  // nothing to the right: the fixed stops
      {TTabMode::Auto, 8, "", {"start   ldx  ,y", "", "x"}, 1, 9},  // the nearest non-empty line above
      {TTabMode::Auto, 8, "", {"start   ldx  ,y", "", "x"}, 9, 15},
      {TTabMode::Auto, 4, "", {"x"}, 2, 5},  // no line above
  };
  // Each case reloads its own lines and puts the caret on the last one, which is where Auto mode
  // starts looking upward.
  for (const auto& [Mode, Width, TabLine, Texts, From, To] : Cases) {
    Load(Texts);
    Editor.Document.FTabMode = Mode;
    Editor.Document.SetTabWidth(Width);
    Editor.Document.FTabLine = TabLine;
    Caret(static_cast<int32_t>(Texts.size()), From);
    Run(eaTab);
    EXPECT_EQ(Editor.CaretColumn(), To) << TabLine << " " << From;
  }
}

// In insert mode the tab pushes the text right with blanks up to the stop, so "b" moves from
// column 2 to 9. In overwrite mode the same action only moves the caret and leaves the text
// untouched.
TEST_F(EditingTest, TabInsertsBlanksInInsertModeAndOnlyMovesInOverwriteMode) {
  Load({"ab"});
  Caret(1, 2);
  Run(eaTab);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"a       b"}));
  EXPECT_EQ(Editor.CaretColumn(), 9);
  Modes.bInsertMode = false;
  Caret(1, 1);
  Run(eaTab);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"a       b"}));
  EXPECT_EQ(Editor.CaretColumn(), 9);
}

// BackTab removes the run of blanks from the caret up to the next non-blank character, which joins
// "lda" and "#1". The second press finds "#" under the caret and removes nothing.
TEST_F(EditingTest, BackTabDeletesTheBlanksUpToTheNextCharacter) {
  Load({"lda     #1", "x"});
  Caret(1, 4);
  Run(eaBackTab);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"lda#1", "x"}));
  Run(eaBackTab);  // nothing blank under the caret
  EXPECT_EQ(Lines(), (std::vector<std::string>{"lda#1", "x"}));
}

// The caret line's text becomes FTabLine, the line that Variable tab mode reads its stops from.
TEST_F(EditingTest, SetVariTabsTakesTheCurrentLine) {
  Load({"a   b   c"});
  Run(eaSetVariTabs);
  EXPECT_EQ(Editor.Document.FTabLine, "a   b   c");
}

// SplitLine keeps the caret where it was, while Carret moves it to column 1 of the new line. In
// overwrite mode, Carret does not split and only opens an empty line below. Backspace at column 1
// joins the line above and lands after its old end. Past the end, Backspace only steps left.
// DeleteChar past the end pads up to the caret and then joins the next line; on the last line it
// does nothing.
TEST_F(EditingTest, LineCommands) {
  struct TCase {
    TEditorAction Action;
    bool bInsertMode;
    std::pair<int32_t, int32_t> From;
    std::vector<std::string> Lines;
    std::pair<int32_t, int32_t> To;
  };
  // Each starts on "abcdef" / "ghi" / "jkl".
  const TCase Cases[] = {
      {eaSplitLine, true, {1, 3}, {"ab", "cdef", "ghi", "jkl"}, {1, 3}},
      {eaSplitLine, true, {1, 9}, {"abcdef", "", "ghi", "jkl"}, {1, 9}},
      {eaCombineLine, true, {2, 1}, {"abcdef", "ghijkl"}, {2, 1}},
      {eaCombineLine, true, {3, 1}, {"abcdef", "ghi", "jkl"}, {3, 1}},
      {eaDeleteLine, true, {2, 3}, {"abcdef", "jkl"}, {2, 1}},
      {eaDeleteLine, true, {3, 3}, {"abcdef", "ghi"}, {2, 1}},
      {eaDupLine, true, {2, 2}, {"abcdef", "ghi", "ghi", "jkl"}, {2, 2}},
      {eaCarret, true, {1, 3}, {"ab", "cdef", "ghi", "jkl"}, {2, 1}},
      {eaCarret, true, {3, 4}, {"abcdef", "ghi", "jkl", ""}, {4, 1}},
      {eaCarret, false, {1, 3}, {"abcdef", "", "ghi", "jkl"}, {2, 1}},
      {eaCarret, false, {3, 2}, {"abcdef", "ghi", "jkl", ""}, {4, 1}},
      {eaBackspace, true, {1, 3}, {"acdef", "ghi", "jkl"}, {1, 2}},
      {eaBackspace, true, {2, 1}, {"abcdefghi", "jkl"}, {1, 7}},
      {eaBackspace, true, {1, 1}, {"abcdef", "ghi", "jkl"}, {1, 1}},
      {eaBackspace, true, {2, 9}, {"abcdef", "ghi", "jkl"}, {2, 8}},  // past the end: a step left
      {eaBackspace, true, {2, 5}, {"abcdef", "ghi", "jkl"}, {2, 4}},
      {eaBackspace, true, {2, 4}, {"abcdef", "gh", "jkl"}, {2, 3}},
      {eaDeleteChar, true, {1, 1}, {"bcdef", "ghi", "jkl"}, {1, 1}},
      {eaDeleteChar, true, {2, 4}, {"abcdef", "ghijkl"}, {2, 4}},
      {eaDeleteChar, true, {2, 6}, {"abcdef", "ghi  jkl"}, {2, 6}},  // padded up to the caret
      {eaDeleteChar, true, {3, 9}, {"abcdef", "ghi", "jkl"}, {3, 9}},
      {eaDelete, true, {1, 6}, {"abcde", "ghi", "jkl"}, {1, 6}},
  };
  for (const auto& [Action, bInsert, From, Expected, To] : Cases) {
    Load({"abcdef", "ghi", "jkl"});
    Modes.bInsertMode = bInsert;
    Caret(From.first, From.second);
    Run(Action);
    EXPECT_EQ(Lines(), Expected) << int{Action} << " at " << From.first << "," << From.second;
    EXPECT_EQ(CaretAt(), To) << int{Action} << " at " << From.first << "," << From.second;
  }
}

// Past the end, both modes pad with blanks before the character, so column 6 on "abc" gives "abc
// x". Overwrite replaces a character only where one stands under the caret. In every case the
// caret ends one column further right.
TEST_F(EditingTest, TypingInsertsOrOverwritesAndPadsShortLines) {
  struct TCase {
    bool bInsertMode;
    int32_t Column;
    const char* Expected;
  };
  const TCase Cases[] = {
      {true, 1, "xabc"}, {true, 3, "abxc"}, {true, 4, "abcx"}, {true, 6, "abc  x"},
      {false, 1, "xbc"}, {false, 3, "abx"}, {false, 4, "abcx"}, {false, 6, "abc  x"},
  };
  for (const auto& [bInsert, Column, Expected] : Cases) {
    Load({"abc"});
    Modes.bInsertMode = bInsert;
    Caret(1, Column);
    Type("x");
    EXPECT_EQ(Lines(), (std::vector<std::string>{Expected})) << bInsert << " " << Column;
    EXPECT_EQ(Editor.CaretColumn(), Column + 1);
  }
}

TEST_F(EditingTest, TypingReplacesTheSelection) {
  Load({"abcdef", "ghi"});
  SelectRange(2, 1, 5, 1);
  Type("X");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"aXef", "ghi"}));
  EXPECT_EQ(CaretAt(), std::make_pair(1, 3));
  EXPECT_FALSE(Editor.View.HasSelection());
}

// The blank is kept while the caret moves past it, so "c" lands one column further on; a blank
// left on its own at the end would have been trimmed.
TEST_F(EditingTest, TypingABlankAtTheEndMovesOnButStoresNoTrailingBlank) {
  Load({"ab"});
  Caret(1, 3);
  Type(" c");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"ab c"}));
}

// A standard selection runs between its two points in either order, excludes the end column, and
// may span lines. A column selection cuts the same column range from every line, and a line
// selection deletes whole lines whatever the columns. A start past the line's end pads first: from
// 9,1 to 2,2 gives "abcdef", two blanks, then "hijkl".
TEST_F(EditingTest, DeleteBlockByMode) {
  struct TCase {
    TSelectType Mode;
    int32_t X1, Y1, X2, Y2;
    std::vector<std::string> Lines;
    std::pair<int32_t, int32_t> Caret;
  };
  // Each starts on "abcdef" / "ghijkl" / "mnopqr" / "stu".
  const TCase Cases[] = {
      {stStandard, 3, 1, 5, 1, {"abef", "ghijkl", "mnopqr", "stu"}, {1, 3}},
      {stStandard, 3, 1, 2, 3, {"abnopqr", "stu"}, {1, 3}},
      {stStandard, 2, 3, 3, 1, {"abnopqr", "stu"}, {1, 3}},  // either way round
      {stStandard, 1, 2, 1, 3, {"abcdef", "mnopqr", "stu"}, {2, 1}},  // whole lines
      {stStandard, 1, 1, 4, 4, {""}, {1, 1}},                       // everything but "stu"'s end
      {stStandard, 9, 1, 2, 2, {"abcdef  hijkl", "mnopqr", "stu"}, {1, 9}},  // from past the end
      {stStandard, 3, 4, 9, 4, {"abcdef", "ghijkl", "mnopqr", "st"}, {4, 3}},
      {stColumn, 5, 1, 2, 3, {"aef", "gkl", "mqr", "stu"}, {1, 2}},
      {stColumn, 2, 3, 5, 1, {"aef", "gkl", "mqr", "stu"}, {1, 2}},
      {stLine, 4, 2, 2, 3, {"abcdef", "stu"}, {2, 1}},
      {stLine, 1, 1, 1, 4, {""}, {1, 1}},  // the last line is emptied, not deleted
  };
  for (const auto& [Mode, X1, Y1, X2, Y2, Expected, ExpectedCaret] : Cases) {
    Load({"abcdef", "ghijkl", "mnopqr", "stu"});
    SelectRange(X1, Y1, X2, Y2, Mode);
    Run(eaDeleteBlock);
    EXPECT_EQ(Lines(), Expected) << Mode << ": " << X1 << "," << Y1 << " " << X2 << "," << Y2;
    EXPECT_EQ(CaretAt(), ExpectedCaret) << Mode << ": " << X1 << "," << Y1 << " " << X2 << "," << Y2;
    EXPECT_FALSE(Editor.View.HasSelection());
  }
}

// Backspace, Delete and DeleteChar remove a selection instead of a single character. DeleteBlock
// with nothing selected changes nothing.
TEST_F(EditingTest, BackspaceAndDeleteTakeTheSelectionFirst) {
  for (const TEditorAction Action : {eaBackspace, eaDelete, eaDeleteChar}) {
    Load({"abcdef"});
    SelectRange(2, 1, 4, 1);
    Run(Action);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"adef"})) << int{Action};
  }
  Load({"abcdef"});
  Caret(1, 2);
  Run(eaDeleteBlock);  // nothing selected: nothing deleted
  EXPECT_EQ(Lines(), (std::vector<std::string>{"abcdef"}));
}

// A selection is set before each action, so the selection and clipboard actions have something to
// work on. With FReadOnly set, every listed action must leave the text, FTabLine and FDocChanged
// as they were.
TEST_F(EditingTest, ReadOnlyRefusesEveryEditingCommand) {
  const TEditorAction Actions[] = {eaTab, eaBackTab, eaSetVariTabs, eaSplitLine, eaCombineLine, eaDeleteLine,
                                   eaDupLine, eaCarret, eaBackspace, eaDelete, eaDeleteChar, eaDeleteBlock,
                                   eaCutToClip, eaCopyFromClip};
  Clipboard.SetText("pasted");
  for (const TEditorAction Action : Actions) {
    Load({"abc def", "ghi"});
    Editor.Document.FReadOnly = true;
    SelectRange(2, 1, 6, 1);
    Run(Action);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"abc def", "ghi"})) << int{Action};
    EXPECT_EQ(Editor.Document.FTabLine, "") << int{Action};
    EXPECT_FALSE(Editor.Document.FDocChanged) << int{Action};
  }
}

TEST_F(EditingTest, EditingAnEmptyDocumentMakesItsFirstLine) {
  ASSERT_TRUE(Editor.UnLoadDocument());
  Type("a");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"a"}));
  ASSERT_TRUE(Editor.UnLoadDocument());
  Run(eaCarret);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"", ""}));
}

}  // namespace
}  // namespace quor::test
