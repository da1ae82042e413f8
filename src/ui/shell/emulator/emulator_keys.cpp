// The function keys F4 (follow), F7 (step), F8 (run / stop) and F9 (stop) come before any
// control of the window, the editors' key map included; while the machine runs on the
// emulator page, keys reach nothing but the terminal.
#include <QKeyEvent>
#include <QMainWindow>

#include "controls/console_view.h"
#include "shell/emulator/emulator_controller.h"
#include "shell/emulator_page.h"

namespace quor::ui {

bool TEmulatorController::InsideWindow(QObject* Watched) const {
  const auto* Widget = qobject_cast<const QWidget*>(Watched);
  return Widget && Widget->window() == &Context.Window;
}

bool TEmulatorController::FunctionKey(int Key) {
  switch (Key) {
    case Qt::Key_F4: ToggleFollow(); return true;
    case Qt::Key_F7: StepEmulation(); return true;
    case Qt::Key_F8: RunEmulation(); return true;
    case Qt::Key_F9: Run->EmuStop(); return true;
    default: return false;
  }
}

bool TEmulatorController::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::ShortcutOverride && InsideWindow(Watched)) {
    const int Key = static_cast<QKeyEvent*>(Event)->key();
    if (Key == Qt::Key_F4 || Key == Qt::Key_F7 || Key == Qt::Key_F8 || Key == Qt::Key_F9) {
      Event->accept();
      return false;
    }
  }
  if (Event->type() != QEvent::KeyPress || !InsideWindow(Watched)) return QObject::eventFilter(Watched, Event);
  const auto* Key = static_cast<QKeyEvent*>(Event);
  if (Key->modifiers() == Qt::NoModifier && FunctionKey(Key->key())) return true;
  if (RunTimer.isActive() && Context.Pages.Shows(EmuPage) && Watched != &EmuPage->TerminalView()) return true;
  return QObject::eventFilter(Watched, Event);
}

}  // namespace quor::ui
