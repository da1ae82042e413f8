/*
 * Exercises TEditorDocument through the EditorTest fixture. It covers line numbering and validity,
 * inserting and deleting lines, per-line stamps, sessions and authors, text trimming, message
 * fields, and unloading, closing and opening. Most tests build their text with Load or
 * LoadNumbered, which go around the history and clear the changed state, so any later change to
 * FDocChanged, stamps or history comes from the call under test. The document's TimeDate only
 * follows the fixed clock after Editor.Tick, so tests that move the clock tick before they edit.
 */
#include "editor/document/document.h"

#include <gtest/gtest.h>

#include "editor/document/packed_time.h"
#include "editor_fixture.h"

namespace quor::test {
namespace {

using DocumentTest = EditorTest;

// The fixture's constructor never calls Load, so this checks the state THeadlessEditor starts in:
// one empty line rather than zero lines, no undo records, and the caret at the first column.
TEST_F(DocumentTest, NewEditorHoldsOneEmptyLineAndNoHistory) {
  EXPECT_EQ(Editor.Document.FnLines(), 1);
  EXPECT_EQ(Editor.Document.GetLineText(1), "");
  EXPECT_EQ(Editor.History.RecordCount(), 0);
  EXPECT_EQ(CaretAt(), std::make_pair(1, 1));
}

TEST_F(DocumentTest, ValidLinesAreOneToTheCount) {
  LoadNumbered(3);
  const std::pair<int32_t, bool> Cases[] = {{-1, false}, {0, false}, {1, true}, {3, true}, {4, false}};
  for (const auto& [L, bValid] : Cases) EXPECT_EQ(Editor.Document.IsValidLine(L), bValid) << L;
  ASSERT_TRUE(Editor.UnLoadDocument());
  EXPECT_FALSE(Editor.Document.IsValidLine(1));
}

// Numbers outside 1..FnLines, negatives included, are treated as no line. Getters return empty
// text or nullptr, and setters and DelLine do nothing, so neither the texts nor FDocChanged
// change.
TEST_F(DocumentTest, InvalidLinesReadEmptyAndIgnoreChanges) {
  LoadNumbered(2);
  TEditorDocument& Document = Editor.Document;
  for (const int32_t L : {0, 3, -7}) {
    EXPECT_EQ(Document.GetLineText(L), "");
    EXPECT_EQ(Document.GetLineData(L), "");
    EXPECT_EQ(Document.GetErrorStr(L), "");
    EXPECT_EQ(Document.GetLineUser(L), nullptr);
    Document.SetLineText(L, "x");
    Document.SetErrorStr(L, "Ex");
    Document.DelLine(L);
  }
  EXPECT_EQ(Lines(), (std::vector<std::string>{"1", "2"}));
  EXPECT_FALSE(Document.FDocChanged);
}

TEST_F(DocumentTest, CreatingLinesBeforeAndAfter) {
  struct TCase {
    bool bAfter;
    int32_t L;
    int32_t Expected;  // the new line's number, 0 for none
    std::vector<std::string> Lines;
  };
  const TCase Cases[] = {
      {true, 1, 2, {"1", "", "2", "3"}},
      {true, 3, 4, {"1", "2", "3", ""}},
      {true, 0, 0, {"1", "2", "3"}},
      {true, 4, 0, {"1", "2", "3"}},
      {false, 1, 1, {"", "1", "2", "3"}},
      {false, 3, 3, {"1", "2", "", "3"}},
      {false, 4, 4, {"1", "2", "3", ""}},  // one past the last line appends
      {false, 5, 0, {"1", "2", "3"}},
      {false, 0, 0, {"1", "2", "3"}},
  };
  // Each case reloads three numbered lines, so no case sees the insertion made by an earlier one.
  for (const auto& [bAfter, L, Expected, Texts] : Cases) {
    LoadNumbered(3);
    TEditorDocument& Document = Editor.Document;
    EXPECT_EQ(bAfter ? Document.CreateNewLineAfter(L) : Document.CreateNewLineBefore(L), Expected)
        << (bAfter ? "after " : "before ") << L;
    EXPECT_EQ(Lines(), Texts) << (bAfter ? "after " : "before ") << L;
  }
}

TEST_F(DocumentTest, FirstLineOfAnEmptyDocumentComesWhateverTheNumberAndStartsAFreshHistory) {
  Editor.InsertText("abc");
  ASSERT_EQ(Editor.History.RecordCount(), 1);
  ASSERT_TRUE(Editor.UnLoadDocument());
  Editor.InsertText("x");  // not recorded: nothing holds the history yet
  ASSERT_TRUE(Editor.UnLoadDocument());
  EXPECT_EQ(Editor.Document.CreateNewLineAfter(42), 1);
  EXPECT_EQ(Editor.Document.FnLines(), 1);
  EXPECT_EQ(Editor.History.RecordCount(), 0);
  EXPECT_EQ(Editor.History.PendingCount(), 0);
}

// A new line takes its Stamp from the clock as a packed DOS date-time, and its Session and Author
// from the document. Only the author's first nine characters are kept. The line starts expanded,
// unchanged and unmarked, and the document's FStamp follows it.
TEST_F(DocumentTest, NewLinesCarryTheEditorsStampSessionAndAuthor) {
  Editor.Document.FSession = 7;
  Editor.Document.FAuthor = "Wilhelmina Longname";
  const int32_t L = Editor.Document.CreateNewLineAfter(1);
  const TLine& Line = *Editor.Document.Line(L);
  EXPECT_EQ(Line.Flags, lfExpanded);
  EXPECT_EQ(Line.Stamp, PackDosDateTime(Clock.LocalNow()));
  EXPECT_EQ(Line.Session, 7);
  EXPECT_EQ(Line.Author, "Wilhelmin");  // nine characters
  EXPECT_FALSE(Line.Changed);
  EXPECT_EQ(Line.Mark, MarkNone);
  EXPECT_EQ(Editor.Document.FStamp, Line.Stamp);
}

// SetLineText is the recording path. It restamps from the ticked clock, sets Changed on that line
// alone, and rescans it in smFull, so Data gets the test scanner's prefix. It also raises both
// FDocChanged and EditChangedF. EditChangedF is cleared beforehand so the final check proves this
// call set it.
TEST_F(DocumentTest, SettingTextStampsTheLineAndMarksTheDocumentChanged) {
  LoadNumbered(2);
  TEditorDocument& Document = Editor.Document;
  Document.FSession = 3;
  Document.FAuthor = "ann";
  // This time differs from the fixture's starting time, so a stamp left over from loading would
  // fail the stamp check.
  Clock.Set(2025, 1, 2, 3, 4, 6);
  Editor.Tick();
  Document.EditChangedF = false;
  Document.SetLineText(2, "lda #1");
  const TLine& Line = *Document.Line(2);
  EXPECT_EQ(Line.Text, "lda #1");
  EXPECT_EQ(Line.Stamp, PackDosDateTime(Clock.LocalNow()));
  EXPECT_EQ(Line.Session, 3);
  EXPECT_EQ(Line.Author, "ann");
  EXPECT_TRUE(Line.Changed);
  EXPECT_EQ(Line.Data, "scanned:lda #1");  // scanned in full
  EXPECT_EQ(Document.FStamp, Line.Stamp);
  EXPECT_TRUE(Document.FDocChanged);
  EXPECT_TRUE(Document.EditChangedF);
  EXPECT_FALSE(Document.Line(1)->Changed);
}

// Only the trailing run of blanks and control characters (NUL, 0x1F, tab, CR, LF) is cut. Leading
// and inner ones stay, and so do bytes above 0x7F. The explicit length 6 keeps the embedded NUL,
// where a C string would end.
TEST_F(DocumentTest, TextIsHeldWithoutTrailingBlanksOrControlCharacters) {
  const std::pair<std::string, std::string> Cases[] = {
      {"lda #1 ;x   ", "lda #1 ;x"},
      {"abc  ", "abc"},
      {"abc\t\r\n", "abc"},
      {std::string("abc\0\x1F ", 6), "abc"},
      {"a\tb c", "a\tb c"},  // inside the text they stay
      {"   ", ""},
      {"  indented", "  indented"},
      {"caf\xE9 ", "caf\xE9"},  // 8-bit text is kept as it is
  };
  for (const auto& [Given, Held] : Cases) {
    Editor.Document.SetLineText(1, Given);
    EXPECT_EQ(Editor.Document.GetLineText(1), Held);
  }
}

// DelLine never leaves zero lines. Deleting the only line leaves a single empty line, and that
// still counts as a change.
TEST_F(DocumentTest, DeletingTheOnlyLineLeavesOneEmptyLine) {
  Load({"only"});
  Editor.Document.DelLine(1);
  EXPECT_EQ(Editor.Document.FnLines(), 1);
  EXPECT_EQ(Editor.Document.GetLineText(1), "");
  EXPECT_TRUE(Editor.Document.FDocChanged);
}

TEST_F(DocumentTest, DeletingALineMovesTheFollowingLinesUp) {
  LoadNumbered(4);
  Editor.Document.Line(3)->Mark = MarkerCode(3);
  Editor.Document.DelLine(2);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"1", "3", "4"}));
  EXPECT_EQ(Editor.Document.Line(2)->Mark, MarkerCode(3));
  EXPECT_TRUE(Editor.Document.FDocChanged);
}

