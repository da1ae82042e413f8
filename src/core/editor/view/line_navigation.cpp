/*
 * Moves one editor's caret to lines that carry something. Search steps line by line from a start
 * line in one direction, testing each line with LineHas. ShowAt opens the line's folds, moves the
 * caret there keeping its column, and shifts the view. On a miss, HandOn clears the selection,
 * updates the view and asks the host for the next or previous document. ContinueWalk is the entry
 * point when the host carries a walk into this editor.
 */
#include "editor/view/line_navigation.h"

#include "common/text.h"
#include "editor/editor.h"

namespace quor {

bool TLineNavigation::LineHas(TFindNextReason Reason, int32_t L) const {
  const TLine* Line = Editor.Document.Line(L);
  if (!Line) return false;
  switch (Reason) {
    // The document decides whether an error on the line counts as active.
    case fnrError: return Editor.Document.HasActiveError(L);
    case fnrMarker: return Line->Mark != MarkNone;
    case fnrUserMsg: return !Line->UserMsg.empty();
    case fnrUser2: return Line->UserFlags != 0;
    // Find never matches here.
    case fnrFind: return false;
  }
  return false;
}

int32_t TLineNavigation::Search(TFindNextReason Reason, int32_t From, bool bDown) const {
  const int32_t Step = bDown ? 1 : -1;
  for (int32_t L = From; Editor.Document.IsValidLine(L); L += Step) {
    if (LineHas(Reason, L)) return L;
  }
  return 0;
}

void TLineNavigation::ShowAt(int32_t L, bool bExtend) {
  // The line is made visible first, so the caret move and the view shift work on a shown line.
  Editor.GuaranteeLineIsVisible(L);
  Editor.Movement.MoveTo(L, Editor.CaretColumn(), bExtend);
  Editor.ShiftViewToFixedPos();
}

void TLineNavigation::HandOn(TFindNextReason Reason, bool bDown) {
  Editor.View.ClearSelection();
  Editor.UpdateView();
  if (bDown) {
    Editor.Host.NextDocument(Editor, Reason);
  } else {
    Editor.Host.PrevDocument(Editor, Reason);
  }
}

void TLineNavigation::MoveToLineWith(TFindNextReason Reason, bool bDown, bool bCtrl, bool bExtend) {
  // The search starts one line past the caret, so the caret line itself is never found.
  const int32_t L = Search(Reason, Editor.CurrentLine() + (bDown ? 1 : -1), bDown);
  if (L != 0) {
    ShowAt(L, bExtend);
  } else if (bCtrl) {
    HandOn(Reason, bDown);
  }
}

bool TLineNavigation::ContinueWalk(TFindNextReason Reason, bool bDown) {
  const int32_t L = Search(Reason, bDown ? 1 : Editor.Document.FnLines(), bDown);
  if (L == 0) {
    HandOn(Reason, bDown);
    return false;
  }
  ShowAt(L, false);
  return true;
}

void TLineNavigation::MoveToAuthor(bool bDown, bool bExtend) {
  const TEditorDocument& Document = Editor.Document;
  const int32_t Current = Editor.CurrentLine();
  // The author comparison ignores ASCII case.
  const auto SameAuthor = [&](int32_t L, int32_t Other) {
    return CompareNoCaseAscii(Document.Line(L)->Author, Document.Line(Other)->Author) == 0;
  };
  const int32_t Step = bDown ? 1 : -1;
  // First the run of lines sharing the caret line's author is skipped.
  int32_t L = Current + Step;
  while (Document.IsValidLine(L) && SameAuthor(L, Current)) L += Step;
  if (!Document.IsValidLine(L)) return;
  if (!bDown) {
    while (Document.IsValidLine(L - 1) && SameAuthor(L - 1, L)) --L;
  }
  ShowAt(L, bExtend);
}

}  // namespace quor
