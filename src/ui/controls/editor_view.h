#pragma once
// The editor control: draws one core editor (its document, view, folds and colouring) with
// QPainter and feeds it the user's keys, characters, presses, drags and wheel turns. It holds
// no editor logic of its own: the core decides what a key or a press does, the control draws
// what the core holds and repaints the rows that changed.
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controls/editor_fonts.h"
#include "controls/editor_signals.h"
#include "controls/qt_editor_host.h"
#include "editor/editor.h"
#include "editor/view/colour_runs.h"
#include "editor/view/editor_appearance.h"

class QScrollBar;

namespace quor::ui {

class TScrollBarStyle;

// What every editor of a window shares: the clipboard, the clock and the insert and zoom
// modes. All of it outlives the editors.
struct TEditorViewServices {
  TClipboard& Clipboard;
  const TClock& Clock;
  TSharedEditorModes& Modes;
};

// A place on the control in the editor's terms.
struct TEditorHit {
  TVisibleField Field = vfNone;  // vfChars for the text, vfNone for the gaps of the margin
  int32_t Line = 0;    // the visible line at that height (the nearest one past either end)
  int32_t Column = 1;  // the text column whose left edge lies nearest the pointer
};

class TEditorView : public QWidget {
  Q_OBJECT

 public:
  explicit TEditorView(const TEditorViewServices& Services, QWidget* Parent = nullptr);
  ~TEditorView() override;

  TPNXEditor& Editor() { return Core; }
  const TPNXEditor& Editor() const { return Core; }
  TEditorSignals& Signals() { return EditorSignals; }
  // For the owner's key handlers and save handler.
  TQtEditorHost& Host() { return QtHost; }

  // --- Look (editor_view.cpp); each change repaints.
  const TEditorAppearance& Appearance() const { return Look; }
  void SetAppearance(const TEditorAppearance& Appearance);
  // The platform's colours for what the look leaves to it: the margin (button face), the
  // underline of folded lines (button shadow) and the selection (highlight).
  void TakePlatformColours(TEditorAppearance& Appearance) const;
  void SetVisibleFields(TVisibleFields Fields);
  std::string GetSettingsString() const;
  void SetSettingsString(std::string_view Text);
  // The overlay's text, parts separated by CR; empty hides the box.
  void SetOverlayStr(std::string_view Text);
  // The overlay box's top left corner, in pixels of the control.
  void SetOverlayBox(QPoint TopLeft);
  void ZoomOn() { SetbZoomed(true); }
  void ZoomOff() { SetbZoomed(false); }
  bool GetbZoomed() const { return Core.Modes.bZoomed; }
  void SetbZoomed(bool bZoomed);
  // The owner draws a user field of a line and answers true; false lets the line's message show.
  using TUserFieldPainter = std::function<bool(QPainter& Painter, const QRect& Field, int32_t L)>;
  void SetUserFieldPainter(bool bSecondField, TUserFieldPainter Painter);
  // The owner's handling of the mouse on a user field: a press on line L at a pixel with the
  // modifiers held, then the pointer's moves while the button stays down. With a handler the
  // press is the owner's alone.
  struct TUserFieldMouse {
    std::function<void(int32_t L, QPoint Position, Qt::KeyboardModifiers Modifiers)> Press;
    std::function<void(QPoint Position)> Drag;
  };
  void SetUserFieldMouse(bool bSecondField, TUserFieldMouse Handler);
  // The owner's debug text of a line; the debug field shows nothing without it.
  using TDebugText = std::function<std::string(int32_t L)>;
  void SetDebugText(TDebugText Text);

  // --- Places (editor_view.cpp)
  TEditorHit HitTest(QPoint Position) const;
  // The top left pixel of a column of a visible line (for placing the overlay).
  QPoint CharToScreen(int32_t L, int32_t Column) const;
  // The control without its scroll bars.
  QRect TextArea() const;
  // A line's height: the cell height, twice that with the dual-line option.
  int LineHeight() const;
  int CellWidth() const { return ActiveFonts().CellWidth(); }
  int MarginWidth() const { return Margin.Width; }