TEST_F(DocumentTest, LongDocumentsMoveLinesWithAllTheirFields) {
  LoadNumbered(5000);
  TEditorDocument& Document = Editor.Document;
  Document.SetErrorStr(4000, "Ebad");
  Document.Line(4000)->Mark = MarkGeneral;
  Document.Line(4000)->UserFlags = 5;
  int Object = 0;
  Document.SetLineUser(4000, &Object);
  Document.CreateNewLineBefore(10);
  EXPECT_EQ(Document.GetLineText(4001), "4000");
  EXPECT_EQ(Document.GetErrorStr(4001), "Ebad");
  EXPECT_EQ(Document.Line(4001)->Mark, MarkGeneral);
  EXPECT_EQ(Document.Line(4001)->UserFlags, 5);
  EXPECT_EQ(Document.GetLineUser(4001), &Object);
  Document.DelLine(1);
  Document.DelLine(1);
  EXPECT_EQ(Document.GetLineText(3999), "4000");
  EXPECT_EQ(Document.GetErrorStr(3999), "Ebad");
  EXPECT_EQ(Document.FnLines(), 4999);
}

// Both the error and the ignore message are cut to 255 characters. The error message is offered
// 301 characters including its kind letter. Each Clear call empties only its own kind across all
// lines: ClearErrors leaves ignores alone, and ClearUser empties UserMsg, UserMsg2 and the user
// pointer together.
TEST_F(DocumentTest, MessagesAreCutTo255CharactersAndClearedPerKind) {
  Load({"a", "b"});
  TEditorDocument& Document = Editor.Document;
  const std::string Long(300, 'm');
  Document.SetErrorStr(1, "E" + Long);
  Document.SetErrorIgnoreStr(1, Long);
  EXPECT_EQ(Document.GetErrorStr(1).size(), 255u);
  EXPECT_EQ(Document.GetErrorIgnoreStr(1).size(), 255u);
  Document.SetErrorStr(2, "Wwarn");
  Document.SetUserStr(2, "user");
  Document.SetUserStr2(2, "user2");
  int Object = 0;
  Document.SetLineUser(2, &Object);

  Document.ClearErrors();
  EXPECT_EQ(Document.GetErrorStr(1), "");
  EXPECT_EQ(Document.GetErrorStr(2), "");
  EXPECT_EQ(Document.GetErrorIgnoreStr(1).size(), 255u);
  Document.ClearErrorIgnores();
  EXPECT_EQ(Document.GetErrorIgnoreStr(1), "");
  EXPECT_EQ(Document.Line(2)->UserMsg, "user");
  Document.ClearUser();
  EXPECT_EQ(Document.Line(2)->UserMsg, "");
  EXPECT_EQ(Document.Line(2)->UserMsg2, "");
  EXPECT_EQ(Document.GetLineUser(2), nullptr);
  EXPECT_FALSE(Document.FDocChanged);  // messages are not edits
}

