#pragma once
// The hex panel control: draws a core hex panel model (an address, hexadecimal bytes and their
// characters per row, each byte in its age's colours) and moves it with keys, drags and the
// wheel. A refresh fetches the bytes through the data provider and re-renders only the bytes
// whose value or age changed into a backing image; a paint copies that image.
#include <QImage>
#include <QWidget>
#include <memory>

#include "controls/cell_painter.h"
#include "emulator/hex_panel.h"

namespace quor::ui {

class THexPanelView : public QWidget {
  Q_OBJECT

 public:
  explicit THexPanelView(QWidget* Parent = nullptr);

  THexPanelModel& Model() { return Panel; }
  const THexPanelModel& Model() const { return Panel; }
  // The provider of the bytes (the panel's own counting one until then); it outlives the view.
  void SetDataProvider(THexDataProvider& Provider);

  // The layout setters refit the font to the width; the start repaints from scratch.
  void SetDataStartAddr(uint32_t Address);
  void SetLayout(int BytesPerLine, bool bShowAddr, bool bShowText);
  void SetAddrDigits(int Digits);
  // Font name and size to start from; the panel then takes the largest size that fits.
  void SetBaseFont(const QFont& Font);
  // The largest font size (1 to 127) at which a row fits the width.
  int SuggestBestFontSize() const;
  void ChangeToBestFit();
  // The character cell under a pixel.
  QPoint ConvGraphicXYToCharXY(QPoint Pixel) const;
  const TCellPainter& Cells() const { return *Painter; }

  // Fetches the bytes and repaints those that changed.
  void Refresh();

 signals:
  // The start address moved by a key, a drag or the wheel.
  void StartChanged(uint32_t Address);
  // A byte was double-clicked; Modifiers are those held at the press.
  void ByteDoubleClicked(uint32_t Address, Qt::KeyboardModifiers Modifiers);

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;

 private:
  void Relayout();
  void Moved();
  void RenderRow(int Row, bool bWhole);

  THexPanelModel Panel;
  TCountingHexData OwnData;
  THexDataProvider* Provider = &OwnData;
  QFont BaseFont;
  std::unique_ptr<TCellPainter> Painter;
  QImage Screen;
  QSize FittedSize;
  Qt::KeyboardModifiers PressModifiers;
};

}  // namespace quor::ui
