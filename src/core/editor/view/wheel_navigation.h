#pragma once
// The mouse wheel over an editor. Over the text it scrolls; over a margin field it walks the
// lines by what the field shows: markers, errors, time stamps, sessions, authors and the user
// fields. Wheel amounts add up, and every 120 units make one step; a step towards the user
// goes down the document, one away from the user goes up.
#include <cstdint>

#include "editor/commands/key_codes.h"
#include "editor/view/margin_fields.h"

namespace quor {

class TPNXEditor;

class TWheelNavigation {
 public:
  static constexpr int32_t UnitsPerStep = 120;

  explicit TWheelNavigation(TPNXEditor& Editor) : Editor(Editor) {}

  // A turn of Delta units (positive away from the user) over Field. ScrollLines is the
  // platform's wheel-scroll line count.
  void ProcessWheel(int32_t Delta, TVisibleField Field, TShiftState Shift, int32_t ScrollLines);

 private:
  // One step; false when it found nothing to go to, so further steps would find nothing either.
  bool Step(TVisibleField Field, bool bDown, TShiftState Shift, int32_t ScrollLines);
  // To the line of the next later (or earlier) value of a line's field than the caret line's:
  // its first line in the document.
  template <typename TField>
  bool MoveToNextValue(TField&& Value, bool bDown);
  // To the next (or previous) line of the caret line's session.
  bool MoveInSession(bool bDown);
  bool Moved(int32_t Before) const;

  TPNXEditor& Editor;
  int32_t Accumulated = 0;  // units not yet making a step
};

}  // namespace quor
