#pragma once
// Caret movement. With bExtend (Shift held) the selection grows from the caret, or from where
// it started, to the caret's new place; without, the selection is cleared.
#include <cstdint>

namespace quor {

class TPNXEditor;

class TMovementCommands {
 public:
  explicit TMovementCommands(TPNXEditor& Editor) : Editor(Editor) {}

  void CurUp(bool bExtend);
  void CurDown(bool bExtend);
  void CurLeft(bool bExtend);
  void CurRight(bool bExtend);
  void PageUp(bool bExtend);
  void PageDown(bool bExtend);
  void WordLeft(bool bExtend);
  void WordRight(bool bExtend);
  void GotoSOL(bool bExtend);
  void GotoEOL(bool bExtend);
  void GotoSOF(bool bExtend);
  void GotoEOF(bool bExtend);
  // The caret to line L, column Column, as a movement.
  void MoveTo(int32_t L, int32_t Column, bool bExtend);
  // Moves the view and the caret together by Lines visible lines (down when positive), so the
  // caret keeps its place on the screen.
  void ScrollBy(int32_t Lines, bool bExtend);

 private:
  bool IsWordChar(int32_t L, int32_t Column) const;

  TPNXEditor& Editor;
};

}  // namespace quor
