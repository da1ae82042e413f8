// The marks drawn over the text: a line's error text and dotted underline, the underline of a
// line that hides lines after it, and the overlay box.
#include <QPainter>
#include <algorithm>

#include "controls/editor_view.h"
#include "controls/qt_text.h"
#include "editor/view/margin_texts.h"

namespace quor::ui {
namespace {

// It is added on every side, so the box is six pixels wider and taller than its text.
constexpr int OverlayInset = 3;  // pixels between the overlay box's frame and its text

}  // namespace

// Drawn after the row's text, over it. Row is the text area, and Background is the line's own
// colour.
void TEditorView::PaintLineMarks(QPainter& Painter, const QRect& Row, int32_t L, const TLine& Line,
                                 uint32_t Background) {
  const TEditorFonts& Fonts = ActiveFonts();
  const TFixedFont& Font = ActiveFont();
  const TEditOptions Options = Core.Document.FEditOptions;
  // The cell's last pixel row, where both underlines go.
  const int Bottom = Row.top() + Fonts.CellHeight() - 1;
  // An empty text, when the error field is hidden or the line has no error, turns off both error
  // marks.
  const std::string ErrorText = Look.FVisibleFields.Has(vfError) ? ErrorLineText(Line) : std::string();
  if (!ErrorText.empty() && Options.Has(eoErrorOverwrite)) {
    const QColor Colour = ToQColor(Font.ColorOf(OvError));
    const QFont& ErrorFont = Fonts.Styled(Font.Overrides[OvError].OBold, false);
    const int Width = QFontMetrics(ErrorFont).horizontalAdvance(ToQString(ErrorText));
    // Right-aligned three pixels from the edge: right edge 799 with a 200-pixel text gives X =
    // 597. A wider text starts at the margin instead.
    const int X = std::max(Row.right() + 1 - 3 - Width, Margin.Width);
    const int Baseline = Row.top() + (Fonts.CellHeight() - Fonts.TextHeight()) / 2 + Fonts.Ascent();
    // Blanks from X to the edge so the error text covers the code beneath it.
    Painter.fillRect(QRect(X, Row.top(), Row.right() + 1 - X, Fonts.CellHeight()), ToQColor(Background));
    Painter.setFont(ErrorFont);
    Painter.setPen(Colour);
    Painter.drawText(X, Baseline, ToQString(ErrorText));
  }
  if (!ErrorText.empty() && Options.Has(eoErrorLine)) {
    Painter.setPen(QPen(ToQColor(Font.ColorOf(OvError)), 1, Qt::DotLine));
    Painter.drawLine(Row.left(), Bottom, Row.right(), Bottom);
  }
  const TLine* Next = Core.Document.Line(L + 1);
  // A hidden next line means this line folds the lines after it. On the last line Next is null, so
  // no underline is drawn. Drawn after the error line, it covers it on the same pixels.
  if (Options.Has(eoShowCollapsed) && Next && (Next->Flags & lfVisible) == 0) {
    Painter.setPen(QPen(ToQColor(Look.CollapsedColor), 1, Qt::SolidLine));
    Painter.drawLine(Row.left(), Bottom, Row.right(), Bottom);
  }
}

void TEditorView::PaintOverlay(QPainter& Painter) {
  if (Look.OverlayText.empty()) return;
  const TEditorFonts& Fonts = ActiveFonts();
  const TFixedFont& Font = ActiveFont();
  std::vector<std::string_view> Parts;
  std::string_view Rest = Look.OverlayText;
  // Splits at each CR and drops one LF right after it, so "a\r\nb\rc" gives three parts. A
  // trailing CR adds an empty part, which still takes a row.
  for (;;) {
    const size_t Break = Rest.find('\r');
    Parts.push_back(Rest.substr(0, Break));
    if (Break == std::string_view::npos) break;
    Rest.remove_prefix(Break + 1);
    if (!Rest.empty() && Rest.front() == '\n') Rest.remove_prefix(1);
  }
  const QFont& OverlayFont = Fonts.Styled(Font.Overrides[OvOverlay]);
  const QFontMetrics Metrics(OverlayFont);
  int Width = 0;
  for (const std::string_view Part : Parts) Width = std::max(Width, Metrics.horizontalAdvance(ToQString(Part)));
  const int Height = static_cast<int>(Parts.size()) * Fonts.TextHeight();
  const QRect Box(Look.OverlayX, Look.OverlayY, Width + 2 * OverlayInset, Height + 2 * OverlayInset);
  const QColor Colour = ToQColor(Font.ColorOf(OvOverlay));
  Painter.fillRect(Box, ToQColor(Look.OverlayBoxColor));
  Painter.setPen(Colour);
  Painter.setBrush(Qt::NoBrush);
  // Shrunk by one so the 1-pixel frame's right and bottom edges stay inside Box.
  Painter.drawRect(Box.adjusted(0, 0, -1, -1));
  Painter.setFont(OverlayFont);
  // The first part's baseline lies below the inset by the ascent, and each later part is one text
  // height lower.
  int Baseline = Box.top() + OverlayInset + Fonts.Ascent();
  for (const std::string_view Part : Parts) {
    Painter.drawText(Box.left() + OverlayInset, Baseline, ToQString(Part));
    Baseline += Fonts.TextHeight();
  }
}

}  // namespace quor::ui
