/*
 * Shows a hex panel model in a widget and keeps the pixels in a backing image. Refresh asks the
 * model which rows and bytes changed and renders only those into Screen, and paintEvent just
 * copies the dirty area of that image. Any size or layout change goes through ChangeToBestFit: it
 * picks the largest font whose row fits the width, rebuilds the cell painter, resizes the image to
 * whole rows and refreshes. Keys, drags and the wheel move the panel through the model, then Moved
 * repaints and announces the new start address.
 */
#include "controls/hex_panel_view.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <array>

#include "controls/key_translation.h"

namespace quor::ui {

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

}  // namespace

THexPanelView::THexPanelView(QWidget* Parent)
    : QWidget(Parent), BaseFont(CellFont("Courier New", 12)), Painter(std::make_unique<TCellPainter>(BaseFont)) {
  // Opaque because every pixel is copied from Screen, so Qt need not erase the background first.
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(40, 20);
}

void THexPanelView::SetDataProvider(THexDataProvider& Data) {
  Provider = &Data;
  Panel.Invalidate();
}

void THexPanelView::SetDataStartAddr(uint32_t Address) {
  // An unchanged start skips the refresh.
  if (Address == Panel.DataStartAddr()) return;
  Panel.SetDataStartAddr(Address);
  Refresh();
}

void THexPanelView::SetLayout(int BytesPerLine, bool bShowAddr, bool bShowText) {
  Panel.SetDataBytesPerLine(BytesPerLine);
  Panel.SetbShowAddr(bShowAddr);
  Panel.SetbShowText(bShowText);
  ChangeToBestFit();
}

void THexPanelView::SetAddrDigits(int Digits) {
  Panel.SetAddrDigits(Digits);
  ChangeToBestFit();
}

void THexPanelView::SetBaseFont(const QFont& Font) {
  BaseFont = Font;
  ChangeToBestFit();
}

int THexPanelView::SuggestBestFontSize() const {
  QFont Trial = BaseFont;
  int Best = 1;
  // Counts consecutive sizes that were too wide; ten in a row end the search early.
  int nMisses = 0;
  for (int Size = 1; Size <= 127 && nMisses < 10; ++Size) {
    Trial.setPointSize(Size);
    // A row is CharsPerRow cells as wide as a 'W'. If sizes 1 to 14 fit and 15 to 24 do not, the
    // loop stops at 24 and returns 14. A size that fits after a few misses still wins, because the
    // count resets.
    if (QFontMetrics(Trial).horizontalAdvance(QLatin1Char('W')) * Panel.CharsPerRow() <= width()) {
      Best = Size;
      nMisses = 0;
    } else {
      ++nMisses;
    }
  }
  return Best;
}

void THexPanelView::ChangeToBestFit() {
  QFont Fitted = BaseFont;
  Fitted.setPointSize(SuggestBestFontSize());
  // The painter is rebuilt only when the fitted font differs from the one it draws with.
  if (Fitted != Painter->Font()) Painter = std::make_unique<TCellPainter>(Fitted);
  // Recorded so that Refresh can tell the widget was resized since the last fit.
  FittedSize = size();
  Relayout();
}

void THexPanelView::Relayout() {
  // Rounds up so a partly visible last row is drawn too: a height of 100 with 16-pixel cells gives
  // (100+15)/16 = 7 rows.
  const int Rows = std::max((height() + Painter->CellHeight() - 1) / Painter->CellHeight(), 1);
  Panel.SetRows(Rows);
  Panel.Invalidate();
  Screen = QImage(std::max(width(), 1), Rows * Painter->CellHeight(), QImage::Format_RGB32);
  Refresh();
}

QPoint THexPanelView::ConvGraphicXYToCharXY(QPoint Pixel) const {
  // Integer division: with 8 by 16 cells, pixel (20, 35) is cell (2, 2). Division truncates toward
  // zero, so pixels -1 to -7 also map to column 0.
  return {Pixel.x() / Painter->CellWidth(), Pixel.y() / Painter->CellHeight()};
}

void THexPanelView::Refresh() {
  if (size() != FittedSize) {
    // Refitting sets FittedSize and refreshes again, so this runs once per resize.
    ChangeToBestFit();
    return;
  }
  Panel.Refresh(*Provider);
  const bool bWhole = Panel.bAllChanged();
  QRect Changed;
  for (int Row = 0; Row < Panel.Rows(); ++Row) {
    if (!bWhole && !Panel.RowChanged(Row)) continue;
    RenderRow(Row, bWhole);
    // Only the changed rows join the area passed to update.
    Changed |= QRect(0, Row * Painter->CellHeight(), width(), Painter->CellHeight());
  }
  if (!Changed.isEmpty()) update(Changed);
}

