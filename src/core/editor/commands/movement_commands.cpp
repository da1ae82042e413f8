/*
 * Caret movements all end in MoveTo, which places the caret, grows the selection from its anchor
 * or clears it, updates the view only when the selection changed, and then calls CheckCursor. Line
 * steps go through GetPrevVLine and GetNextVLine, which give 0 past the first or last visible
 * line, so the caret stays on its line there. Word moves test the editor's identifier class and
 * cross line ends. Page moves shift the view's top and the caret's visible row by the same count.
 */
#include "editor/commands/movement_commands.h"

#include <algorithm>

#include "editor/document/line_text.h"
#include "editor/editor.h"

namespace quor {

// Before is a copy taken ahead of any change, so SameSelection compares against the old state.
// When extending with no selection yet, the old caret place becomes the anchor of an empty
// selection. The selection's end then takes the column that SetCaret stored, not the Column
// argument.
void TMovementCommands::MoveTo(int32_t L, int32_t Column, bool bExtend) {
  TEditorView& View = Editor.View;
  const TUndoViewRec Before = View.FView;
  if (bExtend && !View.HasSelection()) View.SetSelection(Before.Column, Before.Row, Before.Column, Before.Row);
  View.SetCaret(L, Column);
  if (bExtend) {
    View.FView.SelX2 = View.FView.Column;
    View.FView.SelY2 = L;
  } else {
    View.ClearSelection();
  }
  // A move that leaves the selection as it was skips UpdateView and relies on CheckCursor alone.
  if (!View.SameSelection(Before)) Editor.UpdateView();
  Editor.CheckCursor();
}

// At the first visible line GetPrevVLine gives 0, so the caret keeps its line, but MoveTo still
// clears or extends the selection.
void TMovementCommands::CurUp(bool bExtend) {
  const int32_t L = Editor.GetPrevVLine(Editor.CurrentLine());
  MoveTo(L != 0 ? L : Editor.CurrentLine(), Editor.CaretColumn(), bExtend);
}

void TMovementCommands::CurDown(bool bExtend) {
  const int32_t L = Editor.GetNextVLine(Editor.CurrentLine());
  MoveTo(L != 0 ? L : Editor.CurrentLine(), Editor.CaretColumn(), bExtend);
}

// The column never drops below 1, and the caret does not wrap to the line above.
void TMovementCommands::CurLeft(bool bExtend) {
  MoveTo(Editor.CurrentLine(), std::max(Editor.CaretColumn() - 1, 1), bExtend);
}

// No upper bound is applied here, so the caret can pass the line's end.
void TMovementCommands::CurRight(bool bExtend) { MoveTo(Editor.CurrentLine(), Editor.CaretColumn() + 1, bExtend); }

void TMovementCommands::ScrollBy(int32_t Lines, bool bExtend) {
  Editor.CheckCursor();
  TEditorView& View = Editor.View;
  const int32_t nVisible = Editor.Folds.FnVisible;
  // With no visible lines the clamp range below would be [1, 0], which std::clamp does not allow,
  // so nothing happens.
  if (nVisible == 0) return;
  View.FView.VTop = std::clamp(View.FView.VTop + Lines, 1, nVisible);
  View.FView.Top = Editor.GetVLine(View.FView.VTop);
  const int32_t VRow = std::clamp(View.FView.VRow + Lines, 1, nVisible);
  MoveTo(Editor.GetVLine(VRow), Editor.CaretColumn(), bExtend);
}

void TMovementCommands::PageUp(bool bExtend) { ScrollBy(-Editor.View.PageLines(), bExtend); }
void TMovementCommands::PageDown(bool bExtend) { ScrollBy(Editor.View.PageLines(), bExtend); }

// False for any column outside the line's text.
bool TMovementCommands::IsWordChar(int32_t L, int32_t Column) const {
  return Editor.CharClasses.IsIdentNAt(Editor.Document.GetLineText(L), Column);
}

// First skips the rest of the word under the caret, then the gap up to the next word's first
// column. On "ab cd" from column 1 the caret stops at 4.
void TMovementCommands::WordRight(bool bExtend) {
  int32_t L = Editor.CurrentLine();
  int32_t Column = Editor.CaretColumn();
  while (IsWordChar(L, Column)) ++Column;
  for (;;) {
    const int32_t End = EndColumn(Editor.Document.GetLineText(L));
    while (Column < End && !IsWordChar(L, Column)) ++Column;
    if (Column < End) break;
    // The line end counts as a gap between words; the last line's end is the last stop.
    const int32_t Next = Editor.GetNextVLine(L);
    if (Next == 0) {
      // On the last visible line the caret stops at the line's end, or keeps its column when it
      // was already right of it.
      Column = std::max(Column, End);
      break;
    }
    L = Next;
    Column = 1;
  }
  MoveTo(L, Column, bExtend);
}

// Skips the non-word characters left of the caret, crossing to the end of earlier visible lines,
// then goes back to the word's first column. On "ab cd" column 5 gives 4, and column 4 gives 1.
void TMovementCommands::WordLeft(bool bExtend) {
  int32_t L = Editor.CurrentLine();
  int32_t Column = std::min(Editor.CaretColumn(), EndColumn(Editor.Document.GetLineText(L)));
  for (;;) {
    while (Column > 1 && !IsWordChar(L, Column - 1)) --Column;
    if (Column > 1) break;
    const int32_t Previous = Editor.GetPrevVLine(L);
    // On the first visible line with no word before the caret, Column is 1 here, and the caret
    // stops at column 1.
    if (Previous == 0) break;
    L = Previous;
    Column = EndColumn(Editor.Document.GetLineText(L));
  }
  while (Column > 1 && IsWordChar(L, Column - 1)) --Column;
  MoveTo(L, Column, bExtend);
}

void TMovementCommands::GotoSOL(bool bExtend) { MoveTo(Editor.CurrentLine(), 1, bExtend); }

void TMovementCommands::GotoEOL(bool bExtend) {
  MoveTo(Editor.CurrentLine(), EndColumn(Editor.CurrentText()), bExtend);
}

// When First is 0, no line is visible and the caret stays where it is.
void TMovementCommands::GotoSOF(bool bExtend) {
  Editor.CheckCursor();
  const int32_t First = Editor.Folds.FirstVisible();
  if (First != 0) MoveTo(First, 1, bExtend);
}

void TMovementCommands::GotoEOF(bool bExtend) {
  Editor.CheckCursor();
  const int32_t Last = Editor.Folds.LastVisible();
  if (Last != 0) MoveTo(Last, EndColumn(Editor.Document.GetLineText(Last)), bExtend);
}

}  // namespace quor
