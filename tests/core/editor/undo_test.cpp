/*
 * Tests the editor's undo history through the shared EditorTest fixture: how changes group into
 * steps, and what undo and redo put back. Typing joins the latest step while it stays on one line
 * and within a window counted from the step's start (Wait(19) still joins, Wait(20) does not). A
 * step breaks on another line, on a change of more than one line overwrite, or while undone steps
 * still follow it. Undo restores each line's text together with its marks, messages, flags,
 * author, session and stamp, plus the view from before the step; redo restores the view recorded
 * when the step was undone.
 */
#include "editor/document/undo_history.h"

#include <gtest/gtest.h>

#include "editor/document/packed_time.h"
#include "editor_fixture.h"

namespace quor::test {
namespace {

using UndoTest = EditorTest;

TEST_F(UndoTest, TypingOnOneLineWithinTwoSecondsIsOneStep) {
  Load({"line"});
  Type("abc");
  // 19 ticks after the step began is still inside its window, so "d" joins "abc"; the single undo
  // removes all four characters and puts the caret back at column 1.
  Wait(19);
  Type("d");
  EXPECT_EQ(Editor.History.RecordCount(), 1);
  Editor.Undo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"line"}));
  EXPECT_EQ(CaretAt(), std::make_pair(1, 1));
}

TEST_F(UndoTest, APauseOfTwoSecondsStartsANewStep) {
  Load({"line"});
  Type("ab");
  // 20 ticks reaches the end of the window, so "c" opens a second step and each undo takes back
  // one group.
  Wait(20);
  Type("c");
  EXPECT_EQ(Editor.History.RecordCount(), 2);
  Editor.Undo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"abline"}));
  Editor.Undo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"line"}));
}

TEST_F(UndoTest, TheWindowCountsFromTheStepNotFromTheLastKey) {
  Load({""});
  // Keys land at ticks 0, 5, 10, 15 and 20. The first four fall within 20 ticks of the step's
  // start at 0 and the fifth does not, which gives two steps even though no gap between keys is
  // longer than 5.
  for (int i = 0; i < 5; ++i) {
    Type("x");
    Wait(5);
  }
  // 25 ticks of steady typing: the first step took the keys of its first two seconds.
  EXPECT_EQ(Editor.History.RecordCount(), 2);
}

TEST_F(UndoTest, AnEditOnAnotherLineStartsANewStep) {
  Load({"one", "two"});
  Type("a");
  Caret(2, 1);
  Type("b");
  Caret(1, 2);
  Type("c");
  EXPECT_EQ(Editor.History.RecordCount(), 3);
  Editor.Undo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"aone", "btwo"}));
}

TEST_F(UndoTest, OnlyASingleLineOverwriteJoins) {
  Load({"one", "two"});
  Type("a");
  // Neither duplicate joins the step before it, because each records more than one fragment.
  Run(eaDupLine);  // creates a line and sets its text: two fragments
  EXPECT_EQ(Editor.History.RecordCount(), 2);
  Run(eaDupLine);
  EXPECT_EQ(Editor.History.RecordCount(), 3);
}

