#pragma once
// What a mouse press does, by the field of the view under the pointer (the control that shows
// the document finds the field, the line and the column; vfChars is the text).
#include <cstdint>

#include "editor/commands/key_codes.h"
#include "editor/view/margin_fields.h"

namespace quor {

class TPNXEditor;

class TPointerCommands {
 public:
  explicit TPointerCommands(TPNXEditor& Editor) : Editor(Editor) {}

  // A left press on Field of line L at Column (the text's column; ignored in the margin).
  // bAfterDoubleClick: the press belongs to a double click just handled, and does nothing.
  void LeftPress(TVisibleField Field, int32_t L, int32_t Column, TShiftState Shift, bool bAfterDoubleClick);
  // Dragging with the button held: the selection's end follows (column 1 in the margin).
  void DragTo(TVisibleField Field, int32_t L, int32_t Column);
  void DoubleClick(TVisibleField Field, int32_t L, TShiftState Shift);

 private:
  // A press on the error field: an ignored message is no longer ignored; else an error ("E")
  // goes; else the message becomes ignored.
  void CycleError(int32_t L);

  TPNXEditor& Editor;
};

}  // namespace quor
