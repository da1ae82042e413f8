/*
 * Checks folding through the EditorTest fixture: lines holding "{{" open a fold and lines holding
 * "}}" close it. At nest level 0 the inside of each fold is hidden until its opener is expanded.
 * The visible lines form a chain in the line records: VLineNo numbers them and PrevV and NextV
 * link them, which the helper Visible walks to list what is shown. Tests load text, move the
 * caret, call Expand, Collapse, ExpandAll, SetNestLevel or GuaranteeLineIsVisible, or press edit
 * keys, then compare that list with the lines expected.
 */
#include "editor/view/fold_model.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace quor::test {
namespace {

class FoldTest : public EditorTest {
 protected:
  // The visible lines in order.
  std::vector<int32_t> Visible() {
    std::vector<int32_t> Result;
    // GetVLine maps a visible-line number to its document line, so GetVLine(1) is the first shown
    // line. GetNextVLine gives 0 after the last, which ends the loop.
    for (int32_t L = Editor.GetVLine(1); L != 0; L = Editor.GetNextVLine(L)) Result.push_back(L);
    return Result;
  }
  // 1 start, 2 {{ outer, 3 a, 4 {{ inner, 5 x, 6 }} inner, 7 b, 8 {{ second inner, 9 y,
  // 10 }}, 11 }} outer, 12 end
  void LoadNested() {
    Load({"start", "{{ outer", "a", "{{ inner", "x", "}} inner", "b", "{{ second", "y", "}}", "}} outer", "end"});
  }
};

TEST_F(FoldTest, AtLevel0TheInsideOfAFoldIsHiddenUntilExpanded) {
  Load({"start", "{{ fold", "a", "b", "}}", "end"});
  EXPECT_EQ(Visible(), (std::vector<int32_t>{1, 2, 5, 6}));
  Editor.ExpandAll();
  EXPECT_EQ(Visible(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  Editor.SetNestLevel(0);  // clears every expanded flag
  EXPECT_EQ(Visible(), (std::vector<int32_t>{1, 2, 5, 6}));
  // Level 1 shows the fold's inside by level alone, since level 0 cleared the expanded flags.
  Editor.SetNestLevel(1);
  EXPECT_EQ(Visible(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
}

TEST_F(FoldTest, VisibleLinesAreNumberedAndChained) {
  Load({"start", "{{ fold", "a", "}}", "end"});
  const TEditorDocument& Document = Editor.Document;
  EXPECT_EQ(Editor.Folds.FnVisible, 4);
  EXPECT_EQ(Editor.Folds.FDataV, 1);
  const int32_t Expected[][4] = {
      // L, VLineNo, PrevV, NextV
      {1, 1, 0, 2}, {2, 2, 1, 4}, {3, 0, 0, 0}, {4, 3, 2, 5}, {5, 4, 4, 0},
  };
  for (const auto& [L, VLineNo, PrevV, NextV] : Expected) {
    const TLine& Line = *Document.Line(L);
    EXPECT_EQ(Line.VLineNo, VLineNo) << L;
    EXPECT_EQ(Line.PrevV, PrevV) << L;
    EXPECT_EQ(Line.NextV, NextV) << L;
    EXPECT_EQ((Line.Flags & lfVisible) != 0, VLineNo != 0) << L;
  }
  EXPECT_EQ(Editor.GetVLine(3), 4);
  EXPECT_EQ(Editor.GetVLine(5), 0);
  EXPECT_EQ(Editor.GetNextVLine(3), 4);  // also from a hidden line
  EXPECT_EQ(Editor.GetPrevVLine(3), 2);
  EXPECT_EQ(Editor.GetPrevVLine(1), 0);
}

TEST_F(FoldTest, CaretMovesOverHiddenLines) {
  Load({"start", "{{ fold", "a", "}}", "end"});
  Caret(2, 1);
  Press("DOWN");
  EXPECT_EQ(Editor.CurrentLine(), 4);
  Press("UP");
  EXPECT_EQ(Editor.CurrentLine(), 2);
}

TEST_F(FoldTest, AHiddenCaretLineIsLeftForTheNextVisibleLineOnUpdate) {
  Load({"start", "{{ fold", "a", "}}", "end"});
  Editor.View.SetCaret(3, 1);
  Editor.View.FView.Top = 3;
  Editor.UpdateView();
  EXPECT_EQ(Editor.CurrentLine(), 4);
  EXPECT_EQ(Editor.View.FCurr, 4);
  Editor.View.SetCaret(99, 1);
  Editor.UpdateView();
  EXPECT_EQ(Editor.CurrentLine(), 5);  // past the end: the last visible line
}

TEST_F(FoldTest, ExpandShowsTheDirectInsideOfTheFoldOnly) {
  struct TCase {
    int32_t L;  // the line Expand runs on
    std::vector<int32_t> Visible;
  };
  const TCase Cases[] = {
      {2, {1, 2, 3, 4, 6, 7, 8, 10, 11, 12}},  // the opener
      {11, {1, 2, 3, 4, 6, 7, 8, 10, 11, 12}},  // the closer
      {1, {1, 2, 11, 12}},                      // neither
  };
  for (const auto& [L, Lines] : Cases) {
    LoadNested();
    Editor.View.SetCaret(L, 1);
    Editor.Expand();
    EXPECT_EQ(Visible(), Lines) << L;
  }
}

TEST_F(FoldTest, CollapseHidesTheInsideOfTheFoldAroundTheCaret) {
  for (const int32_t L : {2, 3, 7, 11}) {  // the opener, inside lines, the closer
    LoadNested();
    Editor.ExpandAll();
    Caret(L, 1);
    Editor.Collapse();
    EXPECT_EQ(Visible(), (std::vector<int32_t>{1, 2, 11, 12})) << L;
    EXPECT_EQ(Editor.CurrentLine(), L == 11 ? 11 : 2) << L;  // a hidden caret goes to the opener
  }
}

TEST_F(FoldTest, CollapsingANestedFoldKeepsItsOpenerInSight) {
  LoadNested();
  Editor.ExpandAll();  // line 4 shows because it is expanded, not by the level
  Caret(5, 1);
  Editor.Collapse();
  EXPECT_EQ(Visible(), (std::vector<int32_t>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(Editor.CurrentLine(), 4);
}

TEST_F(FoldTest, CollapseOutsideAnyFoldClosesEveryFold) {
  LoadNested();
  Editor.ExpandAll();
  Caret(12, 1);
  Editor.Collapse();
  EXPECT_EQ(Visible(), (std::vector<int32_t>{1, 2, 11, 12}));
  EXPECT_EQ(Editor.CurrentLine(), 12);
}

TEST_F(FoldTest, GuaranteeLineIsVisibleOpensThePathToTheLine) {
  LoadNested();
  // Opening the path also raises "Found" with the line, as a search hit does.
  Editor.GuaranteeLineIsVisible(5);
  EXPECT_EQ(Host.Events, (std::vector<std::string>{"Found 5"}));
  // The folds holding line 5 open; the second inner fold stays folded.
  EXPECT_EQ(Visible(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12}));
  Host.Events.clear();
  Editor.GuaranteeLineIsVisible(1);  // already visible: only the event
  EXPECT_EQ(Host.Events, (std::vector<std::string>{"Found 1"}));
  EXPECT_EQ(Editor.Folds.FnVisible, 11);
}

TEST_F(FoldTest, PuttingTheCaretOnAHiddenLineShowsIt) {
  LoadNested();
  Editor.SetCurrLine(9);
  EXPECT_EQ(Editor.CurrentLine(), 9);
  EXPECT_TRUE(Editor.Folds.IsVisible(9));
  EXPECT_FALSE(Editor.Folds.IsVisible(5));
}

TEST_F(FoldTest, TypingAFoldOpenerHidesTheLinesBelowIt) {
  Load({"a", "b", "c", "}}", "d"});
  EXPECT_EQ(Editor.Folds.FnVisible, 5);
  Caret(1, 2);
  Type(" {{");
  EXPECT_EQ(Visible(), (std::vector<int32_t>{1, 4, 5}));
  Press("BKSP");
  EXPECT_EQ(Editor.Folds.FnVisible, 5);
}

TEST_F(FoldTest, NewLinesAreExpandedAndShowInsideAFold) {
  Load({"{{", "a", "}}"});
  Caret(1, 3);
  Press("RET");
  EXPECT_EQ(Editor.CurrentLine(), 2);
  EXPECT_TRUE(Editor.Folds.IsVisible(2));
  EXPECT_FALSE(Editor.Folds.IsVisible(3));
}

}  // namespace
}  // namespace quor::test
