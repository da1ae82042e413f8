#include "editor/editor.h"

#include <algorithm>

namespace quor {

TPNXEditor::TPNXEditor(const TEditorServices& Services)
    : Host(Services.Host),
      Clipboard(Services.Clipboard),
      Clock(Services.Clock),
      Modes(Services.Modes),
      Document(History),
      Folds(Document),
      Markers(Document),
      Movement(*this),
      Editing(*this),
      ClipboardCommands(*this),
      Selection(*this),
      Navigation(*this),
      Pointer(*this),
      Finder(*this),
      Wheel(*this) {
  // The document's repaint requests are routed through the editor's own Repaint.
  Document.OnRepaint = [this] { Repaint(); };
  UpdateTimeDate();
  Document.CreateNewLineAfter(0);
  View.SetCaret(1, 1);
  UpdateView();
}

void TPNXEditor::MarkSelectedColumns() {
  const TSelRange Range = View.NormalisedSelection();
  for (int32_t L = 1; L <= Document.FnLines(); ++L) {
    TLine& Line = *Document.Line(L);
    const TSelColumns Columns = View.SelectionColumns(Range, L);
    // Lines with nothing selected get 0 and 0, which TLine reads as no selection.
    Line.bSel = Columns.Any() ? Columns.First : 0;
    Line.eSel = Columns.Any() ? Columns.End : 0;
  }
}

void TPNXEditor::RebuildLines() {
  Document.PropagateLevels();
  MarkSelectedColumns();
  Folds.Rebuild();
  // The stale flag is cleared last, once levels, selection columns and folds are current.
  Document.ClearViewStale();
}

void TPNXEditor::UpdateView() {
  RebuildLines();
  View.PlaceOnVisibleLines(Folds);
  View.KeepCaretInView(Folds);
}

void TPNXEditor::CheckCursor() {
  if (Document.IsViewStale()) RebuildLines();
  const int32_t Row = View.FView.Row;
  // A caret line hidden inside a fold is revealed, and the folds are rebuilt before the view is
  // placed, so the caret never rests on a hidden line.
  if (Document.IsValidLine(Row) && !Folds.IsVisible(Row)) {
    Folds.Reveal(Row);
    Folds.Rebuild();
  }
  View.PlaceOnVisibleLines(Folds);
  View.KeepCaretInView(Folds);
}

void TPNXEditor::ShiftViewToFixedPos() {
  CheckCursor();
  View.ShiftToFixedPos(Folds);
}

void TPNXEditor::SetCurrLine(int32_t L) {
  if (!Document.IsValidLine(L)) return;
  View.SetCaret(L, View.FView.Column);
  CheckCursor();
  Repaint();
}

void TPNXEditor::SetFirstSLine(int32_t L) {
  if (!Document.IsValidLine(L)) return;
  if (Document.IsViewStale()) RebuildLines();
  // Top is set directly, then moved onto a visible line if L is hidden.
  View.FView.Top = L;
  View.PlaceOnVisibleLines(Folds);
  Repaint();
}

void TPNXEditor::GuaranteeLineIsVisible(int32_t L) {
  // The host is told first, even when L is not a valid line.
  Host.LineFound(*this, L);
  if (Document.IsViewStale()) RebuildLines();
  if (Document.IsValidLine(L) && !Folds.IsVisible(L)) Folds.Reveal(L);
  UpdateView();
  Repaint();
}

void TPNXEditor::ShowLine(int32_t L) {
  if (!Document.IsValidLine(L)) return;
  GuaranteeLineIsVisible(L);
  View.SetCaret(L, View.FView.Column);
  ShiftViewToFixedPos();
  Repaint();
}

void TPNXEditor::SetNestLevel(int32_t N) {
  // Line 1 starts at depth 0, so with a level of 0 or more some line always shows.
  Folds.SetNestLevel(std::max(N, 0));
  UpdateView();
  Repaint();
}

void TPNXEditor::Expand() {
  if (Document.IsViewStale()) RebuildLines();
  Folds.Expand(CurrentLine());
  UpdateView();
  Repaint();
}

void TPNXEditor::Collapse() {
  if (Document.IsViewStale()) RebuildLines();
  const int32_t First = Folds.Collapse(CurrentLine());
  // The rebuild after collapsing makes IsVisible reflect the new fold before the caret is checked.
  RebuildLines();
  // The caret stays where the folded block still shows: on its first line.
  if (First != 0 && !Folds.IsVisible(CurrentLine())) View.SetCaret(First, CaretColumn());
  UpdateView();
  Repaint();
}

void TPNXEditor::ExpandAll() {
  Folds.ExpandAll();
  UpdateView();
  Repaint();
}

void TPNXEditor::SetRunLine(int32_t L) {
  View.FRunLine = L;
  Repaint();
}

void TPNXEditor::SetMarkedLine(int32_t L) {
  View.FMarkedLine = L;
  Repaint();
}

int32_t TPNXEditor::GetNextVLine(int32_t L) {
  if (Document.IsViewStale()) RebuildLines();
  return Folds.GetNextVLine(L);
}

int32_t TPNXEditor::GetPrevVLine(int32_t L) {
  if (Document.IsViewStale()) RebuildLines();
  return Folds.GetPrevVLine(L);
}

int32_t TPNXEditor::GetVLine(int32_t N) {
  if (Document.IsViewStale()) RebuildLines();
  return Folds.GetVLine(N);
}

int32_t TPNXEditor::AddLine_2(std::string_view S, bool QuickF) {
  const int32_t L = Document.AppendLine(S);
  // With QuickF the view is left as it was, with no repaint, until the next UpdateView; this suits
  // many appends in a row.
  if (!QuickF) {
    UpdateView();
    Repaint();
  }
  return L;
}

void TPNXEditor::EnsureLine() {
  // A line is created only when the document has none.
  if (Document.FnLines() > 0) return;
  Document.CreateNewLineAfter(0);
  View.SetCaret(1, 1);
  UpdateView();
}

void TPNXEditor::SetMarker(int32_t M) {
  // Marker commands need a current line to act on.
  EnsureLine();
  Markers.SetMarker(CurrentLine(), M);
}

void TPNXEditor::SetGeneralMarker() {
  EnsureLine();
  Markers.ToggleGeneralMarker(CurrentLine());
}

void TPNXEditor::GotoMarker(int32_t M) {
  const int32_t L = Markers.FindMarker(M);
  // FindMarker returns 0 when neither a marker nor a token exists; the caret then stays put.
  if (L == 0) return;
  // The caret goes to column 1 of the marked line.
  View.SetCaret(L, 1);
  ShiftViewToFixedPos();
  Repaint();
}

}  // namespace quor
