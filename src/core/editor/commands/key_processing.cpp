// Keys and typed text reaching the editor.
#include <algorithm>
#include <cstdio>

#include "common/text.h"
#include "editor/editor.h"

namespace quor {
namespace {

// An escape's count is capped, so a long run of digits cannot keep the editor busy for ever.
constexpr int32_t MaxEscapeCount = 1000;

// The letters that end a "^" escape in InsertText. Any other character between "^" and one of
// these is skipped, apart from the digits of the count.
bool IsEscapeCommand(char c) {
  return c == 'd' || c == 'u' || c == 'l' || c == 'r' || c == 'e' || c == 'm' || c == 'x';
}

}  // namespace

// Key codes outside [0, KeyCodeCount) are dropped before anything is recorded. The key and its
// shift state are reported, then looked up in the key table. An unbound entry or eaNone does
// nothing.
void TPNXEditor::ProcessKey(int32_t Key, TShiftState Shift) {
  if (Key < 0 || Key >= KeyCodeCount) return;
  LastKey = Key;
  // Only the Shift, Alt and Ctrl bits are kept, so other bits of Shift cannot make a bound key
  // miss its entry in the lookup.
  LastShift = Shift & (ssShift | ssAlt | ssCtrl);
  char Text[32];
  // The key is shown in hex, padded to four places, followed by the masked shift state as a
  // decimal number.
  std::snprintf(Text, sizeof Text, "%4x %d", static_cast<unsigned>(Key), LastShift);
  Report(Text);
  const TKeyEntry& Entry = Keys.Lookup(LastShift, Key);
  if (!Entry.bBound || Entry.Action == eaNone) return;
  BeginCommand();
  RunAction(Entry.Action);
  EndCommand();
}

// The host gets the key first; when it returns true, the editor does not process it.
void TPNXEditor::KeyDown(int32_t Key, TShiftState Shift) {
  if (!Host.KeyDown(*this, Key, Shift)) ProcessKey(Key, Shift);
}

void TPNXEditor::KeyPress(char Char) {
  if (Host.KeyPress(*this, Char)) return;
  // Characters below a blank, including tab, CR and LF, are dropped here. Bytes of 0x80 and above
  // pass because of the unsigned cast.
  if (static_cast<unsigned char>(Char) < ' ') return;
  BeginCommand();
  Editing.InsertChar(Char);
  EndCommand();
}

// Key releases go to the host only.
void TPNXEditor::KeyUp(int32_t Key, TShiftState Shift) { Host.KeyUp(*this, Key, Shift); }

// The whole text is a single command. CR, LF and CR LF each start a new line. A "^" begins an
// escape made of an optional count and a command letter, so "^3d" moves down three lines. If the
// text ends before a command letter, the unfinished escape is dropped.
void TPNXEditor::InsertText(std::string_view S) {
  BeginCommand();
  for (size_t i = 0; i < S.size(); ++i) {
    const char c = S[i];
    if (c == '\r' || c == '\n') {
      // A line break in the text starts a new line (CR LF counts once).
      if (c == '\r' && i + 1 < S.size() && S[i + 1] == '\n') ++i;
      Editing.Carret();
      continue;
    }
    if (c != '^') {
      // Control characters other than line breaks are dropped.
      if (static_cast<unsigned char>(c) >= ' ') Editing.InsertChar(c);
      continue;
    }
    int32_t Count = 0;
    bool bCounted = false;
    for (++i; i < S.size(); ++i) {
      const char e = S[i];
      if (IsDigit(e)) {
        // The count saturates, so "^99999d" runs at most 1000 steps.
        Count = std::min(Count * 10 + (e - '0'), MaxEscapeCount);
        bCounted = true;
      } else if (IsEscapeCommand(e)) {
        break;
      }
    }
    if (i == S.size()) break;
    const char Command = S[i];
    // Without digits the step runs once, while "^0d" runs it no times.
    for (int32_t n = bCounted ? Count : 1; n > 0; --n) {
      // The caret place, the line count and the line length are taken before each step, so that
      // the check below can see whether the step did anything.
      const int32_t Row = CurrentLine();
      const int32_t Column = CaretColumn();
      const int32_t nLines = Document.FnLines();
      const size_t Length = CurrentText().size();
      switch (Command) {
        case 'd': Movement.CurDown(false); break;
        case 'u': Movement.CurUp(false); break;
        case 'l': Movement.CurLeft(false); break;
        case 'r': Movement.CurRight(false); break;
        case 'e': Movement.GotoEOL(false); break;
        case 'm': Editing.Carret(); break;
        case 'x': Editing.DeleteChar(); break;
        default: break;
      }
      // Repeating what no longer changes anything would only spin.
      if (Row == CurrentLine() && Column == CaretColumn() && nLines == Document.FnLines() &&
          Length == CurrentText().size()) {
        break;
      }
    }
  }
  EndCommand();
}

}  // namespace quor
