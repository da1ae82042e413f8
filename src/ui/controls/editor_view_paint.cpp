// Painting the rows: each visible line's margin, its text from the colouring stream with the
// selection, its marks, and the caret.
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "controls/editor_view.h"
#include "controls/qt_text.h"

namespace quor::ui {

void TEditorView::paintEvent(QPaintEvent* Event) {
  if (!bPaintedOnce) FirstPaint();
  if (Core.Document.IsViewStale()) Core.UpdateView();
  EnsureMetrics();
  QPainter Painter(this);
  const QRect Area = TextArea();
  Painter.setClipRect(Area);
  const QRect Dirty = Event->rect();
  const int nRows = RowCount();
  for (int Row = 0; Row < nRows; ++Row) {
    if (RowRect(Row).intersects(Dirty)) PaintRow(Painter, Row, RowLine(Row));
  }
  PaintCaret(Painter);
  PaintOverlay(Painter);
  Painter.setClipping(false);
  // The corner between the two scroll bars.
  Painter.fillRect(QRect(Area.right() + 1, Area.bottom() + 1, width() - Area.width(), height() - Area.height()),
                   palette().window());
}

void TEditorView::PaintRow(QPainter& Painter, int Row, int32_t L) {
  const QRect Rect = RowRect(Row);
  const QRect TextRect(Margin.Width, Rect.top(), Rect.width() - Margin.Width, Rect.height());
  TLine* Line = Core.Document.Line(L);
  if (!Line) {
    PaintMargin(Painter, Rect, 0, nullptr);
    Painter.fillRect(TextRect, ToQColor(Look.BackgroundColor));
    return;
  }
  // Only the lines on the screen carry their colouring stream up to date.
  Core.Document.Compress(L, smFull);
  const uint32_t Background = LineBackground(L);
  PaintMargin(Painter, Rect, L, Line);
  PaintText(Painter, TextRect, *Line, Background);
  PaintLineMarks(Painter, TextRect, L, *Line, Background);
}

uint32_t TEditorView::LineBackground(int32_t L) const {
  if (L == Core.View.FRunLine) return Look.RunColor;
  if (L == Core.View.FCurr) return EditLineColour(Look);
  if (L == Core.View.FMarkedLine) return Look.MarkedColor;
  return Look.BackgroundColor;
}

void TEditorView::PaintText(QPainter& Painter, const QRect& Rect, const TLine& Line, uint32_t Background) {
  Painter.fillRect(Rect, ToQColor(Background));
  const TEditorFonts& Fonts = ActiveFonts();
  const TFixedFont& Font = ActiveFont();
  const int Cell = Fonts.CellWidth();
  const int32_t Left = Core.View.FView.Left;
  const int32_t PastRight = Left + Rect.width() / Cell + 1;  // the first column wholly past the edge
  const int32_t Length = static_cast<int32_t>(Line.Text.size());
  const int Baseline = Rect.top() + (Fonts.CellHeight() - Fonts.TextHeight()) / 2 + Fonts.Ascent();
  auto X = [&](int32_t Column) { return Rect.left() + (Column - Left) * Cell; };

  // The selected columns [SelFirst, SelEnd); a selection to the line's end takes the line
  // break's cell too, so that an empty selected line shows.
  int32_t SelFirst = 0;
  int32_t SelEnd = 0;
  if (Line.bSel != 0) {
    SelFirst = std::max(Line.bSel, Left);
    SelEnd = std::min(Line.eSel < 0 ? Length + 2 : Line.eSel, PastRight);
    if (SelFirst < SelEnd) {
      Painter.fillRect(QRect(X(SelFirst), Rect.top(), (SelEnd - SelFirst) * Cell, Fonts.CellHeight()),
                       ToQColor(Font.FSelBkGnd));
    } else {
      SelFirst = SelEnd = 0;
    }
  }

  DecodeColourRuns(Line.Data, Runs);
  // Characters the stream does not cover (a document without a colouring scanner) show in the
  // identifier colour.
  const int32_t Covered = Runs.empty() ? 1 : Runs.back().Column + Runs.back().Length;
  if (Covered <= Length) Runs.push_back({Covered, Length - Covered + 1, OvIdent, false});
  for (const TColourRun& Run : Runs) {
    if (Run.bBlank) continue;
    const int32_t First = std::max(Run.Column, Left);
    const int32_t Last = std::min({Run.Column + Run.Length, PastRight, Length + 1});
    if (First >= Last) continue;
    // Before, inside and after the selection.
    const int32_t Cuts[4] = {First, std::clamp(SelFirst, First, Last), std::clamp(SelEnd, First, Last), Last};
    const TColorOverride& Style = Font.Overrides[Run.Style];
    Painter.setFont(Fonts.Styled(Style));
    for (int Piece = 0; Piece < 3; ++Piece) {
      if (Cuts[Piece] >= Cuts[Piece + 1]) continue;
      Painter.setPen(ToQColor(Piece == 1 ? Font.FSelColor : Font.ColorOf(Run.Style)));
      const std::string_view Text = std::string_view(Line.Text).substr(Cuts[Piece] - 1, Cuts[Piece + 1] - Cuts[Piece]);
      Painter.drawText(X(Cuts[Piece]), Baseline, ToQString(Text));
    }
  }
}

void TEditorView::PaintCaret(QPainter& Painter) {
  if (!hasFocus() || !bCaretShown || Core.View.FCurr == 0) return;
  if (Core.View.FView.Column < Core.View.FView.Left) return;
  const QRect Caret = CaretRect();
  if (!Caret.intersects(TextArea())) return;
  // Inverted, as a system caret is, so that it shows on any background.
  Painter.save();
  Painter.setCompositionMode(QPainter::CompositionMode_Difference);
  Painter.fillRect(Caret, Qt::white);
  Painter.restore();
}

}  // namespace quor::ui
