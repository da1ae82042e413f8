/*
 * Tests the actions that move the caret to the next or previous line holding an error, a marker, a
 * user message or a change of author. Most cases rebuild the ten-line document with LoadMarked,
 * place the caret, run one action, then check the caret and the host's event log. A Ctrl variant
 * that finds nothing is expected to log a NextDocument or PrevDocument event, with a number per
 * kind of target, and leave the caret where it was; a plain variant logs nothing. Further tests
 * cover unfolding and scrolling to a found line, and the default Ctrl+arrow keys.
 */
#include "editor/view/line_navigation.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace quor::test {
namespace {

class NavigationTest : public EditorTest {
 protected:
  // Ten lines; errors on 2 (ignored), 4 and 8, the general marker on 3 and marker 5 on 9,
  // user messages on 6, the owner's flags on 7.
  void LoadMarked() {
    LoadNumbered(10);
    TEditorDocument& Document = Editor.Document;
    Document.SetErrorStr(2, "Eignored");
    Document.SetErrorIgnoreStr(2, "Eignored");
    Document.SetErrorStr(4, "Efour");
    // A warning text still counts for the error walk, as the case from 4 down to 8 shows.
    Document.SetErrorStr(8, "Weight");
    Document.Line(3)->Mark = MarkGeneral;
    // A numbered marker counts as a mark too, so going down from the general marker on 3 lands on
    // 9.
    Document.Line(9)->Mark = MarkerCode(5);
    Document.SetUserStr(6, "0123 : 5");
    // The user-message walk passes over this line (up from 10 lands on 6), but ContinueWalk with
    // fnrUser2 finds it.
    Document.Line(7)->UserFlags = 1;
  }
};

TEST_F(NavigationTest, MovesToTheNextAndPreviousLineWithWhatItSeeks) {
  struct TCase {
    TEditorAction Action;
    int32_t From, To;
  };
  // At the last target the walk stays put (down from 8 stays on 8, up from 4 stays on 4). A Ctrl
  // variant with a target left moves like the plain one (from 2 down to 6).
  const TCase Cases[] = {
      {eaMoveDownToError, 1, 4},  {eaMoveDownToError, 4, 8},  {eaMoveDownToError, 8, 8},
      {eaMoveUpToError, 10, 8},   {eaMoveUpToError, 4, 4},    {eaMoveDownToMark, 1, 3},
      {eaMoveDownToMark, 3, 9},   {eaMoveUpToMark, 9, 3},     {eaMoveDownToUserMsg, 1, 6},
      {eaMoveUpToUserMsg, 10, 6}, {eaMoveDownToUserMsgCtrl, 2, 6}, {eaMoveUpToErrorCtrl, 9, 8},
  };
  for (const auto& [Action, From, To] : Cases) {
    LoadMarked();
    // Column 2 is kept on the target line, so the expectation checks that the caret's column
    // survives the move.
    Caret(From, 2);
    Run(Action);
    EXPECT_EQ(CaretAt(), std::make_pair(To, 2)) << int{Action} << " from " << From;
    // With a target left, either nothing is logged or the last event is a Found report, never a
    // hand-off to another document.
    EXPECT_TRUE(Host.Events.empty() || Host.Events.back().starts_with("Found")) << int{Action} << " from " << From;
    // Cleared so that the next case sees only its own events.
    Host.Events.clear();
  }
}

TEST_F(NavigationTest, CtrlVariantsHandTheWalkOnWhenNothingIsLeft) {
  struct TCase {
    TEditorAction Action;
    int32_t From;
    const char* Event;
  };
  // The number in each event follows the kind: 1 for errors, 2 for marks, 3 for user messages.
  const TCase Cases[] = {
      {eaMoveDownToErrorCtrl, 8, "NextDocument 1"},   {eaMoveUpToErrorCtrl, 4, "PrevDocument 1"},
      {eaMoveDownToMarkCtrl, 9, "NextDocument 2"},    {eaMoveUpToMarkCtrl, 3, "PrevDocument 2"},
      {eaMoveDownToUserMsgCtrl, 6, "NextDocument 3"}, {eaMoveUpToUserMsgCtrl, 6, "PrevDocument 3"},
  };
  for (const auto& [Action, From, Event] : Cases) {
    LoadMarked();
    // Loading may log events, so the log is emptied before the action that is checked.
    Host.Events.clear();
    // A selection on the starting line must be dropped even though the caret stays on that line.
    SelectRange(1, From, 2, From);
    Run(Action);
    EXPECT_EQ(Host.Events, (std::vector<std::string>{Event})) << int{Action};
    EXPECT_EQ(Editor.CurrentLine(), From) << int{Action};
    EXPECT_FALSE(Editor.View.HasSelection()) << int{Action};
  }
  LoadMarked();
  Host.Events.clear();
  Caret(8, 1);
  Run(eaMoveDownToError);  // the plain variant stays put quietly
  EXPECT_TRUE(Host.Events.empty());
}

TEST_F(NavigationTest, ContinuingAWalkStartsAtTheEndItComesFrom) {
  LoadMarked();
  // A forward walk starts from the top and skips the ignored error on 2, landing on 4.
  EXPECT_TRUE(Editor.Navigation.ContinueWalk(fnrError, true));
  EXPECT_EQ(Editor.CurrentLine(), 4);
  EXPECT_TRUE(Editor.Navigation.ContinueWalk(fnrUser2, false));
  EXPECT_EQ(Editor.CurrentLine(), 7);
  Host.Events.clear();
  // With no errors left the walk returns false and hands over to the next document.
  Editor.Document.ClearErrors();
  EXPECT_FALSE(Editor.Navigation.ContinueWalk(fnrError, true));
  EXPECT_EQ(Host.Events, (std::vector<std::string>{"NextDocument 1"}));
}

TEST_F(NavigationTest, AFoundLineIsShownAtTheFixedPositionAndOpened) {
  LoadNumbered(100);
  // The braces on 60 and 62 enclose 61, which starts hidden, as the assertion checks.
  Editor.Document.SetLineText(60, "{{");
  Editor.Document.SetLineText(62, "}}");
  Editor.Document.SetErrorStr(61, "Ehidden");
  Editor.UpdateView();
  ASSERT_FALSE(Editor.Folds.IsVisible(61));
  Run(eaMoveDownToError);
  EXPECT_EQ(Editor.CurrentLine(), 61);
  EXPECT_TRUE(Editor.Folds.IsVisible(61));
  // The found line is placed five rows below the top of the view.
  EXPECT_EQ(Editor.View.FView.VTop, Editor.View.FView.VRow - 5);
  EXPECT_EQ(Host.Events, (std::vector<std::string>{"Found 61"}));
}

TEST_F(NavigationTest, MovesToTheNextChangeOfAuthor) {
  Load({"a", "b", "c", "d", "e", "f"});
  // Names are compared without regard to case: "ann" and "ANN" form one run, so going down from 1
  // lands on 3.
  const char* Authors[] = {"ann", "ANN", "bob", "bob", "Cy", "ann"};
  for (int32_t L = 1; L <= 6; ++L) Editor.Document.Line(L)->Author = Authors[L - 1];
  struct TCase {
    TEditorAction Action;
    int32_t From, To;
  };
  // Down goes to the first line of the next run, up to the first line of the previous run (up from
  // 4 gives 1). With no run left the caret stays, as on 6 going down and on 2 going up.
  const TCase Cases[] = {
      {eaMoveDownToAuthor, 1, 3}, {eaMoveDownToAuthor, 3, 5}, {eaMoveDownToAuthor, 6, 6},
      {eaMoveUpToAuthor, 6, 5},   {eaMoveUpToAuthor, 5, 3},   {eaMoveUpToAuthor, 4, 1},
      {eaMoveUpToAuthor, 2, 2},
  };
  for (const auto& [Action, From, To] : Cases) {
    Caret(From, 1);
    Run(Action);
    EXPECT_EQ(Editor.CurrentLine(), To) << int{Action} << " from " << From;
  }
}

TEST_F(NavigationTest, CtrlArrowsOfTheDefaultMappingWalkTheErrors) {
  LoadMarked();
  // In the default mapping Ctrl+Down walks the errors; adding Shift also extends a selection to
  // the found line.
  Press("DOWN", ssCtrl);
  EXPECT_EQ(Editor.CurrentLine(), 4);
  Press("DOWN", ssCtrl | ssShift);
  EXPECT_EQ(Editor.CurrentLine(), 8);
  EXPECT_TRUE(Editor.View.HasSelection());
}

}  // namespace
}  // namespace quor::test