// HasActiveError is true while the error text differs from the ignore text, so ignoring is tied to
// one exact message. A new error text becomes active again until it is ignored in turn.
TEST_F(DocumentTest, SingleLineMessageOperations) {
  Load({"a"});
  TEditorDocument& Document = Editor.Document;
  Document.SetErrorStr(1, "Eoops");
  EXPECT_TRUE(Document.HasActiveError(1));
  Document.SetErrorIgnoreStr(1, "Eoops");
  EXPECT_FALSE(Document.HasActiveError(1));  // ignored
  Document.SetErrorStr(1, "Eother");
  EXPECT_TRUE(Document.HasActiveError(1));  // a different message is not the ignored one
  Document.ClearErrorIgnoreStr(1);
  EXPECT_EQ(Document.GetErrorIgnoreStr(1), "");
  Document.ClearErrorStr(1);
  EXPECT_FALSE(Document.HasActiveError(1));
  Document.SetUserStr(1, "u");
  Document.SetUserStr2(1, "v");
  // ClearUserStr empties both user strings of the line, which the concatenated check below covers
  // in one comparison.
  Document.ClearUserStr(1);
  EXPECT_EQ(Document.Line(1)->UserMsg + Document.Line(1)->UserMsg2, "");
}

// The repaint count is compared exactly over the two calls, so an extra or a missing repaint
// request fails the test.
TEST_F(DocumentTest, MessageChangesAskForARepaint) {
  Load({"a"});
  const int Before = Host.nRepaints;
  Editor.Document.SetErrorStr(1, "Ex");
  Editor.Document.ClearErrors();
  EXPECT_EQ(Host.nRepaints, Before + 2);
}

