/*
 * Turns Qt key events into the numbers the rest of the program uses. ShiftStateOf reduces the
 * modifiers to Shift, Alt and Ctrl bits. TranslateKey gives a key code with that state, trying the
 * keypad codes first, then letters, digits and function keys by arithmetic, and last the
 * SpecialKeys table. TypedCharacters gives the text a press types, as single bytes. ConsoleKeyCode
 * maps a press to the emulator console's key codes, falling back to the typed character.
 */
#include "controls/key_translation.h"

#include "emulator/console.h"

namespace quor::ui {
namespace {

// Virtual key codes the key-name table has no name for but a key map may give by number.
constexpr int32_t VkOem1 = 186;      // ; :
constexpr int32_t VkOemPlus = 187;   // = +
constexpr int32_t VkOemComma = 188;  // , <
constexpr int32_t VkOemMinus = 189;  // - _
constexpr int32_t VkOemPeriod = 190; // . >
constexpr int32_t VkOem2 = 191;      // / ?
constexpr int32_t VkOem3 = 192;      // ` ~
constexpr int32_t VkOem4 = 219;      // [ {
constexpr int32_t VkOem5 = 220;      // \ |
constexpr int32_t VkOem6 = 221;      // ] }
constexpr int32_t VkOem7 = 222;      // ' "

// One row of SpecialKeys: a Qt key and the code it translates to.
struct TKeyCode {
  int QtKey;
  int32_t Code;
};

// Searched in order and the first match wins; Tab and Backtab both give 9, and a shifted and
// unshifted punctuation key share one code.
constexpr TKeyCode SpecialKeys[] = {
    {Qt::Key_Backspace, 8},   {Qt::Key_Tab, 9},        {Qt::Key_Backtab, 9},     {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},      {Qt::Key_Shift, 16},     {Qt::Key_Control, 17},    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},      {Qt::Key_CapsLock, 20},  {Qt::Key_Escape, 27},     {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},     {Qt::Key_PageDown, 34},  {Qt::Key_End, 35},        {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},       {Qt::Key_Up, 38},        {Qt::Key_Right, 39},      {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},     {Qt::Key_Delete, 46},    {Qt::Key_Help, 47},       {Qt::Key_Meta, 91},
    {Qt::Key_Menu, 93},       {Qt::Key_Sleep, 95},     {Qt::Key_NumLock, 144},   {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, VkOem1}, {Qt::Key_Colon, VkOem1}, {Qt::Key_Equal, VkOemPlus}, {Qt::Key_Plus, VkOemPlus},
    {Qt::Key_Comma, VkOemComma}, {Qt::Key_Less, VkOemComma}, {Qt::Key_Minus, VkOemMinus},
    {Qt::Key_Underscore, VkOemMinus}, {Qt::Key_Period, VkOemPeriod}, {Qt::Key_Greater, VkOemPeriod},
    {Qt::Key_Slash, VkOem2},  {Qt::Key_Question, VkOem2}, {Qt::Key_QuoteLeft, VkOem3},
    {Qt::Key_AsciiTilde, VkOem3}, {Qt::Key_BracketLeft, VkOem4}, {Qt::Key_BraceLeft, VkOem4},
    {Qt::Key_Backslash, VkOem5}, {Qt::Key_Bar, VkOem5},  {Qt::Key_BracketRight, VkOem6},
    {Qt::Key_BraceRight, VkOem6}, {Qt::Key_Apostrophe, VkOem7}, {Qt::Key_QuoteDbl, VkOem7},
    // The shifted digits of a US keyboard.
    {Qt::Key_ParenRight, '0'}, {Qt::Key_Exclam, '1'},  {Qt::Key_At, '2'},        {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},    {Qt::Key_Percent, '5'},  {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},  {Qt::Key_ParenLeft, '9'},
};

// The keypad's keys have codes of their own.
int32_t KeypadCode(int QtKey) {
  // Keypad digits run from 96, so keypad 7 gives 103. Zero means the key has no keypad code.
  if (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9) return 96 + (QtKey - Qt::Key_0);
  switch (QtKey) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma: return 110;
    case Qt::Key_Slash: return 111;
    case Qt::Key_Enter: return 13;
    default: return 0;
  }
}

}  // namespace

TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers) {
  // Any other modifier, such as Meta, leaves no bit.
  TShiftState Shift = 0;
  if (Modifiers & Qt::ShiftModifier) Shift |= ssShift;
  if (Modifiers & Qt::AltModifier) Shift |= ssAlt;
  if (Modifiers & Qt::ControlModifier) Shift |= ssCtrl;
  return Shift;
}

TTranslatedKey TranslateKey(const QKeyEvent& Event) {
  const int QtKey = Event.key();
  // Key stays 0 when nothing below matches.
  TTranslatedKey Result{0, ShiftStateOf(Event.modifiers())};
  // Backtab is how Qt names Shift+Tab; the key map sees Tab with Shift.
  if (QtKey == Qt::Key_Backtab) Result.Shift |= ssShift;
  if (Event.modifiers() & Qt::KeypadModifier) {
    Result.Key = KeypadCode(QtKey);
    // A keypad key without a keypad code, such as an arrow, falls through to the ordinary mapping.
    if (Result.Key != 0) return Result;
  }
  if ((QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z) || (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9)) {
    // Qt's codes for A to Z and 0 to 9 equal their ASCII uppercase letters and digits.
    Result.Key = QtKey;  // letters and digits are their own codes
  } else if (QtKey >= Qt::Key_F1 && QtKey <= Qt::Key_F24) {
    // F1 gives 112, so F5 gives 116 and F24 gives 135.
    Result.Key = 112 + (QtKey - Qt::Key_F1);
  } else {
    for (const TKeyCode& Entry : SpecialKeys) {
      if (Entry.QtKey == QtKey) {
        Result.Key = Entry.Code;
        break;
      }
    }
  }
  return Result;
}

std::string TypedCharacters(const QKeyEvent& Event) {
  const TShiftState Shift = ShiftStateOf(Event.modifiers());
  const bool bCtrl = (Shift & ssCtrl) != 0;
  const bool bAlt = (Shift & ssAlt) != 0;
  // Ctrl with Alt together is AltGr on some platforms, which types characters.
  if (bCtrl != bAlt) return {};
  std::string Characters;
  for (const QChar Char : Event.text()) {
    const char16_t Code = Char.unicode();
    // Keeps code units 32 to 255 except 127, each as one byte: 'é' (233) is kept, while a tab or
    // any character above 255 is dropped.
    if (Code >= 32 && Code < 256 && Code != 127) Characters += static_cast<char>(Code);
  }
  return Characters;
}

}  // namespace quor::ui

namespace quor::ui {

int ConsoleKeyCode(const QKeyEvent& Event) {
  static constexpr std::pair<int, int> Keys[] = {
      {Qt::Key_Up, TConsole::kUp},         {Qt::Key_Down, TConsole::kDown},
      {Qt::Key_Left, TConsole::kLeft},     {Qt::Key_Right, TConsole::kRight},
      {Qt::Key_PageUp, TConsole::kPageUp}, {Qt::Key_PageDown, TConsole::kPageDown},
      {Qt::Key_Insert, TConsole::kInsert}, {Qt::Key_Delete, TConsole::kDelete},
      {Qt::Key_Home, TConsole::kHome},     {Qt::Key_End, TConsole::kEnd},
      {Qt::Key_Return, '\r'},              {Qt::Key_Enter, '\r'},
      {Qt::Key_Backspace, '\b'},           {Qt::Key_Escape, 27},
      {Qt::Key_Tab, '\t'}};
  const int QtKey = Event.key();
  // F1 to F12 map onto codes counted up from kF1, so F3 gives kF1 + 2. Higher function keys fall
  // through.
  if (QtKey >= Qt::Key_F1 && QtKey <= Qt::Key_F12) return TConsole::kF1 + (QtKey - Qt::Key_F1);
  for (const auto& [Key, Code] : Keys) {
    if (Key == QtKey) return Code;
  }
  const QString Text = Event.text();
  // A press with no text, such as a bare modifier, gives 0.
  if (Text.isEmpty()) return 0;
  const char16_t Code = Text.front().unicode();
  // Only the first character counts, and one above 255 gives 0.
  return Code < 256 ? Code : 0;
}

}  // namespace quor::ui