void THexPanelView::RenderRow(int Row, bool bWhole) {
  const int W = Painter->CellWidth();
  const int Y = Row * Painter->CellHeight();
  const int PerLine = Panel.DataBytesPerLine();
  // The address column is drawn only on a whole repaint.
  if (bWhole && Panel.bShowAddr()) {
    const THexColours Address = Panel.AddressColours();
    Painter->DrawCells(Screen, 0, Y, Panel.AddressText(Row) + ' ', Address.Fore, Address.Back);
  }
  for (int c = 0; c < PerLine; ++c) {
    // Bytes are indexed row by row, so byte c of row 2 with 16 per line is 32 + c.
    const int cByte = Row * PerLine + c;
    if (!bWhole && !Panel.ByteChanged(cByte)) continue;
    const THexByte& Byte = Panel.Byte(cByte);
    const THexColours& Colours = Panel.FadeColours(Byte.Age);
    // Each byte takes three cells, two digits and a space, so byte c starts at HexColumn + 3c.
    const std::array<char, 3> Hex{HexDigits[Byte.Raw >> 4], HexDigits[Byte.Raw & 15], ' '};
    Painter->DrawCells(Screen, (Panel.HexColumn() + 3 * c) * W, Y, std::string_view(Hex.data(), 3), Colours.Fore,
                       Colours.Back);
    if (Panel.bShowText()) {
      // Only printable ASCII, 32 to 126, shows as itself; every other byte shows as '.'.
      const char Ch = (Byte.Raw >= 32 && Byte.Raw <= 126) ? static_cast<char>(Byte.Raw) : '.';
      Painter->DrawCells(Screen, (Panel.TextColumn() + c) * W, Y, std::string_view(&Ch, 1), Colours.Fore,
                         Colours.Back);
    }
  }
  if (bWhole) {
    // Whatever lies right of the last column takes the data background.
    const int End = Panel.CharsPerRow() * W;
    // Rounds up so a part cell at the right edge is filled as well.
    const int Spare = (Screen.width() - End + W - 1) / W;
    if (Spare > 0) Painter->FillCells(Screen, End, Y, Spare, Panel.DataColours().Back);
  }
}

void THexPanelView::paintEvent(QPaintEvent* Event) {
  QPainter Painter(this);
  const QRect Area = Event->rect();
  // Copies the same rectangle from Screen, so no drawing happens here.
  Painter.drawImage(Area.topLeft(), Screen, Area);
}

void THexPanelView::resizeEvent(QResizeEvent*) { ChangeToBestFit(); }

void THexPanelView::Moved() {
  Refresh();
  // Repaints first, then reports the start the panel now shows.
  emit StartChanged(Panel.DataStartAddr());
}

void THexPanelView::keyPressEvent(QKeyEvent* Event) {
  if (Panel.NavigateKey(ConsoleKeyCode(*Event))) {
    Moved();
    return;
  }
  // Keys the panel does not navigate with get Qt's default handling.
  QWidget::keyPressEvent(Event);
}

void THexPanelView::mousePressEvent(QMouseEvent* Event) {
  setFocus(Qt::MouseFocusReason);
  if (Event->button() != Qt::LeftButton) return;
  // Kept for the double click, which reports the modifiers held at the press.
  PressModifiers = Event->modifiers();
  const QPoint Cell = ConvGraphicXYToCharXY(Event->position().toPoint());
  Panel.Press(Cell.x(), Cell.y());
}

void THexPanelView::mouseMoveEvent(QMouseEvent* Event) {
  if (!(Event->buttons() & Qt::LeftButton)) return;
  const QPoint Cell = ConvGraphicXYToCharXY(Event->position().toPoint());
  if (Panel.DragTo(Cell.x(), Cell.y())) Moved();
}

void THexPanelView::mouseReleaseEvent(QMouseEvent*) { Panel.Release(); }

void THexPanelView::mouseDoubleClickEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton) return;
  const QPoint Cell = ConvGraphicXYToCharXY(Event->position().toPoint());
  emit ByteDoubleClicked(Panel.AddressAt(Cell.x(), Cell.y()), PressModifiers);
}

void THexPanelView::wheelEvent(QWheelEvent* Event) {
  if (Panel.Wheel(Event->angleDelta().y())) Moved();
  // Accepted even when the panel did not move, so the wheel never reaches the parent.
  Event->accept();
}

}  // namespace quor::ui
