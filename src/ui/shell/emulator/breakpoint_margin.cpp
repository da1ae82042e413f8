// The breakpoint margin of the source editors (their second user field): painted from each
// line's breakpoint nibble, a click toggles a plain breakpoint and a Shift-drag picks the
// breakpoint program of tabs 1 to 9. A change reaches the memory at once.
#include <QMainWindow>
#include <QPainter>
#include <cmath>

#include "controls/qt_text.h"
#include "shell/emulator/emulator_controller.h"
#include "shell/source_page.h"
#include "workspace/line_breakpoints.h"

namespace quor::ui {

// Installs the painter and the mouse handlers on this page's second user field (true). The slot is
// captured by value; View is captured by reference, and the handlers are stored on that same view.
void TEmulatorController::AttachMargin(TSourcePage* Page) {
  const int cSlot = Page->Slot();
  TEditorView& View = Page->View();
  View.SetUserFieldPainter(true, [this, cSlot](QPainter& Painter, const QRect& Field, int32_t L) {
    return PaintBreakpointMargin(cSlot, Painter, Field, L);
  });
  // The view repaints after every press, because a press always writes the line's breakpoint.
  auto Press = [this, cSlot, &View](int32_t L, QPoint Position, Qt::KeyboardModifiers Modifiers) {
    PressBreakpointMargin(cSlot, L, Position, Modifiers);
    View.update();
  };
  auto Drag = [this, &View](QPoint Position) {
    if (DragBreakpointMargin(Position)) View.update();
  };
  View.SetUserFieldMouse(true, {Press, Drag});
}

void TEmulatorController::PressBreakpointMargin(int cSlot, int32_t L, QPoint Position,
                                                Qt::KeyboardModifiers Modifiers) {
  // The press is recorded first, so a drag that follows measures its distance from this point.
  MarginDrag = {cSlot, L, Position};
  const bool bPickTab = Modifiers & Qt::ShiftModifier;
  // A plain click toggles the line's current nibble. A Shift-press starts from the value for a
  // drag distance of 0.
  const uint8_t Nibble = bPickTab ? DraggedBreakpoint(0) : ToggledBreakpoint(Work->LineBreakpoints.Nibble(cSlot, L));
  // Only a Shift-press goes on to pick a tab by dragging.
  if (!bPickTab) MarginDrag.cSlot = -1;
  Work->SetLineBreakpoint(cSlot, L, Nibble);
}

bool TEmulatorController::DragBreakpointMargin(QPoint Position) {
  if (MarginDrag.cSlot < 0) return false;
  const QPoint Moved = Position - MarginDrag.Press;
  // Only the straight-line distance from the press point matters, so an equal drag in any
  // direction picks the same value. When the value is unchanged, nothing is written and the view
  // does not repaint.
  const uint8_t Nibble = DraggedBreakpoint(std::hypot(Moved.x(), Moved.y()));
  if (Nibble == Work->LineBreakpoints.Nibble(MarginDrag.cSlot, MarginDrag.Line)) return false;
  Work->SetLineBreakpoint(MarginDrag.cSlot, MarginDrag.Line, Nibble);
  return true;
}

// Always returns true. Painting sits between save and restore so this pen, brush and antialiasing
// do not affect the editor's other drawing. Lines that are not code draw each case fainter or not
// at all.
bool TEmulatorController::PaintBreakpointMargin(int cSlot, QPainter& Painter, const QRect& Field, int32_t L) {
  const uint8_t Nibble = Work->LineBreakpoints.Nibble(cSlot, L);
  const TLineFields* Fields = Work->LineFields.Find(cSlot, L);
  const bool bCode = Fields && Fields->bCode;
  const QPoint Centre = Field.center();
  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing);
  // Nibble 0 and nibbles 10 to 14 show only a small dot, and only on code lines.
  if (Nibble == 0 || (Nibble >= 10 && Nibble <= 14)) {
    if (bCode) {
      Painter.setPen(Qt::NoPen);
      Painter.setBrush(ToQColor(0x800000));  // navy
      Painter.drawEllipse(QRect(Centre - QPoint(2, 2), Centre + QPoint(2, 2)));
    }
  } else if (Nibble <= 9) {
    if (bCode) Painter.fillRect(Field, ToQColor(0xFFC0FF));
    Painter.setPen(ToQColor(bCode ? 0xFF00FF : 0xFF80FF));
    Painter.drawText(QRect(Field.left(), Field.top(), Field.width(), Field.height()), Qt::AlignCenter,
                     QString::number(Nibble));
  } else {
    Painter.setPen(QPen(Qt::red, 2));
    Painter.setBrush(bCode ? QBrush(Qt::red) : Context.Window.palette().button());
    Painter.drawEllipse(QRect(Centre - QPoint(6, 6), Centre + QPoint(6, 6)));
  }
  Painter.restore();
  return true;
}

}  // namespace quor::ui
