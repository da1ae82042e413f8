/*
 * Sets up the editor control and keeps its geometry. The constructor wires the core's repaint
 * requests, its clock, the caret blink and auto-scroll to timers. A look change bumps a revision,
 * drops the fonts and relays the margin and grid before repainting. UpdateMetrics builds the fonts
 * on demand, lays out the margin for the active font and sizes the core's view in rows and
 * columns. The place helpers map pixels to lines and columns and back through the folds and the
 * view's top row and left column.
 */
#include "controls/editor_view.h"

#include <QApplication>
#include <QFocusEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "controls/qt_text.h"
#include "controls/scroll_bar_style.h"

namespace quor::ui {
namespace {

// The editor's clock and undo-merge window tick every 100 ms.
constexpr int ClockInterval = 100;

}  // namespace

// QtHost takes EditorSignals and Core takes QtHost, which works because the header declares
// EditorSignals, QtHost and Core in that order; reordering those members would hand them unbuilt
// objects.
TEditorView::TEditorView(const TEditorViewServices& Services, QWidget* Parent)
    : QWidget(Parent),
      QtHost(EditorSignals),
      Core(TEditorServices{QtHost, Services.Clipboard, Services.Clock, Services.Modes}) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setCursor(Qt::IBeamCursor);
  setMouseTracking(false);
  TakePlatformColours(Look);
  CreateScrollBars();
  // Creates the fonts that ActiveFonts dereferences, so sizeHint and the place helpers work before
  // the first paint.
  UpdateMetrics();

  connect(&EditorSignals, &TEditorSignals::RepaintRequested, this, [this] { QueueRefresh(); });
  ClockTimer.setInterval(ClockInterval);
  connect(&ClockTimer, &QTimer::timeout, this, [this] { Core.Tick(); });
  const int FlashTime = QApplication::cursorFlashTime();
  // Each toggle takes half the platform's flash time (1000 ms gives 500). A flash time of 0 or
  // less gives interval 0, and RestartBlink then never starts the timer, so the caret stays shown.
  BlinkTimer.setInterval(FlashTime > 0 ? FlashTime / 2 : 0);
  connect(&BlinkTimer, &QTimer::timeout, this, [this] {
    bCaretShown = !bCaretShown;
    update(CaretRect());
  });
  AutoScrollTimer.setInterval(50);
  connect(&AutoScrollTimer, &QTimer::timeout, this, [this] { AutoScroll(); });
}

TEditorView::~TEditorView() = default;

void TEditorView::TakePlatformColours(TEditorAppearance& Appearance) const {
  const QPalette& Colours = palette();
  Appearance.MarginColor = FromQColor(Colours.color(QPalette::Button));
  Appearance.CollapsedColor = FromQColor(Colours.color(QPalette::Dark));
  // Both fonts get the selection colours, so zooming keeps them.
  for (TFixedFont* Font : {&Appearance.FTextFont, &Appearance.FZoomFont}) {
    Font->FSelColor = FromQColor(Colours.color(QPalette::HighlightedText));
    Font->FSelBkGnd = FromQColor(Colours.color(QPalette::Highlight));
  }
}

// --- Look

void TEditorView::SetAppearance(const TEditorAppearance& Appearance) {
  Look = Appearance;
  LookChanged();
}

void TEditorView::SetVisibleFields(TVisibleFields Fields) {
  Look.FVisibleFields = Fields;
  LookChanged();
}

std::string TEditorView::GetSettingsString() const { return quor::GetSettingsString(Look.FVisibleFields); }

void TEditorView::SetSettingsString(std::string_view Text) { SetVisibleFields(FieldsFromSettingsString(Text)); }

void TEditorView::SetOverlayStr(std::string_view Text) {
  if (Look.OverlayText == Text) return;
  Look.OverlayText = Text;
  LookChanged();
}

void TEditorView::SetOverlayBox(QPoint TopLeft) {
  Look.OverlayX = TopLeft.x();
  Look.OverlayY = TopLeft.y();
  LookChanged();
}

void TEditorView::SetbZoomed(bool bZoomed) {
  Core.Modes.bZoomed = bZoomed;
  Refresh();
}

void TEditorView::SetUserFieldPainter(bool bSecondField, TUserFieldPainter Painter) {
  UserPainters[bSecondField ? 1 : 0] = std::move(Painter);
  LookChanged();
}

void TEditorView::SetUserFieldMouse(bool bSecondField, TUserFieldMouse Handler) {
  UserMice[bSecondField ? 1 : 0] = std::move(Handler);
}

void TEditorView::SetDebugText(TDebugText Text) {
  DebugText = std::move(Text);
  LookChanged();
}

void TEditorView::LookChanged() {
  // The revision is part of the view print, so any look change repaints everything; resetting the
  // fonts makes UpdateMetrics rebuild both from the new look.
  ++nLookRevision;
  TextFonts.reset();
  UpdateMetrics();
  Refresh();
}

// --- Metrics and places

void TEditorView::UpdateMetrics() {
  if (!TextFonts) {
    TextFonts = std::make_unique<TEditorFonts>(Look.FTextFont);
    ZoomFonts = std::make_unique<TEditorFonts>(Look.FZoomFont);
  }
  // Remembers the zoom state so EnsureMetrics can tell when a zoom switch needs new metrics.
  bMetricsZoomed = Core.Modes.bZoomed;
  const TEditorFonts& Fonts = ActiveFonts();
  TMarginMetrics Metrics;
  Metrics.TextWidth = [&Fonts](std::string_view Text) { return Fonts.TextWidth(Text); };
  Metrics.UserWidthChars = Look.FUserWidthChars;
  Metrics.User2Width = Look.FUser2Width;
  TVisibleFields Fields = Look.FVisibleFields;
  // Without a debug text provider the debug field takes no room in the margin.
  if (!DebugText) Fields.Exclude(vfDebug);
  Margin = LayoutMargin(Fields, Metrics);
  const QRect Area = TextArea();
  TViewGeometry& Geometry = Core.View.Geometry;
  // Whole rows only, at least one: a 250-pixel text area with 18-pixel lines gives 13 rows;
  // columns likewise floor the width left after the margin.
  Geometry.nRows = std::max(Area.height() / LineHeight(), 1);
  Geometry.nColumns = std::max((Area.width() - Margin.Width) / Fonts.CellWidth(), 1);
}