// PutLineText is the quiet path that Load also uses. It trims and scans the text, but it keeps the
// old stamp and author, leaves Changed and FDocChanged false, and queues nothing in the history,
// even after the clock has moved on. Leading blanks survive, and only the trailing ones go.
TEST_F(DocumentTest, PuttingTextQuietlyLeavesStampsHistoryAndChangedFlagAlone) {
  Load({"a", "b"});
  const TLine Before = *Editor.Document.Line(2);
  Clock.Set(2030, 3, 3, 3, 3, 4);
  Editor.Tick();
  Editor.Document.PutLineText(2, "  tidy  ", smFull);
  const TLine& After = *Editor.Document.Line(2);
  EXPECT_EQ(After.Text, "  tidy");
  EXPECT_EQ(After.Stamp, Before.Stamp);
  EXPECT_EQ(After.Author, Before.Author);
  EXPECT_FALSE(After.Changed);
  EXPECT_FALSE(Editor.Document.FDocChanged);
  EXPECT_EQ(Editor.History.PendingCount(), 0);
}

// The fixture's host reports RequestSaveFile but has no handler, and unloading then goes ahead.
// The lines are dropped and FDocChanged is cleared, while EditChangedF stays set and undo stays
// enabled.
TEST_F(DocumentTest, UnloadingWithoutASaveHandlerLetsTheChangesGo) {
  Load({"a"});
  Editor.Document.SetLineText(1, "changed");
  EXPECT_TRUE(Editor.UnLoadDocument());
  EXPECT_EQ(Editor.Document.FnLines(), 0);
  EXPECT_FALSE(Editor.Document.FDocChanged);
  EXPECT_TRUE(Editor.Document.EditChangedF);
  EXPECT_EQ(Host.Events, (std::vector<std::string>{"RequestSaveFile"}));
  EXPECT_TRUE(Editor.History.UndoEnabled);
}

// A handler that returns true without clearing the changes makes UnLoadDocument return false and
// keep everything. No Wait separates the two typings, so the second merges into the first's undo
// step.
TEST_F(DocumentTest, UnloadingStopsWhileChangesStayUnsavedAndTheDocumentStaysUndoable) {
  Load({"a"});
  Editor.InsertText("x");
  Host.OnRequestSaveFile = [](TPNXEditor&) { return true; };  // the owner keeps the changes
  EXPECT_FALSE(Editor.UnLoadDocument());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"xa"}));
  EXPECT_TRUE(Editor.History.UndoEnabled);
  Editor.InsertText("y");
  Editor.Undo();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"a"}));  // both typings are one undoable step
}

// When the handler saves, modelled here by ClearChanges, the changes no longer block unloading.
// The document empties and drops its FUser.
TEST_F(DocumentTest, UnloadingAfterTheOwnerSaved) {
  Load({"a"});
  Editor.Document.SetLineText(1, "b");
  Editor.Document.FUser = std::make_shared<int>(5);
  Host.OnRequestSaveFile = [](TPNXEditor& Sender) {
    Sender.ClearChanges();
    return true;
  };
  EXPECT_TRUE(Editor.UnLoadDocument());
  EXPECT_EQ(Editor.Document.FnLines(), 0);
  EXPECT_EQ(Editor.Document.FUser, nullptr);
}