  // Repaints what changed since the last refresh: the rows whose line or marks changed, or
  // all of it when the view moved; and brings the scroll bars up to date. Input events do it
  // at once; the core's repaint requests soon after (editor_view_refresh.cpp).
  void Refresh();

 protected:
  bool event(QEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;
  bool focusNextPrevChild(bool bNext) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  QSize sizeHint() const override;

 private:
  // What the whole view shows; a change repaints all of it.
  struct TViewPrint {
    int32_t Left = 0;
    bool bZoomed = false;
    int nLineHeight = 0;
    int nMarginWidth = 0;
    QSize Area;
    uint32_t nLookRevision = 0;
    bool operator==(const TViewPrint&) const = default;
  };

  // --- editor_view.cpp
  const TEditorFonts& ActiveFonts() const { return Core.Modes.bZoomed ? *ZoomFonts : *TextFonts; }
  const TFixedFont& ActiveFont() const { return Core.Modes.bZoomed ? Look.FZoomFont : Look.FTextFont; }
  // Fonts, margin layout and the view's size in cells, after a change of look, zoom or size.
  void UpdateMetrics();
  void EnsureMetrics();
  void LookChanged();
  int RowCount() const;  // rows that fit, the last one perhaps in part
  // The line shown in a row, 0 below the last (the visible lines must be up to date).
  int32_t RowLine(int Row) const;
  QRect RowRect(int Row) const;
  QRect CaretRect() const;
  void RestartBlink();
  void FirstPaint();

  // --- editor_view_refresh.cpp
  void QueueRefresh();
  // Remembers what is shown now without repainting (after a paint of everything).
  void RecordShown();
  TViewPrint ViewPrint() const;
  uint64_t RowPrint(int32_t L) const;

  // --- editor_view_paint.cpp
  void PaintRow(QPainter& Painter, int Row, int32_t L);
  void PaintText(QPainter& Painter, const QRect& Row, const TLine& Line, uint32_t Background);
  uint32_t LineBackground(int32_t L) const;
  void PaintCaret(QPainter& Painter);

  // --- editor_view_margin.cpp
  // Line nullptr: a row below the last line, margin colour and separators only.
  void PaintMargin(QPainter& Painter, const QRect& Row, int32_t L, const TLine* Line);
  void PaintFieldText(QPainter& Painter, const QRect& Field, std::string_view Text, TOverride Style, bool bFramed);

  // --- editor_view_marks.cpp
  void PaintLineMarks(QPainter& Painter, const QRect& Row, int32_t L, const TLine& Line, uint32_t Background);
  void PaintOverlay(QPainter& Painter);

  // --- editor_view_mouse.cpp
  void DragToPointer();
  void AutoScroll();

  // --- editor_view_scroll.cpp
  void CreateScrollBars();
  void LayoutScrollBars();
  void SyncScrollBars();
  void VerticalScrolled(int Value);
  void HorizontalScrolled(int Value);

  TEditorSignals EditorSignals;
  TQtEditorHost QtHost;
  TPNXEditor Core;

  TEditorAppearance Look;
  uint32_t nLookRevision = 0;
  std::unique_ptr<TEditorFonts> TextFonts;
  std::unique_ptr<TEditorFonts> ZoomFonts;
  TMarginLayout Margin;
  bool bMetricsZoomed = false;  // the zoom state the metrics were made for
  TUserFieldPainter UserPainters[2];
  TUserFieldMouse UserMice[2];
  int cUserDrag = -1;  // the user field whose handler follows a drag, -1 none
  TDebugText DebugText;

  QScrollBar* VerticalBar = nullptr;
  QScrollBar* HorizontalBar = nullptr;
  TScrollBarStyle* BarStyle = nullptr;
  bool bSyncingBars = false;

  QTimer ClockTimer;  // the editor's 100 ms clock and undo-merge window
  QTimer BlinkTimer;
  QTimer AutoScrollTimer;
  bool bCaretShown = true;
  bool bPaintedOnce = false;
  bool bRefreshQueued = false;
  TViewPrint ShownView;
  std::vector<uint64_t> ShownRows;

  bool bDragging = false;
  TVisibleField DragField = vfNone;
  QPoint DragPosition;

  std::vector<TColourRun> Runs;  // scratch for painting a line
};

}  // namespace quor::ui
