// The editor services behind the main window: the find dialog's request and its history, a
// search carried into another source, and the copy for web posts.
#include <gtest/gtest.h>

#include "editor/commands/find_request.h"
#include "editor/commands/web_post_copy.h"
#include "editor_fixture.h"

namespace quor::test {
namespace {

class WindowServices : public EditorTest {};

TEST_F(WindowServices, TheFindRequestSetsEveryOption) {
  TFindRequest Request;
  Request.Text = "Beta";
  // All four flags are set and a reverse direction is already stored, so the checks show that
  // ApplyFindRequest overwrites every option, including setting the direction back to forward. The
  // request's Text goes into ReplaceStg as well as FindStg.
  Request.bCaseSensitive = Request.bWholeWords = Request.bVisibleOnly = Request.bLineStartOnly = true;
  Request.Origin = TFindOrigin::foSelectedText;
  Editor.Finder.Options.fd = TFindDirection::FindReverse;
  ApplyFindRequest(Editor.Finder, Request);
  const TFindOptions& O = Editor.Finder.Options;
  EXPECT_EQ(Editor.Finder.FindStg, "Beta");
  EXPECT_EQ(Editor.Finder.ReplaceStg, "Beta");
  EXPECT_EQ(O.fd, TFindDirection::FindForward);
  EXPECT_EQ(O.fc, TFindCase::MatchCase);
  EXPECT_TRUE(O.Whole && O.Visible);
  EXPECT_EQ(O.fl, TFindLine::AtStart);
  EXPECT_EQ(O.fs, TFindScope::Selection);
  // The entire-scope origin maps to a search from the start.
  Request.Origin = TFindOrigin::foEntireScope;
  ApplyFindRequest(Editor.Finder, Request);
  EXPECT_EQ(O.fs, TFindScope::FromStart);
}

TEST(FindHistory, AKnownTextIsNotAddedAgain) {
  std::vector<std::string> History;
  // The expected list holds each text once, with "two" before "one", and the empty text is not
  // stored.
  for (const char* Text : {"one", "two", "one", ""}) RememberFindText(History, Text);
  EXPECT_EQ(History, (std::vector<std::string>{"two", "one"}));
}

TEST_F(WindowServices, ASearchCarriedOnStartsAtTheEndItComesFrom) {
  Load({"x here", "y", "here z"});
  Editor.Finder.FindStg = "here";
  Editor.View.SetCaret(2, 1);
  ASSERT_TRUE(ContinueSearchIn(Editor, true));
  EXPECT_EQ(Editor.CurrentLine(), 1);
  ASSERT_TRUE(ContinueSearchIn(Editor, false));
  EXPECT_EQ(Editor.CurrentLine(), 3);
}

TEST(WebPostCopy, LabelsAndStatementsLineUp) {
  struct TCase {
    std::vector<std::string> In, Out;
  };
  const TCase Cases[] = {
      // The statement already stands in the column after the longest label: both stay.
      {{"start lda #1", "   rts"}, {"start lda #1", "   rts"}},
      {{"a    lda #1", "loop:     bra a", "          rts", " nop"},
       {"a     lda #1", "loop: bra a", "      rts", " nop"}},
      {{"x", "", "; note"}, {"x", "", "; note"}},
  };
  for (const TCase& Case : Cases) EXPECT_EQ(WebPostLines(Case.In), Case.Out) << Case.In[0];
}

}  // namespace
}  // namespace quor::test
