// Keys: each key event goes through the key map as a virtual key code with its modifiers, and
// the characters it types go to the editor's character handling. Tab and Backtab stay in the
// editor rather than move the focus.
#include <QKeyEvent>

#include "controls/editor_view.h"
#include "controls/key_translation.h"

namespace quor::ui {

bool TEditorView::event(QEvent* Event) {
  if (Event->type() == QEvent::ShortcutOverride) {
    // A key the editor binds, or one that types, belongs to the editor while it has the focus,
    // not to a shortcut of the window around it.
    auto* Key = static_cast<QKeyEvent*>(Event);
    const TTranslatedKey Translated = TranslateKey(*Key);
    const TKeyEntry& Entry = Core.Keys.Lookup(Translated.Shift, Translated.Key);
    if ((Translated.Key != 0 && Entry.bBound && Entry.Action != eaNone) || !TypedCharacters(*Key).empty()) {
      Event->accept();
      return true;
    }
  }
  return QWidget::event(Event);
}

bool TEditorView::focusNextPrevChild(bool) { return false; }

void TEditorView::keyPressEvent(QKeyEvent* Event) {
  const TTranslatedKey Translated = TranslateKey(*Event);
  if (Translated.Key != 0) Core.KeyDown(Translated.Key, Translated.Shift);
  for (const char Char : TypedCharacters(*Event)) Core.KeyPress(Char);
  RestartBlink();
  Refresh();
  Event->accept();
}

void TEditorView::keyReleaseEvent(QKeyEvent* Event) {
  const TTranslatedKey Translated = TranslateKey(*Event);
  if (Translated.Key != 0 && !Event->isAutoRepeat()) Core.KeyUp(Translated.Key, Translated.Shift);
  Event->accept();
}

}  // namespace quor::ui
