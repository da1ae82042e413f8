/*
 * These tests drive the movement commands through Run on the fixture's view of 20 rows: single
 * steps, line and file ends, pages, words, Shift selection, the scroll threshold and an empty
 * document. Each case reloads or repositions first, so results do not carry over. Shifted runs
 * check that the anchor stays at the starting point while the other end follows the caret, and
 * that an unshifted move clears the selection.
 */
#include "editor/commands/movement_commands.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace quor::test {
namespace {

using MovementTest = EditorTest;

TEST_F(MovementTest, CaretStepsStopAtTheEdgesButNotPastTheText) {
  Load({"abc", "de"});
  struct TCase {
    TEditorAction Action;
    std::pair<int32_t, int32_t> From, To;
  };
  const TCase Cases[] = {
      {eaCurLeft, {1, 2}, {1, 1}},  {eaCurLeft, {1, 1}, {1, 1}},  {eaCurRight, {1, 3}, {1, 4}},
      {eaCurRight, {1, 4}, {1, 5}},  // past the end of the text
      {eaCurUp, {1, 3}, {1, 3}},    {eaCurUp, {2, 2}, {1, 2}},    {eaCurDown, {1, 3}, {2, 3}},
      {eaCurDown, {2, 1}, {2, 1}},  {eaGotoSOL, {1, 3}, {1, 1}},  {eaGotoEOL, {1, 1}, {1, 4}},
      {eaGotoEOL, {2, 9}, {2, 3}},  {eaGotoSOF, {2, 2}, {1, 1}},  {eaGotoEOF, {1, 1}, {2, 3}},
  };
  for (const auto& [Action, From, To] : Cases) {
    Caret(From.first, From.second);
    Run(Action);
    EXPECT_EQ(CaretAt(), To) << int{Action} << " from " << From.first << "," << From.second;
  }
}

// At MaxCaretColumn, Right no longer advances and typing inserts nothing.
TEST_F(MovementTest, TheCaretColumnHasACeiling) {
  Load({"a"});
  Caret(1, MaxCaretColumn);
  Run(eaCurRight);
  EXPECT_EQ(Editor.CaretColumn(), MaxCaretColumn);
  Type("x");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"a"}));
}

TEST_F(MovementTest, PageMovesByTheViewLessTheThreshold) {
  struct TCase {
    int32_t Thresh;
    int32_t Lines;  // lines a page moves over with 20 rows
  };
  const TCase Cases[] = {{-1, 20}, {0, 20}, {2, 18}, {10, 10}, {11, 10}, {15, 10}};
  for (const auto& [Thresh, nLines] : Cases) {
    LoadNumbered(200);
    Editor.View.Geometry.FScrollThresh = Thresh;
    Caret(100, 1);
    Run(eaPageDown);
    EXPECT_EQ(Editor.CurrentLine(), 100 + nLines) << Thresh;
    Run(eaPageUp);
    Run(eaPageUp);
    EXPECT_EQ(Editor.CurrentLine(), 100 - nLines) << Thresh;
  }
}

TEST_F(MovementTest, PagesStopAtTheEndsAndSkipHiddenLines) {
  Load({"1", "{{", "a", "b", "c", "}}", "7", "8", "9"});
  Editor.View.Geometry.nRows = 4;
  Editor.View.Geometry.FScrollThresh = -1;
  Run(eaPageDown);
  EXPECT_EQ(Editor.CurrentLine(), 8);  // four visible lines on: 2, 6, 7, 8
  Run(eaPageDown);
  EXPECT_EQ(Editor.CurrentLine(), 9);
  Run(eaPageUp);
  Run(eaPageUp);
  EXPECT_EQ(Editor.CurrentLine(), 1);
}

TEST_F(MovementTest, WordsAcrossLines) {
  Load({"  foo_bar, baz", "", "qux", "{{", "hidden", "}} end"});
  const std::pair<int32_t, int32_t> Right[] = {{1, 3}, {1, 12}, {3, 1}, {6, 4}, {6, 7}, {6, 7}};
  Caret(1, 1);
  for (const auto& To : Right) {
    Run(eaWordRight);
    EXPECT_EQ(CaretAt(), To);
  }
  const std::pair<int32_t, int32_t> Left[] = {{6, 4}, {3, 1}, {1, 12}, {1, 3}, {1, 1}, {1, 1}};
  for (const auto& To : Left) {
    Run(eaWordLeft);
    EXPECT_EQ(CaretAt(), To);
  }
}

