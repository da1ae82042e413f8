/*
 * These tests check line markers, where each line holds a single Mark value. A numbered marker
 * sits on at most one line, so setting it moves it there, and setting it again on the same line
 * removes it; marker 0 is stored as 16. MarkGeneral may sit on many lines, and any new marker
 * replaces whatever the line held. Markers change neither the modified flag nor the undo history.
 * GotoMarker prefers a held marker, otherwise a "MARK<n>" token in the text; it places the line at
 * the fixed scroll position and opens any fold hiding it.
 */
#include "editor/document/markers.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace quor::test {
namespace {

using MarkerTest = EditorTest;

// Lines are numbered from 1 to FnLines, and each one whose Mark equals the given value is
// collected in order.
std::vector<int32_t> LinesHolding(const TEditorDocument& Document, uint8_t Mark) {
  std::vector<int32_t> Result;
  for (int32_t L = 1; L <= Document.FnLines(); ++L) {
    if (Document.Line(L)->Mark == Mark) Result.push_back(L);
  }
  return Result;
}

TEST_F(MarkerTest, ANumberedMarkerIsOnOneLineAtMost) {
  LoadNumbered(30);
  Caret(10, 1);
  Editor.SetMarker(3);
  EXPECT_EQ(LinesHolding(Editor.Document, 3), (std::vector<int32_t>{10}));
  Caret(20, 1);
  Editor.SetMarker(3);
  EXPECT_EQ(LinesHolding(Editor.Document, 3), (std::vector<int32_t>{20}));
  Editor.SetMarker(3);  // again on the line that holds it: taken off
  EXPECT_TRUE(LinesHolding(Editor.Document, 3).empty());
}

TEST_F(MarkerTest, MarkerZeroIsStoredAs16) {
  LoadNumbered(3);
  Caret(2, 1);
  Editor.SetMarker(0);
  EXPECT_EQ(Editor.Document.Line(2)->Mark, 16);
  Editor.SetMarker(15);  // one marker per line: 15 replaces 0
  EXPECT_EQ(Editor.Document.Line(2)->Mark, 15);
  EXPECT_TRUE(LinesHolding(Editor.Document, 16).empty());
}

TEST_F(MarkerTest, TheGeneralMarkerCanBeOnManyLines) {
  LoadNumbered(5);
  for (const int32_t L : {1, 3, 5}) {
    Caret(L, 1);
    Editor.SetGeneralMarker();
  }
  EXPECT_EQ(LinesHolding(Editor.Document, MarkGeneral), (std::vector<int32_t>{1, 3, 5}));
  Caret(3, 1);
  Editor.SetGeneralMarker();
  EXPECT_EQ(LinesHolding(Editor.Document, MarkGeneral), (std::vector<int32_t>{1, 5}));
  Editor.SetMarker(4);
  Caret(5, 1);
  Editor.SetMarker(4);  // moves marker 4 off line 3; line 5 loses the general marker
  EXPECT_EQ(LinesHolding(Editor.Document, MarkGeneral), (std::vector<int32_t>{1}));
  EXPECT_EQ(LinesHolding(Editor.Document, 4), (std::vector<int32_t>{5}));
  Editor.SetGeneralMarker();
  EXPECT_EQ(Editor.Document.Line(5)->Mark, MarkGeneral);
}

TEST_F(MarkerTest, MarkersAreNoEdits) {
  LoadNumbered(2);
  Editor.SetMarker(1);
  Editor.SetGeneralMarker();
  EXPECT_FALSE(Editor.Document.FDocChanged);
  // RecordCount stays 0, so neither marker call left an undo record.
  EXPECT_EQ(Editor.History.RecordCount(), 0);
}

TEST_F(MarkerTest, GotoMarkerPrefersAHeldMarkerThenAMarkerToken) {
  Load({"a", "MARK5 here", "b", "c", "MARK5 again"});
  Caret(4, 3);
  Editor.GotoMarker(5);
  EXPECT_EQ(CaretAt(), std::make_pair(2, 1));
  Caret(4, 1);
  Editor.SetMarker(5);
  Caret(1, 2);
  Editor.GotoMarker(5);
  EXPECT_EQ(CaretAt(), std::make_pair(4, 1));
  Caret(3, 2);
  Editor.GotoMarker(7);  // nowhere: the caret stays
  EXPECT_EQ(CaretAt(), std::make_pair(3, 2));
}

// With FixedScrollPos at its default, Top is 150 − 20 / 4 = 145, a quarter of the 20 rows above
// the line. Setting it to 2 gives Top 148.
TEST_F(MarkerTest, GotoMarkerShowsTheLineAtTheFixedPosition) {
  LoadNumbered(200);
  Caret(150, 1);
  Editor.SetMarker(9);
  Caret(1, 1);
  Editor.GotoMarker(9);
  EXPECT_EQ(Editor.CurrentLine(), 150);
  EXPECT_EQ(Editor.View.FView.Top, 150 - 20 / 4);
  Editor.View.Geometry.FixedScrollPos = 2;
  Caret(1, 1);
  Editor.GotoMarker(9);
  EXPECT_EQ(Editor.View.FView.Top, 148);
}

TEST_F(MarkerTest, GotoMarkerOpensTheFoldHoldingTheLine) {
  Load({"{{", "a", "b", "}}"});
  Editor.Document.Line(3)->Mark = MarkerCode(2);
  Editor.GotoMarker(2);
  EXPECT_EQ(Editor.CurrentLine(), 3);
  EXPECT_TRUE(Editor.Folds.IsVisible(3));
}

// With the default map, Ctrl+Shift+3 sets marker 3, Ctrl+Shift+M sets the general marker, and
// Ctrl+Shift+C sets marker 12. A mapping naming GotoMarker12 makes Ctrl+C jump to (7,1), column 1
// of the marked line.
TEST_F(MarkerTest, MarkerKeysOfTheDefaultMapping) {
  LoadNumbered(10);
  Caret(7, 4);
  Press("3", ssShift | ssCtrl);
  EXPECT_EQ(Editor.Document.Line(7)->Mark, 3);
  Press("M", ssShift | ssCtrl);
  EXPECT_EQ(Editor.Document.Line(7)->Mark, MarkGeneral);
  Press("C", ssShift | ssCtrl);
  EXPECT_EQ(Editor.Document.Line(7)->Mark, 12);
  Caret(1, 1);
  Press("C", ssCtrl);  // Ctrl+C copies; markers 10-14 are A to E only with Shift
  EXPECT_EQ(Editor.CurrentLine(), 1);
  Editor.Keys.SetKeyMapping({"0 0 1 C GotoMarker12"});
  Press("C", ssCtrl);
  EXPECT_EQ(CaretAt(), std::make_pair(7, 1));
}

}  // namespace
}  // namespace quor::test
