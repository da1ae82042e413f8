#pragma once
// The character-cell console control: draws a core console (its grid of characters and
// colours) and gives it the keys typed while it has the focus. The emulator's terminal and
// register panel use it, and so does any other page that needs a terminal. Rows the model
// marks dirty are re-rendered into a backing image; a paint only copies that image.
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "controls/cell_painter.h"
#include "emulator/console.h"

namespace quor::ui {

class TConsoleView : public QWidget {
  Q_OBJECT

 public:
  // Console outlives the view.
  explicit TConsoleView(TConsole& Console, QWidget* Parent = nullptr);

  TConsole& Console() { return Model; }
  // The font ("Courier New" where it has a fixed pitch); the control's size follows the grid.
  void SetConsoleFont(const QFont& Font);
  const TCellPainter& Cells() const { return *Painter; }
  // The grid's cell under a pixel of the control.
  QPoint ConvGraphicXYToCharXY(QPoint Pixel) const;
  // Re-renders the rows the model changed and repaints them; a change of grid size renders
  // everything.
  void Refresh();
  // One Refresh for everything written while the current event is handled, at the next turn
  // of the event loop.
  void QueueRefresh();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 signals:
  // A key went to the console (after the console took it).
  void KeyTyped(int Code);

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;
  bool focusNextPrevChild(bool) override { return false; }  // Tab is a key of the console

 private:
  void RenderRow(int Row);
  QRect CaretRect() const;

  TConsole& Model;
  std::unique_ptr<TCellPainter> Painter;
  QImage Screen;
  QTimer Blink;
  bool bCaretShown = false;
  bool bRefreshQueued = false;
  QRect ShownCaret;
};

}  // namespace quor::ui