TEST_F(MovementTest, WordMovesFromPastTheEndOfTheText) {
  Load({"ab cd", "ef"});
  Caret(1, 20);
  Run(eaWordLeft);
  EXPECT_EQ(CaretAt(), std::make_pair(1, 4));
  Caret(1, 20);
  Run(eaWordRight);
  EXPECT_EQ(CaretAt(), std::make_pair(2, 1));
}

TEST_F(MovementTest, EveryMovementExtendsTheSelectionWithShift) {
  const TEditorAction Actions[] = {eaCurUp, eaCurDown, eaCurLeft, eaCurRight, eaPageUp, eaPageDown, eaWordLeft,
                                   eaWordRight, eaGotoSOL, eaGotoEOL, eaGotoSOF, eaGotoEOF};
  for (const TEditorAction Action : Actions) {
    Load({"one two", "three four", "five six"});
    Caret(2, 4);
    Run(Action, ssShift);
    const TUndoViewRec& View = Editor.View.FView;
    EXPECT_EQ(std::make_pair(View.SelY1, View.SelX1), std::make_pair(2, 4)) << int{Action};
    EXPECT_EQ(std::make_pair(View.SelY2, View.SelX2), CaretAt()) << int{Action};
    EXPECT_TRUE(Editor.View.HasSelection()) << int{Action};
    Run(Action, ssShift);  // the anchor stays where the selection began
    EXPECT_EQ(std::make_pair(View.SelY1, View.SelX1), std::make_pair(2, 4)) << int{Action};
    Run(eaCurRight);
    EXPECT_FALSE(Editor.View.HasSelection()) << int{Action};
  }
}

TEST_F(MovementTest, ShiftUpAfterShiftDownShrinksFromTheAnchor) {
  LoadNumbered(10);
  Caret(5, 1);
  Run(eaCurUp, ssShift);
  Run(eaCurUp, ssShift);
  Run(eaCurDown, ssShift);
  const TUndoViewRec& View = Editor.View.FView;
  EXPECT_EQ(std::make_tuple(View.SelY1, View.SelY2), std::make_tuple(5, 4));
  Run(eaCurDown, ssShift);
  Run(eaCurDown, ssShift);
  EXPECT_EQ(std::make_tuple(View.SelY1, View.SelY2), std::make_tuple(5, 6));
}

TEST_F(MovementTest, TheCaretKeepsTheThresholdFromTheEdges) {
  LoadNumbered(100);
  Editor.Document.SetLineText(1, std::string(120, 'w'));
  for (int i = 0; i < 18; ++i) Run(eaCurDown);
  EXPECT_EQ(Editor.View.FView.VTop, 2);  // row 19 of 20 keeps 2 rows below
  EXPECT_EQ(Editor.View.FView.Top, 2);
  for (int i = 0; i < 2; ++i) Run(eaCurUp);
  EXPECT_EQ(Editor.View.FView.Top, 2);
  Caret(1, 100);
  EXPECT_EQ(Editor.View.FView.Top, 1);
  EXPECT_EQ(Editor.View.FView.Left, 100 - (80 - 1 - 2));
  Caret(1, 5);
  EXPECT_EQ(Editor.View.FView.Left, 3);
  Editor.View.Geometry.FScrollThresh = -1;  // none kept
  Caret(1, 1);
  Caret(20, 1);
  EXPECT_EQ(Editor.View.FView.Top, 1);
}

TEST_F(MovementTest, MovementOnAnEmptyDocumentMakesTheFirstLine) {
  ASSERT_TRUE(Editor.UnLoadDocument());
  Run(eaCurDown);
  EXPECT_EQ(Editor.Document.FnLines(), 1);
  EXPECT_EQ(CaretAt(), std::make_pair(1, 1));
}

}  // namespace
}  // namespace quor::test
