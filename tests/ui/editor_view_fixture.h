#pragma once
// An editor view on the offscreen platform, coloured as the source editors are, with the
// system clipboard, a fixed clock, and helpers to find its cells on the screen and in a grab.
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "controls/editor_view.h"
#include "controls/qt_clipboard.h"
#include "editor/scanner/source_syntax.h"

namespace quor::test {

// A point inside a margin field's cell in a visible line's row; (-1, -1) when the field is hidden.
inline QPoint MarginFieldPoint(const ui::TEditorView& View, TVisibleField Field, int32_t L) {
  for (int X = 0; X < View.MarginWidth(); ++X) {
    const QPoint Point(X, View.CharToScreen(L, 1).y() + View.LineHeight() / 2);
    if (View.HitTest(Point).Field == Field) return Point + QPoint(3, 0);
  }
  return QPoint(-1, -1);
}

// A turn of the wheel by Delta units over a point of a widget.
inline void SendWheel(QWidget& Widget, QPoint Position, int Delta, Qt::KeyboardModifiers Modifiers = {}) {
  QWheelEvent Wheel(Position, Widget.mapToGlobal(Position), QPoint(), QPoint(0, Delta), Qt::NoButton, Modifiers,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&Widget, &Wheel);
}

class TViewFixture {
 public:
  explicit TViewFixture(const std::vector<std::string>& Lines) {
    TEditorAppearance Look = SourceEditorAppearance();
    Look.FTextFont.FSelBkGnd = Look.FZoomFont.FSelBkGnd = SelectionColour;
    Look.FTextFont.FSelColor = Look.FZoomFont.FSelColor = 0xFFFFFF;
    View.SetAppearance(Look);
    Editor.LoadTextStrings(Lines);
  }

  // Shown with the focus, and painted once.
  bool Show() {
    View.resize(800, 420);
    View.show();
    if (!QTest::qWaitForWindowExposed(&View)) return false;
    View.activateWindow();
    if (!QTest::qWaitForWindowActive(&View)) return false;
    View.setFocus();
    QCoreApplication::processEvents();
    return View.hasFocus();
  }

  // The middle of a character cell of a visible line.
  QPoint Cell(int32_t L, int32_t Column) const {
    return View.CharToScreen(L, Column) + QPoint(View.CellWidth() / 2, View.LineHeight() / 2);
  }
  // The middle of a margin field's cell in a visible line's row.
  QPoint FieldPoint(TVisibleField Field, int32_t L) const { return MarginFieldPoint(View, Field, L); }
  std::pair<int32_t, int32_t> CaretAt() const { return {Editor.CurrentLine(), Editor.CaretColumn()}; }

  static constexpr uint32_t SelectionColour = 0x804000;  // $BBGGRR: a dark blue

  ui::TQtClipboard Clipboard;
  TFixedClock Clock{2024, 5, 17, 10, 30, 0};
  TSharedEditorModes Modes;
  ui::TEditorView View{{Clipboard, Clock, Modes}};
  TPNXEditor& Editor = View.Editor();
  TSourceTokenClassifier Keywords = SourceKeywordColouring(false);
  TSourceSyntax Syntax{Editor, Keywords, false};
};

// Lines "line 1" .. "line N".
inline std::vector<std::string> NumberedLines(int N) {
  std::vector<std::string> Lines;
  for (int i = 1; i <= N; ++i) Lines.push_back("line " + std::to_string(i));
  return Lines;
}

// Collects the regions a widget paints.
class TPaintRecorder : public QObject {
 public:
  explicit TPaintRecorder(QWidget& Widget) { Widget.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::Paint) Painted += static_cast<QPaintEvent*>(Event)->region();
    return false;
  }
  QRegion Painted;
};

// Whether any pixel of a rectangle of the image has the colour.
inline bool HasColour(const QImage& Image, const QRect& Rect, QColor Colour) {
  for (int Y = Rect.top(); Y <= Rect.bottom(); ++Y) {
    for (int X = Rect.left(); X <= Rect.right(); ++X) {
      if (Image.pixelColor(X, Y).rgb() == Colour.rgb()) return true;
    }
  }
  return false;
}

}  // namespace quor::test
