/*
 * Searches the editor's lines for FindStg, honouring the case, whole-word, line-start and
 * visible-only options. FindFirst and FindNext set the start line and column (FindLine, FindPosn),
 * then call Find. Find scans the candidate columns of each line and moves between lines through
 * StepLine. The first match goes to Select, which records it, replaces it under DoReplace, then
 * selects it and puts the caret on it. While Find runs, bRunning is held true by TRunningFlag, so
 * nested calls return false. Running off the document raises the host's next-document or
 * previous-document event.
 */
#include "editor/commands/find_engine.h"

#include <algorithm>
#include <limits>

#include "common/text.h"
#include "editor/document/line_text.h"
#include "editor/editor.h"

namespace quor {
namespace {

// Sets a flag for as long as it lives.
class TRunningFlag {
 public:
  // The destructor clears the flag on every return path out of Find. Copying is deleted so that
  // only one object ever resets the flag.
  explicit TRunningFlag(bool& bFlag) : bFlag(bFlag) { bFlag = true; }
  ~TRunningFlag() { bFlag = false; }
  TRunningFlag(const TRunningFlag&) = delete;
  TRunningFlag& operator=(const TRunningFlag&) = delete;

 private:
  bool& bFlag;
};

}  // namespace

bool TFindEngine::FindFirst() {
  if (bRunning) return false;
  Options.fa = TFindAction::DoSearch;
  const bool bForward = Options.fd == TFindDirection::FindForward;
  const TEditorView& View = Editor.View;
  // 0 means no end line. Only the Selection scope sets one, and Find treats 0 as unbounded.
  FindEndLine = 0;
  switch (Options.fs) {
    case TFindScope::FromCursor:
      FindLine = Editor.CurrentLine();
      FindPosn = Editor.CaretColumn();
      break;
    case TFindScope::FromStart:
      if (Options.Visible) Editor.CheckCursor();
      if (bForward) {
        FindLine = Options.Visible ? Editor.Folds.FirstVisible() : 1;
        FindPosn = 1;
      } else {
        FindLine = Options.Visible ? Editor.Folds.LastVisible() : Editor.Document.FnLines();
        // The maximum column stands for "from the end of the line": Find clamps it down to the
        // last column where a match can start.
        FindPosn = std::numeric_limits<int32_t>::max();
      }
      break;
    case TFindScope::Selection: {
      if (!View.HasSelection()) return false;
      const TSelRange Range = View.NormalisedSelection();
      const bool bWholeLines = View.FSelectMode == stLine;
      if (bForward) {
        FindLine = Range.Y1;
        FindPosn = bWholeLines ? 1 : Range.X1;
        FindEndLine = Range.Y2;
      } else {
        FindLine = Range.Y2;
        // Select sets X2 one past the last selected column, so X2 - 1 is the last column inside
        // the selection. For example, X2 = 10 starts the reverse scan at column 9.
        FindPosn = bWholeLines ? std::numeric_limits<int32_t>::max() : Range.X2 - 1;
        FindEndLine = Range.Y1;
      }
      break;
    }
  }
  return Find();
}

bool TFindEngine::FindNext(bool bForward) {
  if (bRunning) return false;
  Options.fd = bForward ? TFindDirection::FindForward : TFindDirection::FindReverse;
  FindLine = Editor.CurrentLine();
  // Starting one column away keeps the match at the caret from being found again. For example,
  // with the caret at column 5, a forward search starts at column 6 and a reverse search at column
  // 4.
  FindPosn = Editor.CaretColumn() + (bForward ? 1 : -1);
  return Find();
}

bool TFindEngine::MatchesAt(const std::string& Text, int32_t Column) const {
  const auto Length = static_cast<int32_t>(FindStg.size());
  if (Column < 1 || Column + Length > EndColumn(Text)) return false;
  if (Options.fl == TFindLine::AtStart && Column != 1) return false;
  const std::string_view Candidate(Text.data() + (Column - 1), FindStg.size());
  const bool bSame =
      Options.fc == TFindCase::MatchCase ? Candidate == FindStg : CompareNoCaseAscii(Candidate, FindStg) == 0;
  if (!bSame) return false;
  if (Options.Whole) {
    // A whole word has no identifier character on either side.
    const TEditorCharClasses& Classes = Editor.CharClasses;
    // Checks the positions on either side of the match, so that "ab" is not found as a whole word
    // inside "xab".
    if (Classes.IsIdentNAt(Text, Column - 1) || Classes.IsIdentNAt(Text, Column + Length)) return false;
  }
  return true;
}

int32_t TFindEngine::StepLine(int32_t L, bool bForward) const {
  if (Options.Visible) return bForward ? Editor.Folds.GetNextVLine(L) : Editor.Folds.GetPrevVLine(L);
  const int32_t Next = L + (bForward ? 1 : -1);
  // Without Visible, the search simply moves one line. A result of 0 ends Find's loop.
  return Editor.Document.IsValidLine(Next) ? Next : 0;
}

bool TFindEngine::Find() {
  if (bRunning || FindStg.empty()) return false;
  const TRunningFlag Running(bRunning);
  if (Options.Visible) Editor.CheckCursor();
  const bool bForward = Options.fd == TFindDirection::FindForward;
  const auto Length = static_cast<int32_t>(FindStg.size());
  int32_t L = FindLine;
  int32_t Posn = FindPosn;
  const bool bInSelection = Options.fs == TFindScope::Selection && FindEndLine != 0;
  while (Editor.Document.IsValidLine(L)) {
    // Stepping over hidden lines may pass a hidden last line of the selection.
    if (bInSelection && (bForward ? L > FindEndLine : L < FindEndLine)) return false;
    if (!Options.Visible || Editor.Folds.IsVisible(L)) {
      const std::string& Text = Editor.Document.GetLineText(L);
      const int32_t LastStart = EndColumn(Text) - Length;
      if (bForward) {
        for (int32_t Column = std::max(Posn, 1); Column <= LastStart; ++Column) {
          if (MatchesAt(Text, Column)) {
            Select(L, Column, Length);
            return true;
          }
        }
      } else {
        // If a line is shorter than FindStg, LastStart is below 1 and neither loop runs. For
        // example, with EndColumn 6 and a 3-character FindStg, LastStart is 3.
        for (int32_t Column = std::min(Posn, LastStart); Column >= 1; --Column) {
          if (MatchesAt(Text, Column)) {
            Select(L, Column, Length);
            return true;
          }
        }
      }
    }
    // Stops after the selection's last line instead of stepping on, so a search within a selection
    // never hands on to another document.
    if (bInSelection && L == FindEndLine) return false;
    L = StepLine(L, bForward);
    Posn = bForward ? 1 : std::numeric_limits<int32_t>::max();
  }
  // Only a search that leaves the whole document gets here. A search inside a selection has
  // already returned.
  if (bForward) {
    Editor.Host.NextDocument(Editor, fnrFind);
  } else {
    Editor.Host.PrevDocument(Editor, fnrFind);
  }
  return false;
}

void TFindEngine::Select(int32_t L, int32_t Column, int32_t Length) {
  MatchLine = L;
  MatchColumn = Column;
  MatchLength = Length;
  FindLine = L;
  FindPosn = Column;
  // The replacement happens before selecting, and Replace_2 updates MatchLength, so the selection
  // covers the new text. For example, replacing "ab" with "xyz" at column 4 selects columns 4 up
  // to 7.
  if (Options.fa == TFindAction::DoReplace) Replace_2(ReplaceStg);
  Editor.GuaranteeLineIsVisible(L);
  Editor.View.SetSelection(Column, L, Column + MatchLength, L);
  Editor.View.SetCaret(L, Column);
  Editor.UpdateView();
  Editor.ShiftViewToFixedPos();
  Editor.Repaint();
}

void TFindEngine::Replace_2(const std::string& S) {
  TEditorDocument& Document = Editor.Document;
  if (Editor.IsReadOnly() || !Document.IsValidLine(MatchLine)) return;
  std::string Text = Document.GetLineText(MatchLine);
  // A match that no longer fits the line's current text is left alone.
  if (MatchColumn < 1 || MatchColumn - 1 + MatchLength > static_cast<int32_t>(Text.size())) return;
  Text.replace(static_cast<size_t>(MatchColumn - 1), static_cast<size_t>(MatchLength), S);
  Editor.BeginCommand();
  Document.SetLineText(MatchLine, Text);
  Editor.EndCommand();
  MatchLength = static_cast<int32_t>(S.size());
  // Going forward, the search resumes after the inserted text. In the example above it resumes at
  // column 4 + 3 = 7, overriding the FindPosn that Select has just set.
  if (Options.fd == TFindDirection::FindForward) {
    FindLine = MatchLine;
    FindPosn = MatchColumn + MatchLength;
  }
}

}  // namespace quor
