#pragma once
// Moving to lines by what they carry: errors not ignored, markers, user messages, a change of
// author. The Ctrl variants, finding nothing here, hand the walk on to the next or previous
// source through the owner.
#include <cstdint>

#include "editor/editor_host.h"

namespace quor {

class TPNXEditor;

class TLineNavigation {
 public:
  explicit TLineNavigation(TPNXEditor& Editor) : Editor(Editor) {}

  // To the next (bDown) or previous line that has what Reason names (fnrError, fnrMarker,
  // fnrUserMsg, fnrUser2), made visible and shown at the fixed view position.
  void MoveToLineWith(TFindNextReason Reason, bool bDown, bool bCtrl, bool bExtend);
  // To the nearest line whose author differs from the caret line's; going up, to the first
  // line of that author's run.
  void MoveToAuthor(bool bDown, bool bExtend);
  // For the owner carrying a walk into this source: from the first line down, or from the last
  // line up. Finding nothing, the walk is handed on again; false then.
  bool ContinueWalk(TFindNextReason Reason, bool bDown);
  // Whether line L has what Reason names.
  bool LineHas(TFindNextReason Reason, int32_t L) const;
  // Shows line L (opening its folds) with the caret on it, at the fixed view position.
  void ShowAt(int32_t L, bool bExtend);

 private:
  // The first line from From on in the direction that has what Reason names, 0 when none.
  int32_t Search(TFindNextReason Reason, int32_t From, bool bDown) const;
  void HandOn(TFindNextReason Reason, bool bDown);

  TPNXEditor& Editor;
};

}  // namespace quor