// CloseDocument unloads and then leaves the editor ready for typing: one empty line and no file
// name.
TEST_F(DocumentTest, CloseLeavesOneEmptyUnnamedLine) {
  Load({"a", "b"});
  Editor.OpenDocument("/src/main.asm");
  EXPECT_TRUE(Editor.CloseDocument());
  EXPECT_EQ(Lines(), (std::vector<std::string>{""}));
  EXPECT_EQ(Editor.Document.FFileName, "");
}

// Unlike UnLoadDocument, CanTerminate returns true even while changes remain. The host is only
// asked to save when there is something to save, as the event log shows.
TEST_F(DocumentTest, TerminationIsAlwaysAllowedAfterOfferingToSave) {
  Load({"a"});
  EXPECT_TRUE(Editor.CanTerminate());
  EXPECT_TRUE(Host.Events.empty());  // nothing to save
  Editor.Document.SetLineText(1, "b");
  EXPECT_TRUE(Editor.CanTerminate());
  EXPECT_EQ(Host.Events, (std::vector<std::string>{"RequestSaveFile"}));
}

// OpenDocument takes FAlias from the text after the last slash, FSession from FSessionNo, FStamp
// from the current TimeDate and FReadOnly from eoReadOnly. It also drops any FUser.
TEST_F(DocumentTest, OpeningTakesNameStampSessionAndReadOnly) {
  Editor.Document.FSessionNo = 12;
  Editor.Document.FEditOptions.Include(eoReadOnly);
  Editor.Document.FUser = std::make_shared<int>(1);
  Editor.OpenDocument("/work/src/main.asm");
  EXPECT_EQ(Editor.Document.FFileName, "/work/src/main.asm");
  EXPECT_EQ(Editor.Document.FAlias, "main.asm");
  EXPECT_EQ(Editor.Document.FSession, 12);
  EXPECT_EQ(Editor.Document.FStamp, Editor.Document.TimeDate);
  EXPECT_TRUE(Editor.Document.FReadOnly);
  EXPECT_EQ(Editor.Document.FUser, nullptr);
}

// A width of 0 is stored as 1, while widths of one or more are kept as given.
TEST_F(DocumentTest, TabWidthIsAtLeastOne) {
  Editor.Document.SetTabWidth(0);
  EXPECT_EQ(Editor.Document.GetTabWidth(), 1);
  Editor.Document.SetTabWidth(4);
  EXPECT_EQ(Editor.Document.GetTabWidth(), 4);
}

// Moving the clock alone leaves TimeDate stale; only Tick copies the new time into it.
TEST_F(DocumentTest, TheClockTickRefreshesTheTime) {
  Clock.Set(2026, 7, 8, 9, 10, 12);
  EXPECT_NE(Editor.Document.TimeDate, PackDosDateTime(Clock.LocalNow()));
  Editor.Tick();
  EXPECT_EQ(Editor.Document.TimeDate, PackDosDateTime(Clock.LocalNow()));
}

TEST_F(DocumentTest, LinesStartAtTheDepthsThePreviousLineEndsWith) {
  Load({"{{ /*", "inside", "*/ }}", "after"});
  const std::pair<int32_t, int32_t> Starts[] = {{0, 0}, {1, 1}, {1, 1}, {0, 0}};  // ComLi, Nesti
  for (int32_t L = 1; L <= 4; ++L) {
    EXPECT_EQ(Editor.Document.Line(L)->ComLi, Starts[L - 1].first) << L;
    EXPECT_EQ(Editor.Document.Line(L)->Nesti, Starts[L - 1].second) << L;
  }
  // Opening a comment above changes the depths below once the view is updated.
  Editor.Document.SetLineText(4, "/* open");
  Editor.Document.SetLineText(1, "plain");
  Editor.UpdateView();
  EXPECT_EQ(Editor.Document.Line(2)->ComLi, 0);
  EXPECT_EQ(Editor.Document.Line(3)->ComLo, 0);
  EXPECT_EQ(Editor.Document.Line(3)->Nesto, 0);  // the closer finds no fold to close
  EXPECT_EQ(Editor.Document.Line(4)->Nesti, 0);  // so no depth below 0 runs on
  EXPECT_EQ(Editor.Document.Line(4)->ComLo, 1);
}

}  // namespace
}  // namespace quor::test
