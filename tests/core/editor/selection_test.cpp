/*
 * Tests selection commands and pointer presses on the editor. A selection's anchor and end, as
 * stored in the view, are turned into per-line selected columns according to the select mode.
 * Other tests cover what SetSelect, StartSelect and UpdateSelect report to the host, word, line,
 * block and whole-document selection, the double-click cycle and the select-mode keys. The last
 * tests cover presses and drags in the text and in each margin field, and leaving zoom on a press.
 */
#include "editor/commands/selection_commands.h"

#include <gtest/gtest.h>

#include "editor/commands/pointer_commands.h"
#include "editor_fixture.h"

namespace quor::test {
namespace {

class SelectionTest : public EditorTest {
 protected:
  // Returns the anchor and end as set, not sorted, so a selection made backwards reads backwards.
  std::tuple<int32_t, int32_t, int32_t, int32_t> Selected() const {
    const TUndoViewRec& View = Editor.View.FView;
    return {View.SelX1, View.SelY1, View.SelX2, View.SelY2};
  }
  // One pair per line of the document, (bSel, eSel); {0, 0} marks a line with nothing selected.
  std::vector<std::pair<int32_t, int32_t>> SelectedColumns() const {
    std::vector<std::pair<int32_t, int32_t>> Result;
    for (int32_t L = 1; L <= Editor.Document.FnLines(); ++L) {
      Result.emplace_back(Editor.Document.Line(L)->bSel, Editor.Document.Line(L)->eSel);
    }
    return Result;
  }
};

TEST_F(SelectionTest, EachLineGetsItsSelectedColumnsByMode) {
  struct TCase {
    TSelectType Mode;
    int32_t X1, Y1, X2, Y2;
    std::vector<std::pair<int32_t, int32_t>> Columns;
  };
  const TCase Cases[] = {
      {stStandard, 3, 2, 5, 4, {{0, 0}, {3, -1}, {1, -1}, {1, 5}, {0, 0}}},
      {stStandard, 5, 4, 3, 2, {{0, 0}, {3, -1}, {1, -1}, {1, 5}, {0, 0}}},
      {stStandard, 2, 3, 6, 3, {{0, 0}, {0, 0}, {2, 6}, {0, 0}, {0, 0}}},
      {stStandard, 2, 3, 2, 3, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},  // empty
      {stColumn, 5, 2, 3, 4, {{0, 0}, {3, 5}, {3, 5}, {3, 5}, {0, 0}}},
      {stColumn, 3, 2, 3, 4, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},  // equal columns: empty
      {stLine, 5, 4, 3, 2, {{0, 0}, {1, -1}, {1, -1}, {1, -1}, {0, 0}}},
  };
  for (const auto& [Mode, X1, Y1, X2, Y2, Columns] : Cases) {
    LoadNumbered(5);
    SelectRange(X1, Y1, X2, Y2, Mode);
    EXPECT_EQ(SelectedColumns(), Columns) << Mode << ": " << X1 << "," << Y1 << " " << X2 << "," << Y2;
    EXPECT_EQ(Selected(), std::make_tuple(X1, Y1, X2, Y2));  // the anchor stays where it was set
  }
}

TEST_F(SelectionTest, SetSelectStartSelectAndUpdateSelectReport) {
  LoadNumbered(5);
  // The report lists the arguments as 2, 1, 4, 3. Its last field is true for the first call and
  // false when the same range is set again.
  Editor.Selection.SetSelect(2, 1, 3, 4);
  Editor.Selection.SetSelect(2, 1, 3, 4);
  Editor.Selection.StartSelect(1, 2);
  Editor.Selection.UpdateSelect(3, 2);
  // A second update to the same point reports false.
  Editor.Selection.UpdateSelect(3, 2);
  EXPECT_EQ(Host.Reports, (std::vector<std::string>{
                              "SetSelect      2,    1,    4,    3, true",
                              "SetSelect      2,    1,    4,    3, false",
                              "StartSelect     1,    2,    1,    2, true",
                              "UpdateSelect     3,    2, true",
                              "UpdateSelect     3,    2, false",
                          }));
  // StartSelect put the anchor at 1,2 and the updates moved the end to 3,2.
  EXPECT_EQ(Selected(), std::make_tuple(1, 2, 3, 2));
}

TEST_F(SelectionTest, WordLineBlockAndAll) {
  Load({"first block", "  lda  #count_1+2", "", "second", "block", ""});
  // Column 11 lies in "count_1"; the word runs from column 9 to an end of 16, one past its last
  // character, and leaves out "#" and "+".
  Caret(2, 11);
  Editor.Selection.SelectWord();
  EXPECT_EQ(Selected(), std::make_tuple(9, 2, 16, 2));
  Editor.Selection.SelectLine();
  EXPECT_EQ(Selected(), std::make_tuple(1, 2, EndOfLineColumn, 2));
  Editor.Selection.SelectBlock();
  EXPECT_EQ(Selected(), std::make_tuple(1, 1, EndOfLineColumn, 2));
  Caret(5, 1);
  Editor.Selection.SelectBlock();
  EXPECT_EQ(Selected(), std::make_tuple(1, 4, EndOfLineColumn, 5));
  Caret(3, 1);
  Editor.Selection.SelectBlock();  // on an empty line: that line
  EXPECT_EQ(Selected(), std::make_tuple(1, 3, EndOfLineColumn, 3));
  Editor.Selection.SelectAll();
  EXPECT_EQ(Selected(), std::make_tuple(1, 1, EndOfLineColumn, 6));
  // Columns 6 and 7 are both blanks, so there is no word and the selection is dropped.
  Caret(2, 7);  // between blanks: no word
  Editor.Selection.SelectWord();
  EXPECT_FALSE(Editor.View.HasSelection());
}

TEST_F(SelectionTest, DoubleClicksStepThroughWordLineBlockAndDocument) {
  Load({"one two", "three", "", "four"});
  Caret(1, 6);
  const std::tuple<int32_t, int32_t, int32_t, int32_t> Steps[] = {
      {5, 1, 8, 1},
      {1, 1, EndOfLineColumn, 1},
      {1, 1, EndOfLineColumn, 2},
      {1, 1, EndOfLineColumn, 4},
      {5, 1, 8, 1},
  };
  for (const auto& Step : Steps) {
    Editor.Pointer.DoubleClick(vfChars, 1, 0);
    EXPECT_EQ(Selected(), Step);
  }
  // With Ctrl the cycle runs the other way, so from the word it goes to the document.
  Editor.Pointer.DoubleClick(vfChars, 1, ssCtrl);  // backwards from the word: the document
  EXPECT_EQ(Selected(), std::make_tuple(1, 1, EndOfLineColumn, 4));
  // A double click on another line starts the cycle over with the word there, "three".
  Caret(2, 2);  // another place starts with the word again
  Editor.Pointer.DoubleClick(vfChars, 2, 0);
  EXPECT_EQ(Selected(), std::make_tuple(1, 2, 6, 2));
}

TEST_F(SelectionTest, SelectModeKeysCycle) {
  Load({"x"});
  // Ctrl+B goes Standard, Column, Line and back to Standard; Ctrl+Shift+B steps the other way,
  // from Column back to Standard.
  Press("B", ssCtrl);
  EXPECT_EQ(Editor.View.FSelectMode, stColumn);
  Press("B", ssCtrl);
  EXPECT_EQ(Editor.View.FSelectMode, stLine);
  Press("B", ssCtrl);
  EXPECT_EQ(Editor.View.FSelectMode, stStandard);
  Run(eaSelectModeColumn);
  Press("B", ssCtrl | ssShift);
  EXPECT_EQ(Editor.View.FSelectMode, stStandard);
  Run(eaSelectModeLine);
  EXPECT_EQ(Editor.View.FSelectMode, stLine);
}

TEST_F(SelectionTest, PressesOnTheMarginFields) {
  LoadNumbered(6);
  Editor.Document.SetErrorStr(2, "Eerror");
  Editor.Document.SetErrorStr(3, "Wwarning");
  Editor.Document.SetErrorStr(4, "Wold");
  Editor.Document.SetErrorIgnoreStr(4, "Wold");
  // Pressing in the marker field sets the general marker, moves the caret to that line and drops
  // the selection made here.
  SelectRange(1, 5, 2, 6);
  Editor.Pointer.LeftPress(vfMarkers, 5, 0, 0, false);
  EXPECT_EQ(Editor.Document.Line(5)->Mark, MarkGeneral);
  EXPECT_EQ(Editor.CurrentLine(), 5);
  EXPECT_FALSE(Editor.View.HasSelection());
  // A press in the author field of the marked line leaves it with no marker.
  Editor.Pointer.LeftPress(vfAuthor, 5, 0, 0, false);
  EXPECT_EQ(Editor.Document.Line(5)->Mark, MarkNone);

  Editor.Pointer.LeftPress(vfError, 2, 0, 0, false);  // an error goes
  EXPECT_EQ(Editor.Document.GetErrorStr(2), "");
  Editor.Pointer.LeftPress(vfError, 3, 0, 0, false);  // a warning becomes ignored
  EXPECT_EQ(Editor.Document.GetErrorIgnoreStr(3), "Wwarning");
  Editor.Pointer.LeftPress(vfError, 4, 0, 0, false);  // an ignored one no longer is
  EXPECT_EQ(Editor.Document.GetErrorIgnoreStr(4), "");
  // Each press in the error field also moves the caret to the line pressed.
  EXPECT_EQ(Editor.CurrentLine(), 4);
  // An ignore text left from an older message does not make the new one ignored: the press
  // ignores the new one.
  Editor.Document.SetErrorStr(4, "Wnew");
  Editor.Document.SetErrorIgnoreStr(4, "Wold");
  Editor.Pointer.LeftPress(vfError, 4, 0, 0, false);
  EXPECT_EQ(Editor.Document.GetErrorIgnoreStr(4), "Wnew");

  // Presses in the user fields are passed on to the host as events carrying the line number.
  Editor.Pointer.LeftPress(vfUser, 6, 0, 0, false);
  Editor.Pointer.LeftPress(vfUser2, 1, 0, 0, false);
  Editor.Pointer.DoubleClick(vfUser2, 3, 0);
  EXPECT_EQ(Host.Events, (std::vector<std::string>{"UserPress 6", "UserPress2 1", "UserDoubleClick2 3"}));
  EXPECT_EQ(Host.nActivity, 8);
}

TEST_F(SelectionTest, PressesInTheTextAndTheOtherMarginFields) {
  LoadNumbered(6);
  Editor.Pointer.LeftPress(vfChars, 2, 5, 0, false);
  EXPECT_EQ(CaretAt(), std::make_pair(2, 5));
  Editor.Pointer.LeftPress(vfChars, 4, 3, ssShift, false);
  EXPECT_EQ(Selected(), std::make_tuple(5, 2, 3, 4));
  // Dragging moves only the selection's end; the anchor stays at 5,2.
  Editor.Pointer.DragTo(vfChars, 5, 1);
  EXPECT_EQ(Selected(), std::make_tuple(5, 2, 1, 5));
  Editor.Pointer.LeftPress(vfChars, 1, 1, 0, true);  // the press of a double click: nothing
  EXPECT_EQ(Selected(), std::make_tuple(5, 2, 1, 5));
  // A press in the line field puts the caret at column 1 and drops the selection; dragging there
  // then selects whole lines, from 1,3 to 1,5.
  Editor.Pointer.LeftPress(vfLine, 3, 9, 0, false);
  EXPECT_EQ(CaretAt(), std::make_pair(3, 1));
  EXPECT_FALSE(Editor.View.HasSelection());
  Editor.Pointer.DragTo(vfLine, 5, 9);  // dragging in the margin selects whole lines
  EXPECT_EQ(Selected(), std::make_tuple(1, 3, 1, 5));
}

TEST_F(SelectionTest, APressWhileZoomedLeavesZoom) {
  LoadNumbered(60);
  Modes.bZoomed = true;
  SelectRange(1, 1, 1, 3);
  Editor.Pointer.LeftPress(vfChars, 40, 3, 0, false);
  EXPECT_FALSE(Modes.bZoomed);
  EXPECT_EQ(CaretAt(), std::make_pair(40, 3));
  EXPECT_FALSE(Editor.View.HasSelection());
  EXPECT_EQ(Editor.View.FView.Top, 35);
  Modes.bZoomed = true;
  // While zoomed, a marker press only leaves zoom and moves the caret to column 1; no marker is
  // set.
  Editor.Pointer.LeftPress(vfMarkers, 20, 3, 0, false);
  EXPECT_EQ(CaretAt(), std::make_pair(20, 1));
  EXPECT_EQ(Editor.Document.Line(20)->Mark, MarkNone);
}

TEST_F(SelectionTest, ZoomKeys) {
  Load({"x"});
  // Alt+F2 and F1 turn zoom on; F3 turns it off.
  Press("F2", ssAlt);
  EXPECT_TRUE(Modes.bZoomed);
  Press("F3", 0);
  EXPECT_FALSE(Modes.bZoomed);
  Press("F1", 0);
  EXPECT_TRUE(Modes.bZoomed);
}

}  // namespace
}  // namespace quor::test
