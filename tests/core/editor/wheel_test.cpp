// The mouse wheel: steps of 120 units, the walk each margin field makes, scrolling over the
// text, and the Ctrl walks that go on into the next source.
#include "editor/view/wheel_navigation.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace quor::test {
namespace {

// Wheel deltas come in notches of 120. A negative delta walks towards later lines, a positive one
// towards earlier lines.
constexpr int32_t Down = -120;  // one notch towards the user
constexpr int32_t Up = 120;

class WheelTest : public EditorTest {
 protected:
  // Ten lines with stamps, sessions, markers, errors, user data and authors.
  void SetUp() override {
    LoadNumbered(10);
    const uint32_t Stamps[] = {100, 300, 200, 300, 50, 100, 100, 400, 100, 100};
    const int32_t Sessions[] = {1, 2, 1, 3, 1, 2, 2, 1, 3, 1};
    for (int32_t L = 1; L <= 10; ++L) {
      TLine& Line = *Editor.Document.Line(L);
      Line.Stamp = Stamps[L - 1];
      Line.Session = Sessions[L - 1];
      Line.Author = L >= 4 && L <= 6 ? "bob" : "ann";
    }
    Editor.Document.Line(4)->Mark = MarkerCode(2);
    Editor.Document.Line(9)->Mark = MarkGeneral;
    Editor.Document.SetErrorStr(6, "Eerror");
    Editor.Document.SetErrorStr(7, "Wignored");
    Editor.Document.SetErrorIgnoreStr(7, "Wignored");
    Editor.Document.SetUserStr(8, "user");
    Editor.Document.Line(10)->UserFlags = 1;
  }

  // Turn puts the caret at column 1 of From, feeds one wheel event and returns the caret line. The
  // Wheel object keeps any partial notch between calls.
  int32_t Turn(int32_t From, TVisibleField Field, int32_t Delta, TShiftState Shift = 0, int32_t ScrollLines = 3) {
    Caret(From, 1);
    Editor.Wheel.ProcessWheel(Delta, Field, Shift, ScrollLines);
    return Editor.CurrentLine();
  }
};

TEST_F(WheelTest, EachFieldWalksByWhatItShows) {
  struct TCase {
    const char* Name;
    TVisibleField Field;
    int32_t From;
    int32_t Delta;
    TShiftState Shift;
    int32_t Expected;
  };
  const TCase Cases[] = {
      {"next marker", vfMarkers, 1, Down, 0, 4},
      {"two markers on", vfMarkers, 1, 2 * Down, 0, 9},
      {"previous marker", vfMarkers, 9, Up, 0, 4},
      {"next error, the ignored one passed", vfError, 1, Down, 0, 6},
      {"no error further", vfError, 6, Down, 0, 6},
      {"next user message", vfUser, 1, Down, 0, 8},
      {"next breakpoint mark", vfUser2, 1, Down, 0, 10},
      {"next author", vfAuthor, 1, Down, 0, 4},
      {"previous author, to the start of its run", vfAuthor, 8, Up, 0, 4},
      {"next later stamp", vfTime, 1, Down, 0, 3},
      {"the first line of the next stamp", vfDate, 3, Down, 0, 2},
      {"stamps move once per event", vfTime, 1, 3 * Down, 0, 3},
      {"previous stamp", vfTime, 2, Up, 0, 3},
      {"earliest stamp has none before", vfTime, 5, Up, 0, 5},
      {"next line of the session", vfSession, 1, Down, 0, 3},
      {"Shift repeats by the scroll lines", vfSession, 1, Down, ssShift, 8},
      {"Ctrl: the next session", vfSession, 1, Down, ssCtrl, 2},
      {"Ctrl: the previous session", vfSession, 4, Up, ssCtrl, 2},
      {"text scrolls by the scroll lines", vfChars, 1, Down, 0, 4},
      {"text scrolls up", vfChars, 8, Up, 0, 5},
      {"Ctrl scrolls a page", vfChars, 1, Down, ssCtrl, 10},
      // Whole notches leave no remainder; this case, which does, comes last.
      {"less than a notch does nothing", vfMarkers, 1, -119, 0, 1},
  };
  // The cases run one after another on the same editor, so a remainder left by one case would
  // carry into the next.
  for (const TCase& Case : Cases) {
    EXPECT_EQ(Turn(Case.From, Case.Field, Case.Delta, Case.Shift), Case.Expected) << Case.Name;
  }
}

TEST_F(WheelTest, PartialTurnsAddUpAndKeepTheirRemainder) {
  Caret(1, 1);
  Editor.Wheel.ProcessWheel(-60, vfMarkers, 0, 3);
  EXPECT_EQ(Editor.CurrentLine(), 1);
  Editor.Wheel.ProcessWheel(-60, vfMarkers, 0, 3);
  EXPECT_EQ(Editor.CurrentLine(), 4);
  Editor.Wheel.ProcessWheel(-180, vfMarkers, 0, 3);  // one step, 60 kept
  EXPECT_EQ(Editor.CurrentLine(), 9);
  Editor.Wheel.ProcessWheel(-60, vfChars, 0, 3);  // with the 60 kept: a step
  EXPECT_EQ(Editor.CurrentLine(), 10);
}

TEST_F(WheelTest, ZoomedTextScrollsThreeTimesAsFar) {
  Modes.bZoomed = true;
  EXPECT_EQ(Turn(1, vfChars, Down, 0, 2), 7);
}

TEST_F(WheelTest, CtrlWalksGoOnInTheNextSource) {
  Host.Events.clear();
  EXPECT_EQ(Turn(6, vfError, 2 * Down, ssCtrl), 6);
  // One hand-on, however many notches.
  EXPECT_EQ(Host.Events, (std::vector<std::string>{"NextDocument 1"}));
  Host.Events.clear();
  Turn(4, vfMarkers, Up, ssCtrl);
  EXPECT_EQ(Host.Events, (std::vector<std::string>{"PrevDocument 2"}));
}

TEST_F(WheelTest, NothingHappensWithoutAVisibleLine) {
  // Once the document is unloaded and the view updated, there is no visible line. A text scroll
  // and a Ctrl stamp walk must then do nothing, and the document stays empty.
  ASSERT_TRUE(Editor.UnLoadDocument());
  Editor.UpdateView();
  Editor.Wheel.ProcessWheel(Down, vfChars, 0, 3);
  Editor.Wheel.ProcessWheel(Down, vfTime, ssCtrl, 3);
  EXPECT_EQ(Editor.Document.FnLines(), 0);
}

}  // namespace
}  // namespace quor::test
