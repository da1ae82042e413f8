/*
 * Answers questions about the selection and moves the caret and the shown part of the document,
 * all through FView, FCurr and FPage. The scrolling methods convert between document lines and
 * numbers among the visible lines through TFoldModel, so hidden lines never count towards
 * distances. PlaceOnVisibleLines sets the VTop and VRow numbers that KeepCaretInView and
 * ShiftToFixedPos then work from.
 */
#include "editor/view/view_state.h"

#include <algorithm>
#include <utility>

namespace quor {

namespace {

// In column mode only the columns matter: equal columns give an empty block however many lines it
// spans.
bool Selects(const TUndoViewRec& View, TSelectType Mode) {
  if (Mode == stColumn) return View.SelX1 != View.SelX2;
  return View.SelX1 != View.SelX2 || View.SelY1 != View.SelY2;
}

}  // namespace

bool TEditorView::HasSelection() const { return Selects(FView, FSelectMode); }

TSelRange TEditorView::NormalisedSelection() const {
  TSelRange Range{FView.SelX1, FView.SelY1, FView.SelX2, FView.SelY2};
  // Standard selections run in reading order, so the point that comes later by line, then by
  // column, becomes the end. Block and line selections sort each axis on its own, so (5,3)-(2,7)
  // becomes (2,3)-(5,7).
  if (FSelectMode == stStandard) {
    if (Range.Y1 > Range.Y2 || (Range.Y1 == Range.Y2 && Range.X1 > Range.X2)) {
      std::swap(Range.X1, Range.X2);
      std::swap(Range.Y1, Range.Y2);
    }
  } else {
    if (Range.X1 > Range.X2) std::swap(Range.X1, Range.X2);
    if (Range.Y1 > Range.Y2) std::swap(Range.Y1, Range.Y2);
  }
  return Range;
}

TSelColumns TEditorView::SelectionColumns(const TSelRange& Range, int32_t L) const {
  if (!HasSelection() || L < Range.Y1 || L > Range.Y2) return {};
  TSelColumns Columns{1, -1};
  if (FSelectMode == stStandard) {
    Columns = {L == Range.Y1 ? Range.X1 : 1, L == Range.Y2 ? Range.X2 : -1};
  } else if (FSelectMode == stColumn) {
    Columns = {Range.X1, Range.X2};
  }
  // Columns before the first stand for the first.
  Columns.First = std::max(Columns.First, 1);
  if (Columns.End >= 0) Columns.End = std::max(Columns.End, 1);
  return Columns;
}

void TEditorView::ClearSelection() { SetSelection(0, 0, 0, 0); }

void TEditorView::SetSelection(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  FView.SelX1 = X1;
  FView.SelY1 = Y1;
  FView.SelX2 = X2;
  FView.SelY2 = Y2;
}

bool TEditorView::SameSelection(const TUndoViewRec& Other) const {
  const bool bMine = HasSelection();
  if (bMine != Selects(Other, FSelectMode)) return false;
  // Two empty selections match whatever their coordinates.
  if (!bMine) return true;
  return FView.SelX1 == Other.SelX1 && FView.SelY1 == Other.SelY1 && FView.SelX2 == Other.SelX2 &&
         FView.SelY2 == Other.SelY2;
}

void TEditorView::SetCaret(int32_t L, int32_t Column) {
  FCurr = L;
  FView.Row = L;
  // VRow is left as it was; PlaceOnVisibleLines renumbers it.
  FView.Column = std::clamp(Column, 1, MaxCaretColumn);
}

void TEditorView::PlaceOnVisibleLines(const TFoldModel& Folds) {
  if (Folds.FnVisible == 0) {
    FPage = 0;
    FCurr = 0;
    return;
  }
  FPage = Folds.FirstVisibleAtOrAfter(FView.Top);
  if (FPage == 0) FPage = Folds.LastVisible();
  FView.Top = FPage;
  FView.VTop = Folds.VLineNo(FPage);
  FCurr = Folds.FirstVisibleAtOrAfter(FView.Row);
  if (FCurr == 0) FCurr = Folds.LastVisible();
  FView.Row = FCurr;
  FView.VRow = Folds.VLineNo(FCurr);
}

void TEditorView::KeepCaretInView(const TFoldModel& Folds) {
  FView.Left = std::max(FView.Left, 1);
  const int32_t nRows = Geometry.nRows;
  const int32_t nColumns = Geometry.nColumns;
  if (nRows <= 0 || nColumns <= 0 || Folds.FnVisible == 0) return;
  const int32_t Thresh = std::max(Geometry.FScrollThresh, 0);

  // Capping the margin at half the rows keeps a band where the caret may rest. With 20 rows,
  // threshold 2 and VTop 10, a caret on visible row 30 passes the limit 27, so VTop becomes 13.
  const int32_t RowMargin = std::min(Thresh, (nRows - 1) / 2);
  int32_t VTop = FView.VTop;
  if (FView.VRow < VTop + RowMargin) {
    VTop = FView.VRow - RowMargin;
  } else if (FView.VRow > VTop + nRows - 1 - RowMargin) {
    VTop = FView.VRow - (nRows - 1 - RowMargin);
  }
  VTop = std::clamp(VTop, 1, Folds.FnVisible);
  FView.VTop = VTop;
  FView.Top = FPage = Folds.GetVLine(VTop);

  const int32_t ColumnMargin = std::min(Thresh, (nColumns - 1) / 2);
  if (FView.Column < FView.Left + ColumnMargin) {
    FView.Left = std::max(FView.Column - ColumnMargin, 1);
  } else if (FView.Column > FView.Left + nColumns - 1 - ColumnMargin) {
    FView.Left = FView.Column - (nColumns - 1 - ColumnMargin);
  }
}

void TEditorView::ShiftToFixedPos(const TFoldModel& Folds) {
  if (Folds.FnVisible == 0) return;
  FView.VTop = std::clamp(FView.VRow - Geometry.ScrollPos(), 1, Folds.FnVisible);
  FView.Top = FPage = Folds.GetVLine(FView.VTop);
}

int32_t TEditorView::PageLines() const {
  const int32_t nRows = Geometry.nRows;
  const int32_t Thresh = Geometry.FScrollThresh;
  int32_t nLines = nRows;
  // With 25 rows and threshold 2 a page is 23 lines; with 3 rows it falls to half the rows, which
  // is 1; a negative threshold pages over all rows.
  if (Thresh >= 0) nLines = nRows / 2 >= Thresh ? nRows - Thresh : nRows / 2;
  return std::max(nLines, 1);
}

}  // namespace quor
