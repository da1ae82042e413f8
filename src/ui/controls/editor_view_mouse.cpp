// The mouse: presses by the field under the pointer, double clicks, drag selection with
// auto-scroll past the edges, and the wheel. The core decides what each does.
#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include "controls/editor_view.h"
#include "controls/key_translation.h"

namespace quor::ui {
namespace {

// Fields whose press starts a drag selection: the text and the fields that only place the
// caret (a drag there selects whole lines).
bool StartsDrag(TVisibleField Field) {
  switch (Field) {
    case vfMarkers:
    case vfAuthor:
    case vfError:
    case vfUser:
    case vfUser2: return false;
    default: return true;
  }
}

}  // namespace

void TEditorView::mousePressEvent(QMouseEvent* Event) {
  setFocus(Qt::MouseFocusReason);
  if (Event->button() != Qt::LeftButton) {
    Core.Host.Activity(Core);
    return;
  }
  const TEditorHit Hit = HitTest(Event->position().toPoint());
  const int cUser = Hit.Field == vfUser ? 0 : Hit.Field == vfUser2 ? 1 : -1;
  if (cUser >= 0 && UserMice[cUser].Press && !Core.Modes.bZoomed && Core.Document.IsValidLine(Hit.Line)) {
    cUserDrag = cUser;
    UserMice[cUser].Press(Hit.Line, Event->position().toPoint(), Event->modifiers());
    Refresh();
    return;
  }
  const bool bLeavesZoom = Core.Modes.bZoomed;
  Core.Pointer.LeftPress(Hit.Field, Hit.Line, Hit.Column, ShiftStateOf(Event->modifiers()), false);
  bDragging = !bLeavesZoom && StartsDrag(Hit.Field);
  DragField = Hit.Field;
  DragPosition = Event->position().toPoint();
  RestartBlink();
  Refresh();
}

void TEditorView::mouseMoveEvent(QMouseEvent* Event) {
  if (cUserDrag >= 0 && (Event->buttons() & Qt::LeftButton)) {
    if (UserMice[cUserDrag].Drag) UserMice[cUserDrag].Drag(Event->position().toPoint());
    Refresh();
    return;
  }
  if (!bDragging || !(Event->buttons() & Qt::LeftButton)) return;
  DragPosition = Event->position().toPoint();
  DragToPointer();
  // Past the top or bottom of the text, or left or right of it, the view keeps scrolling.
  const QRect Area = TextArea();
  const bool bOutside = DragPosition.y() < 0 || DragPosition.y() >= Area.height() ||
                        (DragField == vfChars && (DragPosition.x() < Margin.Width || DragPosition.x() >= Area.width()));
  if (bOutside && !AutoScrollTimer.isActive()) AutoScrollTimer.start();
  if (!bOutside) AutoScrollTimer.stop();
}

void TEditorView::mouseReleaseEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton) return;
  bDragging = false;
  cUserDrag = -1;
  AutoScrollTimer.stop();
}

void TEditorView::mouseDoubleClickEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton) return;
  const TEditorHit Hit = HitTest(Event->position().toPoint());
  const TShiftState Shift = ShiftStateOf(Event->modifiers());
  Core.Pointer.DoubleClick(Hit.Field, Hit.Line, Shift);
  // The press that belongs to the double click does nothing more.
  Core.Pointer.LeftPress(Hit.Field, Hit.Line, Hit.Column, Shift, true);
  bDragging = false;
  Refresh();
}

void TEditorView::DragToPointer() {
  const TEditorHit Hit = HitTest(DragPosition);
  // A drag that started in the text keeps choosing columns, even over the margin.
  Core.Pointer.DragTo(DragField, Hit.Line, Hit.Column);
  Refresh();
}

void TEditorView::AutoScroll() {
  if (!bDragging) {
    AutoScrollTimer.stop();
    return;
  }
  DragToPointer();
}

void TEditorView::wheelEvent(QWheelEvent* Event) {
  const int Delta = Event->angleDelta().y();
  if (Delta == 0) {
    Event->ignore();
    return;
  }
  const TEditorHit Hit = HitTest(Event->position().toPoint());
  Core.Wheel.ProcessWheel(Delta, Hit.Field, ShiftStateOf(Event->modifiers()), QApplication::wheelScrollLines());
  Refresh();
  Event->accept();
}

}  // namespace quor::ui
