#pragma once
// What an editor's view shows: the first line and column shown, the caret and the selection.
// Undo records keep one from before and one from after each step.
#include <cstdint>

namespace quor {

struct TUndoViewRec {
  int32_t Top = 1;     // first line shown
  int32_t Row = 1;     // caret line
  int32_t VTop = 1;    // Top's number among the visible lines
  int32_t VRow = 1;    // Row's number among the visible lines
  int32_t Left = 1;    // first column shown
  int32_t Column = 1;  // caret column
  // The selection's anchor (SelX1, SelY1) and end (SelX2, SelY2) as column, line; the
  // selection is empty when they are equal.
  int32_t SelX1 = 0;
  int32_t SelY1 = 0;
  int32_t SelX2 = 0;
  int32_t SelY2 = 0;

  bool operator==(const TUndoViewRec&) const = default;
};

}  // namespace quor
