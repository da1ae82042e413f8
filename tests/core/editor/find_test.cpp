/*
 * Drives the editor's find engine through the EditorTest fixture. Each test loads lines, sets
 * FindStg, ReplaceStg and Options on the engine, then calls FindFirst, FindNext, Find or
 * Replace_2. It then checks the caret, the selection, the document lines and the events the owner
 * receives through Host. FindFirst starts a search under the current options, and FindNext(true)
 * or FindNext(false) goes on forward or backward from the last match. When a whole-document search
 * runs out of matches, the owner gets a NextDocument or PrevDocument event; a selection scope or
 * an empty search text ends without one.
 */
#include "editor/commands/find_engine.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace quor::test {
namespace {

class FindTest : public EditorTest {
 protected:
  // Binds to the fixture editor's own engine, so every change to FindStg or Options in a test acts
  // on Editor directly.
  TFindEngine& Finder = Editor.Finder;

  // Where the last search left the caret and the selection: line, column, selected length.
  std::tuple<int32_t, int32_t, int32_t> Found() const {
    const TUndoViewRec& View = Editor.View.FView;
    return {Editor.CurrentLine(), Editor.CaretColumn(), View.SelY1 == View.SelY2 ? View.SelX2 - View.SelX1 : -1};
  }
};

TEST_F(FindTest, FindsForwardFromTheStartAndOnFromTheCaret) {
  Load({"lda #1", "sta LABEL", "ldb label"});
  Finder.FindStg = "label";
  ASSERT_TRUE(Finder.FindFirst());
  EXPECT_EQ(Found(), std::make_tuple(2, 5, 5));
  EXPECT_EQ(Host.Events, (std::vector<std::string>{"Found 2"}));
  ASSERT_TRUE(Finder.FindNext(true));
  EXPECT_EQ(Found(), std::make_tuple(3, 5, 5));
  EXPECT_FALSE(Finder.FindNext(true));
  EXPECT_EQ(Host.Events.back(), "NextDocument 0");
  ASSERT_TRUE(Finder.FindNext(false));
  EXPECT_EQ(Found(), std::make_tuple(2, 5, 5));
  EXPECT_FALSE(Finder.FindNext(false));
  EXPECT_EQ(Host.Events.back(), "PrevDocument 0");
}

TEST_F(FindTest, MatchRules) {
  struct TCase {
    const char* Text;
    const char* Find;
    bool bMatchCase, bWhole, bAtStart;
    int32_t Column;  // of the first match, 0 for none
  };
  // Worked columns: in "labels label" the first "label" runs into "s", so a whole-word search
  // lands on column 8, and in "mylabel label" on 9. "_" counts as an identifier character, so
  // "my_label" holds no whole word, while "," does not, so "label,x" matches at 1. In "aaa" the
  // first "aa" starts at column 1.
  const TCase Cases[] = {
      {"xx Label", "label", false, false, false, 4},
      {"xx Label", "label", true, false, false, 0},
      {"xx Label label", "label", true, false, false, 10},
      {"labels label", "label", false, true, false, 8},  // followed by an identifier character
      {"mylabel label", "label", false, true, false, 9},  // preceded by one
      {"my_label", "label", false, true, false, 0},
      {"label,x", "label", false, true, false, 1},
      {"x label", "label", false, false, true, 0},
      {"label x", "label", false, false, true, 1},
      {"lab", "label", false, false, false, 0},
      {"aaa", "aa", false, false, false, 1},
  };
  // Every case reloads the text, clears the events and sets all three options under test, so no
  // setting carries over from the case before.
  for (const auto& [Text, Stg, bMatchCase, bWhole, bAtStart, Column] : Cases) {
    Load({Text});
    Host.Events.clear();
    Finder.FindStg = Stg;
    Finder.Options.fc = bMatchCase ? TFindCase::MatchCase : TFindCase::NoMatchCase;
    Finder.Options.Whole = bWhole;
    Finder.Options.fl = bAtStart ? TFindLine::AtStart : TFindLine::AnyWhere;
    // A Column of 0 stands for no match, so FindFirst must return false exactly there.
    EXPECT_EQ(Finder.FindFirst(), Column != 0) << Text << " / " << Stg;
    if (Column != 0) {
      EXPECT_EQ(Editor.CaretColumn(), Column) << Text << " / " << Stg;
    }
  }
}

TEST_F(FindTest, BackwardFromTheEndOfTheDocument) {
  Load({"ab ab", "x", "ab"});
  Finder.FindStg = "ab";
  Finder.Options.fd = TFindDirection::FindReverse;
  ASSERT_TRUE(Finder.FindFirst());
  EXPECT_EQ(Found(), std::make_tuple(3, 1, 2));
  ASSERT_TRUE(Finder.FindNext(false));
  EXPECT_EQ(Found(), std::make_tuple(1, 4, 2));
  ASSERT_TRUE(Finder.FindNext(false));
  EXPECT_EQ(Found(), std::make_tuple(1, 1, 2));
}

TEST_F(FindTest, FromTheCursor) {
  Load({"ab ab", "ab"});
  Finder.FindStg = "ab";
  Finder.Options.fs = TFindScope::FromCursor;
  // The caret at column 2 sits inside the first "ab", so the match at column 1 is behind it and
  // the search finds column 4.
  Caret(1, 2);
  ASSERT_TRUE(Finder.FindFirst());
  EXPECT_EQ(Found(), std::make_tuple(1, 4, 2));
}

TEST_F(FindTest, HiddenLinesAreSearchedAndShownUnlessOnlyVisibleLinesCount) {
  Load({"start", "{{", "target", "}}", "target"});
  Finder.FindStg = "target";
  Finder.Options.Visible = true;
  ASSERT_TRUE(Finder.FindFirst());
  EXPECT_EQ(Editor.CurrentLine(), 5);
  Finder.Options.Visible = false;
  ASSERT_TRUE(Finder.FindFirst());
  EXPECT_EQ(Editor.CurrentLine(), 3);
  EXPECT_TRUE(Editor.Folds.IsVisible(3));
}

TEST_F(FindTest, TheSelectionScopeEndsAtItsLastLine) {
  Load({"x", "a", "b", "a"});
  Finder.FindStg = "a";
  Finder.Options.fs = TFindScope::Selection;
  EXPECT_FALSE(Finder.FindFirst());  // no selection, no search
  SelectRange(1, 1, 1, 3);
  ASSERT_TRUE(Finder.FindFirst());
  EXPECT_EQ(Editor.CurrentLine(), 2);
  Host.Events.clear();
  SelectRange(1, 3, 2, 3);
  EXPECT_FALSE(Finder.FindFirst());
  EXPECT_TRUE(Host.Events.empty());  // stopped at the selection's end, no other source
}

TEST_F(FindTest, AHiddenLastLineOfTheSelectionStillEndsTheSearch) {
  // Line 5 lies in a fold at level 0, so a search of visible lines steps over it.
  Load({"a", "b x", "{{", "c", "x", "}}", "d x"});
  Finder.FindStg = "x";
  Finder.Options.fs = TFindScope::Selection;
  Finder.Options.Visible = true;
  for (const TFindDirection Direction : {TFindDirection::FindForward, TFindDirection::FindReverse}) {
    Finder.Options.fd = Direction;
    Host.Events.clear();
    // Lines 3 to 5 in line mode: "x" on line 5 is hidden, line 2 and 7 are outside.
    Editor.View.FSelectMode = stLine;
    Editor.View.SetSelection(1, 3, 1, 5);
    Editor.View.SetCaret(3, 1);
    Editor.UpdateView();
    ASSERT_FALSE(Editor.Folds.IsVisible(5));
    EXPECT_FALSE(Finder.FindFirst());
    EXPECT_EQ(Host.Events, std::vector<std::string>{}) << "no match outside, no other source";
  }
}

TEST_F(FindTest, ReplacingAMatch) {
  Load({"lda count", "sta count"});
  Finder.FindStg = "count";
  Finder.ReplaceStg = "total";
  ASSERT_TRUE(Finder.FindFirst());
  Finder.Options.fa = TFindAction::DoReplace;
  ASSERT_TRUE(Finder.FindNext(true));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"lda count", "sta total"}));
  // The selection now covers "total", five characters like "count".
  EXPECT_EQ(Found(), std::make_tuple(2, 5, 5));
  // One Undo restores the text, so the replacement is a single undoable step.
  Editor.Undo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"lda count", "sta count"}));
}