void TEditorView::EnsureMetrics() {
  if (!TextFonts || bMetricsZoomed != Core.Modes.bZoomed) UpdateMetrics();
}

int TEditorView::LineHeight() const {
  const int Height = ActiveFonts().CellHeight();
  return Look.FbShowDualLine ? 2 * Height : Height;
}

QRect TEditorView::TextArea() const {
  return QRect(0, 0, std::max(width() - TScrollBarStyle::Extent, 0), std::max(height() - TScrollBarStyle::Extent, 0));
}

int TEditorView::RowCount() const {
  const int Height = LineHeight();
  // Unlike the core's row count this rounds up, counting a partly shown last row: 250 and 18 give
  // 14.
  return (TextArea().height() + Height - 1) / Height;
}

int32_t TEditorView::RowLine(int Row) const {
  return Core.Folds.GetVLine(Core.View.FView.VTop + Row);
}

QRect TEditorView::RowRect(int Row) const {
  const int Height = LineHeight();
  return QRect(0, Row * Height, TextArea().width(), Height);
}

TEditorHit TEditorView::HitTest(QPoint Position) const {
  TEditorHit Hit;
  Hit.Field = FieldAt(Margin, Position.x());
  const int Height = LineHeight();
  // Floors rather than truncates for pixels above the control: y = -1 with 18-pixel lines gives
  // (-1 - 18 + 1) / 18 = -1, the row above.
  const int Row = Position.y() >= 0 ? Position.y() / Height : (Position.y() - Height + 1) / Height;
  const int32_t nVisible = Core.Folds.FnVisible;
  if (nVisible > 0) {
    // Clamping to 1..nVisible yields the nearest line past either end; with no visible lines Line
    // stays 0.
    Hit.Line = Core.Folds.GetVLine(std::clamp(Core.View.FView.VTop + Row, 1, nVisible));
  }
  const int Cell = ActiveFonts().CellWidth();
  // Adding half a cell rounds to the nearest column edge: with 8-pixel cells, 3 pixels into the
  // text give 0 cells, 5 pixels give 1.
  const int Offset = Position.x() - Margin.Width + Cell / 2;
  const int Cells = Offset >= 0 ? Offset / Cell : (Offset - Cell + 1) / Cell;
  Hit.Column = std::max(Core.View.FView.Left + Cells, 1);
  return Hit;
}

QPoint TEditorView::CharToScreen(int32_t L, int32_t Column) const {
  const int32_t VLine = Core.Folds.VLineNo(L);
  return QPoint(Margin.Width + (Column - Core.View.FView.Left) * ActiveFonts().CellWidth(),
                (VLine - Core.View.FView.VTop) * LineHeight());
}

QRect TEditorView::CaretRect() const {
  const TEditorFonts& Fonts = ActiveFonts();
  const TUndoViewRec& View = Core.View.FView;
  const int X = Margin.Width + (View.Column - View.Left) * Fonts.CellWidth();
  const int Y = (View.VRow - View.VTop) * LineHeight();
  // A sixth of the text height wide, at least 1 pixel, and one cell high, so with dual lines it
  // covers only the upper half of the line.
  return QRect(X, Y, std::max(Fonts.TextHeight() / 6, 1), Fonts.CellHeight());
}

QSize TEditorView::sizeHint() const {
  const TEditorFonts& Fonts = ActiveFonts();
  return QSize(Margin.Width + 80 * Fonts.CellWidth() + TScrollBarStyle::Extent,
               25 * LineHeight() + TScrollBarStyle::Extent);
}

// --- Focus, caret and timers

void TEditorView::RestartBlink() {
  bCaretShown = true;
  // The caret is shown even when no timer runs, so without focus or blinking it stays drawn
  // steady.
  if (hasFocus() && BlinkTimer.interval() > 0) BlinkTimer.start();
}

void TEditorView::focusInEvent(QFocusEvent* Event) {
  QWidget::focusInEvent(Event);
  RestartBlink();
  Refresh();
}

void TEditorView::focusOutEvent(QFocusEvent* Event) {
  QWidget::focusOutEvent(Event);
  BlinkTimer.stop();
  bCaretShown = false;
  // Losing the focus also ends any drag and its auto-scroll.
  AutoScrollTimer.stop();
  bDragging = false;
  Refresh();
}

void TEditorView::FirstPaint() {
  bPaintedOnce = true;
  // UpdateMetrics runs first so the geometry is current when the core updates its view and checks
  // the cursor.
  UpdateMetrics();
  Core.UpdateView();
  Core.CheckCursor();
  ClockTimer.start();
  SyncScrollBars();
  // This paint shows everything as it is now.
  RecordShown();
  // A refresh queued before this paint has nothing left to show.
  bRefreshQueued = false;
}

void TEditorView::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  LayoutScrollBars();
  UpdateMetrics();
  SyncScrollBars();
  // Records the new size as shown and repaints all of it, so the next Refresh compares against
  // this size.
  RecordShown();
  update();
}

}  // namespace quor::ui