TEST_F(UndoTest, UndoAfterDeletingThreeLinesRestoresThemWholeAndRedoDeletesThemAgain) {
  Load({"keep", "a", "b", "c", "end"});
  TEditorDocument& Document = Editor.Document;
  // These assignments cover every per-line property the test expects undo to bring back. FAuthor
  // differs from the line's "alice", so a restored "alice" shows that the old value returned and
  // was not replaced by the current author.
  Document.FAuthor = "deleter";
  Document.Line(2)->Mark = MarkerCode(3);
  Document.Line(3)->Mark = MarkGeneral;
  Document.SetErrorStr(3, "Ebroken");
  Document.SetErrorIgnoreStr(3, "Eold");
  Document.SetUserStr(4, "user");
  Document.SetUserStr2(4, "user2");
  Document.Line(4)->UserFlags = 9;
  Document.Line(2)->Author = "alice";
  Document.Line(3)->Session = 4;
  // The stamp is taken from a fixed 2001 clock, then the clock is moved to 2024 and ticked.
  // Restored lines must therefore keep their old stamp and must not take the current time.
  const uint32_t OldStamp = PackDosDateTime(TFixedClock(2001, 1, 1, 1, 1, 2).LocalNow());
  for (int32_t L = 2; L <= 4; ++L) Document.Line(L)->Stamp = OldStamp;
  Clock.Set(2024, 6, 1, 12, 0, 0);
  Editor.Tick();

  SelectRange(1, 2, 1, 5);
  Run(eaDeleteBlock);
  ASSERT_EQ(Lines(), (std::vector<std::string>{"keep", "end"}));

  Editor.Undo();
  ASSERT_EQ(Lines(), (std::vector<std::string>{"keep", "a", "b", "c", "end"}));
  EXPECT_EQ(Document.Line(2)->Mark, MarkerCode(3));
  EXPECT_EQ(Document.Line(3)->Mark, MarkGeneral);
  EXPECT_EQ(Document.GetErrorStr(3), "Ebroken");
  EXPECT_EQ(Document.GetErrorIgnoreStr(3), "Eold");
  EXPECT_EQ(Document.Line(4)->UserMsg, "user");
  EXPECT_EQ(Document.Line(4)->UserMsg2, "user2");
  EXPECT_EQ(Document.Line(4)->UserFlags, 9);
  EXPECT_EQ(Document.Line(2)->Author, "alice");
  EXPECT_EQ(Document.Line(3)->Session, 4);
  for (int32_t L = 2; L <= 4; ++L) EXPECT_EQ(Document.Line(L)->Stamp, OldStamp) << L;
  EXPECT_TRUE(Editor.View.HasSelection());  // the view from before the step

  // Redo followed by a second undo checks that the restored data survives a full round trip, not
  // only the first undo.
  Editor.Redo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"keep", "end"}));
  Editor.Undo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"keep", "a", "b", "c", "end"}));
  EXPECT_EQ(Document.Line(2)->Mark, MarkerCode(3));
}

TEST_F(UndoTest, UndoRestoresTheViewBeforeTheStepRedoTheViewWhenItWasUndone) {
  Load({"abc", "def"});
  Caret(2, 3);
  Type("X");
  EXPECT_EQ(CaretAt(), std::make_pair(2, 4));
  Editor.Undo();
  EXPECT_EQ(CaretAt(), std::make_pair(2, 3));
  Caret(1, 1);
  // Redo puts back the caret as it stood when the step was last undone, here (2,4), not where it
  // was moved afterwards. The second round below shows the same thing with (1,2).
  Editor.Redo();
  EXPECT_EQ(CaretAt(), std::make_pair(2, 4));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"abc", "deXf"}));
  Caret(1, 2);
  Editor.Undo();
  EXPECT_EQ(CaretAt(), std::make_pair(2, 3));
  Caret(2, 1);
  Editor.Redo();
  EXPECT_EQ(CaretAt(), std::make_pair(1, 2));
}

TEST_F(UndoTest, ANewStepDropsTheUndoneSteps) {
  Load({"x"});
  Type("a");
  Wait(20);
  Type("b");
  Editor.Undo();
  Wait(20);
  // Typing after an undo drops the undone "b" step, so CanRedo is false and Redo has nothing to
  // apply; the history holds the "a" and "c" steps.
  Type("c");
  EXPECT_FALSE(Editor.History.CanRedo());
  Editor.Redo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"acx"}));
  EXPECT_EQ(Editor.History.RecordCount(), 2);
}

TEST_F(UndoTest, TypingAfterAnUndoNeverJoinsAStepThatStillHasStepsAfterIt) {
  Load({"one", "two"});
  Type("a");  // step 1: line 1
  Caret(2, 1);
  Type("b");  // step 2: line 2
  // Step 2 is undone but still held, so step 1 has a step after it, and "c" must not join step 1.
  Editor.Undo();
  Caret(1, 2);
  Type("c");  // on step 1's line, within its window: still a step of its own
  Editor.Undo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"aone", "two"}));
  Editor.Undo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(UndoTest, TypingJoinedAfterARedoIsRedoneWhole) {
  Load({"x"});
  Type("a");
  Editor.Undo();
  Editor.Redo();
  // After the redo, the step is the latest again with nothing after it, so "b" joins it; one undo
  // and one redo then move "ab" as a whole.
  Type("b");  // joins the redone step
  EXPECT_EQ(Editor.History.RecordCount(), 1);
  Editor.Undo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"x"}));
  Editor.Redo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"abx"}));
}