TEST_F(FindTest, ReplaceMovesTheSearchPastTheInsertedText) {
  Load({"aa aa"});
  Finder.FindStg = "aa";
  ASSERT_TRUE(Finder.FindFirst());
  // Replace_2 swaps the selected "aa" at column 1 for "aaaa", and FindPosn moves to 1 + 4 = 5,
  // past the inserted text. So the next Find lands on the "aa" at column 6, not on an "aa" inside
  // the new "aaaa".
  Finder.Replace_2("aaaa");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"aaaa aa"}));
  EXPECT_EQ(Finder.FindPosn, 5);
  ASSERT_TRUE(Finder.Find());
  EXPECT_EQ(Editor.CaretColumn(), 6);
}

TEST_F(FindTest, ReadOnlyDocumentsAreSearchedNotChanged) {
  Load({"abc"});
  Editor.Document.FReadOnly = true;
  Finder.FindStg = "b";
  Finder.ReplaceStg = "X";
  ASSERT_TRUE(Finder.FindFirst());
  // The match is found, but replacing in a read-only document leaves the text as it was.
  Finder.Replace_2("X");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"abc"}));
}

TEST_F(FindTest, ASearchRunningIsNotStartedAgainFromItsOwnEvent) {
  Load({"nothing here"});
  Finder.FindStg = "absent";
  // An owner whose only source is this one starts the search again at the end.
  int nCalls = 0;
  // The handler acts as such an owner and calls FindFirst again from inside the event. The nested
  // call must fail without raising a second event, or the two would recurse without end; nCalls of
  // 1 shows the event came once.
  Host.OnNextDocument = [&](TPNXEditor& Sender, TFindNextReason) {
    ++nCalls;
    EXPECT_FALSE(Sender.Finder.FindFirst());
  };
  EXPECT_FALSE(Finder.FindFirst());
  EXPECT_EQ(nCalls, 1);
}

TEST_F(FindTest, AnEmptySearchTextFindsNothingAndHandsNothingOn) {
  Load({"abc"});
  Finder.FindStg.clear();
  // An empty FindStg fails at once, with no events.
  EXPECT_FALSE(Finder.FindFirst());
  EXPECT_TRUE(Host.Events.empty());
}

TEST_F(FindTest, FindKeysAskTheOwner) {
  Load({"abc"});
  // Ctrl+F, Ctrl+R, Ctrl+PageUp and Ctrl+Shift+PageDn each reach the owner as a named event, in
  // the order pressed.
  Press("F", ssCtrl);
  Press("R", ssCtrl);
  Press("PAGEUP", ssCtrl);
  Press("PAGEDN", ssCtrl | ssShift);
  EXPECT_EQ(Host.Events, (std::vector<std::string>{"Find", "Replace", "FindNextUp", "FindNextDown"}));
}

}  // namespace
}  // namespace quor::test
