#include "controls/live_line_edit.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <cmath>

#include "controls/cell_painter.h"
#include "controls/qt_text.h"

namespace quor::ui {

namespace {

// The line edit's own space between its contents rectangle and the text.
constexpr int TextMarginX = 2;

// The advance a text layout gives each character of the fixed-pitch font: depending on the
// platform's hinting that is the font's fractional advance or a rounded one, which the
// font's metrics do not tell apart.
qreal LayoutAdvance(const QFont& Font) {
  constexpr int Probe = 100;
  QTextLayout Layout(QString(Probe, QLatin1Char('0')), Font);
  Layout.beginLayout();
  const QTextLine Line = Layout.createLine();
  Layout.endLayout();
  return Line.isValid() ? Line.cursorToX(Probe) / Probe : 1.0;
}

}  // namespace

TLiveLineEdit::TLiveLineEdit(QWidget* Parent) : QLineEdit(Parent) {}

TLiveLineEdit::~TLiveLineEdit() = default;

void TLiveLineEdit::ShowLive(const QString& Value) {
  if (isModified()) return;
  if (hasFocus()) {
    if (text() != Value) setText(Value);
    return;
  }
  if (bLive && LiveValue == Value) return;
  LiveValue = Value;
  bLive = true;
  update();
}

void TLiveLineEdit::ShowSettled(const QString& Value) {
  const bool bWasLive = bLive;
  bLive = false;
  if (!isModified() && text() != Value) setText(Value);
  else if (bWasLive) update();
}

QString TLiveLineEdit::ShownText() const { return PaintsLive() ? LiveValue : text(); }

void TLiveLineEdit::focusInEvent(QFocusEvent* Event) {
  // The user edits what is shown, not the text of the last stop.
  if (bLive) {
    bLive = false;
    if (!isModified()) setText(LiveValue);
  }
  QLineEdit::focusInEvent(Event);
}

void TLiveLineEdit::resizeEvent(QResizeEvent* Event) {
  FrameCache = QPixmap();
  QLineEdit::resizeEvent(Event);
}

void TLiveLineEdit::changeEvent(QEvent* Event) {
  switch (Event->type()) {
    case QEvent::FontChange:
      Cells.reset();
      [[fallthrough]];
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::ActivationChange:
    case QEvent::ReadOnlyChange:
      FrameCache = QPixmap();
      break;
    default:
      break;
  }
  QLineEdit::changeEvent(Event);
}

const QPixmap& TLiveLineEdit::Frame() {
  const qreal Ratio = devicePixelRatioF();
  if (!FrameCache.isNull() && FrameCache.size() == size() * Ratio) return FrameCache;
  FrameCache = QPixmap(size() * Ratio);
  FrameCache.setDevicePixelRatio(Ratio);
  FrameCache.fill(Qt::transparent);
  QPainter Painter(&FrameCache);
  QStyleOptionFrame Option;
  initStyleOption(&Option);
  Option.state &= ~QStyle::State_HasFocus;
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &Option, &Painter, this);
  return FrameCache;
}

void TLiveLineEdit::paintEvent(QPaintEvent* Event) {
  if (!PaintsLive()) return QLineEdit::paintEvent(Event);
  QPainter Painter(this);
  Painter.drawPixmap(0, 0, Frame());

  QStyleOptionFrame Option;
  initStyleOption(&Option);
  const QRect Contents =
      style()->subElementRect(QStyle::SE_LineEditContents, &Option, this).marginsRemoved(textMargins());
  if (!Cells) {
    Cells = std::make_unique<TCellPainter>(font());
    Advance = LayoutAdvance(font());
  }
  // Each glyph where the line edit's own layout puts it: at the font's fractional advance, so
  // that a long value does not drift from the text the field shows when it settles.
  const int CellWidth = Cells->CellWidth(), CellHeight = Cells->CellHeight();
  const auto GlyphX = [&](int Column) { return static_cast<int>(std::lround(Column * Advance)); };
  int Columns = static_cast<int>(LiveValue.size());
  while (Columns > 0 && GlyphX(Columns - 1) >= Contents.width()) --Columns;
  if (Columns <= 0) return;
  const QPalette::ColorGroup Group = isEnabled() ? QPalette::Active : QPalette::Disabled;
  const uint32_t Fore = FromQColor(palette().color(Group, QPalette::Text));
  const QColor BackColour = palette().color(Group, QPalette::Base);
  const uint32_t Back = FromQColor(BackColour);
  const int Width = GlyphX(Columns - 1) + CellWidth;
  if (TextImage.width() < Width || TextImage.height() != CellHeight) {
    TextImage = QImage(Width, CellHeight, QImage::Format_RGB32);
  }
  // Fractional advances leave a pixel between some cells.
  TextImage.fill(BackColour);
  for (int Column = 0; Column < Columns; ++Column) {
    const char Ch = LiveValue.at(Column).toLatin1();
    Cells->DrawCells(TextImage, GlyphX(Column), 0, std::string_view(&Ch, 1), Fore, Back);
  }
  const int Top = Contents.top() + (Contents.height() - CellHeight + 1) / 2;
  Painter.setClipRect(Contents);
  Painter.drawImage(QPoint(Contents.left() + TextMarginX, Top), TextImage, QRect(0, 0, Width, CellHeight));
}

}  // namespace quor::ui
