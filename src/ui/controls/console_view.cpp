/*
 * Shows a TConsole's cell grid through an offscreen RGB32 image. Refresh renders only dirty rows,
 * or every row after a size change, with a TCellPainter and asks Qt to repaint just the changed
 * strips and caret; paintEvent copies the image and draws the caret. QueueRefresh folds many
 * requests into one queued Refresh. Typed keys go to the model, are emitted as KeyTyped and shown
 * at once, and the caret blinks on a timer only while the view has the focus.
 */
#include "controls/console_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <string>

#include "controls/key_translation.h"
#include "controls/qt_text.h"

namespace quor::ui {

namespace {

// The caret blinks at 200 ms while the console has the focus.
constexpr int CaretBlinkMilliseconds = 200;

}  // namespace

TConsoleView::TConsoleView(TConsole& Console, QWidget* Parent)
    : QWidget(Parent), Model(Console), Painter(std::make_unique<TCellPainter>(CellFont("Courier New", 12))) {
  setFocusPolicy(Qt::ClickFocus);
  // Opaque painting holds because paintEvent covers every pixel of its area, from the image or
  // with the window colour.
  setAttribute(Qt::WA_OpaquePaintEvent);
  Blink.setInterval(CaretBlinkMilliseconds);
  connect(&Blink, &QTimer::timeout, this, [this] {
    bCaretShown = !bCaretShown;
    update(CaretRect());
  });
  Refresh();
}

void TConsoleView::SetConsoleFont(const QFont& Font) {
  Painter = std::make_unique<TCellPainter>(Font);
  // The emptied image no longer matches sizeHint, so the next Refresh renders every row at the new
  // cell size.
  Screen = QImage();
  updateGeometry();
  Refresh();
}

QSize TConsoleView::sizeHint() const {
  return {Model.cWidth() * Painter->CellWidth(), Model.cHeight() * Painter->CellHeight()};
}

QPoint TConsoleView::ConvGraphicXYToCharXY(QPoint Pixel) const {
  // Integer division maps a pixel to its cell, e.g. cells of 8x16 put pixel (20, 35) in cell (2,
  // 2).
  return {Pixel.x() / Painter->CellWidth(), Pixel.y() / Painter->CellHeight()};
}

void TConsoleView::QueueRefresh() {
  // While one refresh is queued further calls do nothing; the flag is cleared before Refresh runs,
  // so a request made during it queues another.
  if (bRefreshQueued) return;
  bRefreshQueued = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        bRefreshQueued = false;
        Refresh();
      },
      Qt::QueuedConnection);
}

void TConsoleView::Refresh() {
  const QSize Wanted = sizeHint();
  // After a size change the old pixels sit in other places, so a new image is made and every row
  // rendered.
  const bool bEverything = Screen.size() != Wanted;
  if (bEverything) {
    Screen = QImage(Wanted, QImage::Format_RGB32);
    updateGeometry();
  }
  QRect Changed;
  for (int Row = 0; Row < Model.cHeight(); ++Row) {
    if (!bEverything && !Model.RowDirty(Row)) continue;
    RenderRow(Row);
    Changed |= QRect(0, Row * Painter->CellHeight(), Screen.width(), Painter->CellHeight());
  }
  // The dirty flags are cleared after rendering, so each change is drawn once.
  Model.ClearDirty();
  // A moved caret repaints both the old painted position and the new one, so the old bar is
  // erased.
  if (CaretRect() != ShownCaret) Changed |= ShownCaret | CaretRect();
  if (!Changed.isEmpty()) update(Changed);
}

void TConsoleView::RenderRow(int Row) {
  // Runs of cells that share colours are written together.
  const int Y = Row * Painter->CellHeight();
  std::string Run;
  int RunStart = 0;
  // The loop runs one column past the end so that the last run is flushed.
  for (int Col = 0; Col <= Model.cWidth(); ++Col) {
    const bool bEnd = Col == Model.cWidth();
    // A run ends where a cell's attribute differs from the run's first cell, e.g. columns 0-4 in
    // one attribute and 5 in another give one DrawCells for 0-4.
    if (!Run.empty() && (bEnd || !(Model.Cell(Col, Row).Attr == Model.Cell(RunStart, Row).Attr))) {
      const TConsole::TAttr& Attr = Model.Cell(RunStart, Row).Attr;
      Painter->DrawCells(Screen, RunStart * Painter->CellWidth(), Y, Run, Attr.Fore, Attr.Back);
      Run.clear();
    }
    if (bEnd) break;
    if (Run.empty()) RunStart = Col;
    const uint16_t Ch = Model.Cell(Col, Row).Char;
    // The painter takes Latin-1 bytes, so characters above 255 show as "?".
    Run += Ch < 256 ? static_cast<char>(Ch) : '?';
  }
}

QRect TConsoleView::CaretRect() const {
  // A bar the cell's width and 2 pixels high under the cursor's cell.
  const int W = Painter->CellWidth();
  const int H = Painter->CellHeight();
  // The bar covers the bottom 2 pixel rows of the caret's cell, e.g. height 16 and CaretY 3 give y
  // = 62.
  return {Model.CaretX() * W, (Model.CaretY() + 1) * H - 2, W, 2};
}

void TConsoleView::paintEvent(QPaintEvent* Event) {
  QPainter Painter(this);
  const QRect Area = Event->rect();
  Painter.drawImage(Area.topLeft(), Screen, Area);
  const QRect Outside = QRect(QPoint(0, 0), size()).intersected(Area);
  if (Screen.width() < width()) Painter.fillRect(QRect(Screen.width(), 0, width(), height()) & Outside, palette().window());
  if (Screen.height() < height()) Painter.fillRect(QRect(0, Screen.height(), width(), height()) & Outside, palette().window());
  // Records where the caret was last painted, for Refresh to compare with after a move.
  ShownCaret = CaretRect();
  if (hasFocus() && bCaretShown) {
    const TConsole::TAttr& Attr = Model.cAttr();
    Painter.fillRect(ShownCaret, ToQColor(Attr.Fore));
  }
}

void TConsoleView::keyPressEvent(QKeyEvent* Event) {
  const int Code = ConsoleKeyCode(*Event);
  // A key that ConsoleKeyCode maps to 0 goes to the default handling.
  if (Code == 0) {
    QWidget::keyPressEvent(Event);
    return;
  }
  Model.KeyPressed(Code);
  emit KeyTyped(Code);
  Refresh();
}

void TConsoleView::mousePressEvent(QMouseEvent*) { setFocus(Qt::MouseFocusReason); }

void TConsoleView::focusInEvent(QFocusEvent*) {
  // The caret shows at once on focus rather than after the first blink.
  bCaretShown = true;
  Blink.start();
  update(CaretRect());
}

void TConsoleView::focusOutEvent(QFocusEvent*) {
  Blink.stop();
  // paintEvent draws the caret only with the focus, so this repaint erases the bar.
  bCaretShown = false;
  update(CaretRect());
}

}  // namespace quor::ui