TEST_F(UndoTest, ChangesMadeOutsideACommandBecomeAStepOfTheirOwn) {
  Load({"1", "2", "3"});
  Type("a");
  // The owner inserts a line directly, as a text import does.
  Editor.Document.SetLineText(Editor.Document.CreateNewLineBefore(1), "imported");
  Caret(4, 1);
  Wait(20);
  Type("b");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"imported", "a1", "2", "b3"}));
  Editor.Undo();
  Editor.Undo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"a1", "2", "3"}));
  Editor.Undo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(UndoTest, ChangesOutsideACommandStayUndoableWhenAnUnloadIsRefused) {
  Load({"1", "2"});
  Editor.Document.SetLineText(Editor.Document.CreateNewLineBefore(1), "new");
  // UnLoadDocument fails here, and the direct insert must still be in the history: the following
  // undo removes "new".
  Host.OnRequestSaveFile = [](TPNXEditor&) { return true; };  // the owner keeps the changes
  ASSERT_FALSE(Editor.UnLoadDocument());
  Editor.Undo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(UndoTest, NestedBracketsMakeOneStep) {
  Load({"x"});
  // "^m" in the first insert splits the line, giving "ab" and "cdx". Both inserts fall inside one
  // BeginCommand/EndCommand bracket, so they form one step even though the first spans two lines.
  Editor.BeginCommand();
  Editor.InsertText("ab^m");
  Editor.InsertText("cd");
  Editor.EndCommand();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"ab", "cdx"}));
  EXPECT_EQ(Editor.History.RecordCount(), 1);
  Editor.Undo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"x"}));
}

TEST_F(UndoTest, UndoAndRedoWithNothingToDoChangeNothing) {
  Load({"x"});
  Editor.Undo();
  Editor.Redo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"x"}));
  EXPECT_EQ(Editor.History.RecordCount(), 0);
  // The host's nActivity counter stays at 0 when there is nothing to undo or redo.
  EXPECT_EQ(Host.nActivity, 0);
}

TEST_F(UndoTest, NothingIsRecordedWhileDisabled) {
  Load({"x"});
  // While the history is disabled nothing is recorded, so Undo has nothing to take back and the
  // typed text stays.
  Editor.History.Disable();
  Type("abc");
  EXPECT_EQ(Editor.History.RecordCount(), 0);
  Editor.Undo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"abcx"}));
}

TEST_F(UndoTest, ANumberedMarkerStaysWhereItWasSetSinceTheLineWent) {
  Load({"a", "b", "c"});
  Editor.Document.Line(1)->Mark = MarkerCode(3);
  Caret(1, 1);
  Run(eaDeleteLine);
  Caret(2, 1);
  Editor.SetMarker(3);  // now on "c"
  Editor.Undo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Editor.Document.Line(1)->Mark, MarkNone);
  EXPECT_EQ(Editor.Document.Line(3)->Mark, MarkerCode(3));
}

TEST_F(UndoTest, LongStepsReportProgress) {
  LoadNumbered(300);
  SelectRange(1, 1, 1, 300, stLine);
  Run(eaDeleteBlock);
  // Deleting 300 lines reports no progress, but undoing them does, and FUndoProgress ends equal to
  // the 300 lines restored.
  EXPECT_EQ(Host.nProgress, 0);
  Editor.Undo();
  EXPECT_EQ(Editor.Document.FnLines(), 300);
  EXPECT_GT(Host.nProgress, 0);
  EXPECT_EQ(Editor.History.FUndoProgress, 300);
}

TEST_F(UndoTest, DebugActionsReportTheTopStepsViews) {
  Load({"abc"});
  // With no step yet, eaDebug1 reports nothing. After typing "x" at column 2, the undo report
  // shows column 2 (before the step) and the redo report shows column 3 (after it), as fixed-width
  // fields.
  Run(eaDebug1);
  EXPECT_TRUE(Host.Reports.empty());  // no step yet
  Caret(1, 2);
  Type("x");
  Run(eaDebug1);
  Run(eaDebug2);
  ASSERT_EQ(Host.Reports.size(), 2u);
  EXPECT_EQ(Host.Reports[0],
            "Undo Top     1 Row     1 VTop     1 VRow     1 Left   1 Column   2 X1   0 Y1     0 X2   0 Y2     0");
  EXPECT_EQ(Host.Reports[1],
            "Redo Top     1 Row     1 VTop     1 VRow     1 Left   1 Column   3 X1   0 Y1     0 X2   0 Y2     0");
}

}  // namespace
}  // namespace quor::test
