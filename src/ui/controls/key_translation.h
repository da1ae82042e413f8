#pragma once
// Qt's key events in the key map's terms: the platform's virtual key codes and the Shift, Alt
// and Ctrl bits. This is the one place where Qt keys become key-map keys.
#include <QKeyEvent>
#include <cstdint>
#include <string>

#include "editor/commands/key_codes.h"

namespace quor::ui {

struct TTranslatedKey {
  int32_t Key = 0;  // 0: no key of the key map
  TShiftState Shift = 0;
};

TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers);

// The virtual key code of a key event. Symbols typed with Shift count as the key that carries
// them on a US keyboard (Shift+1 is the key "1", Shift+= is PLUS), as the key map expects.
TTranslatedKey TranslateKey(const QKeyEvent& Event);

// The characters a key event types, in Latin-1, for the editor's character handling: none
// while Ctrl or Alt alone is held (those keys are commands), and none outside Latin-1.
std::string TypedCharacters(const QKeyEvent& Event);

}  // namespace quor::ui

namespace quor::ui {

// The code a key gives a console (and a hex panel): the console's codes for the keys that type
// nothing (arrows 1-4, Page Up 5, Page Down 6, Insert 14, Delete 15, Home 22, End 23, F1-F12
// 128-139), else the character it types (Latin-1, control characters included); 0 for none.
int ConsoleKeyCode(const QKeyEvent& Event);

}  // namespace quor::ui
