// Applying the undo history's fragments to the document.
#include "editor/document.h"

namespace quor {

TUndoFragRec TEditorDocument::Snapshot(int32_t L, TUndoFragType Type) const {
  // L is 1-based while FLines is 0-based. There is no range check here, so callers must pass a
  // line that exists.
  const TLine& Line = *FLines[L - 1];
  TUndoFragRec Fragment;
  Fragment.UndoFragType = Type;
  Fragment.LineNo = L;
  Fragment.Text = Line.Text;
  Fragment.Flags = Line.Flags;
  Fragment.Mark = Line.Mark;
  Fragment.SMark = Line.SMark;
  Fragment.Stamp = Line.Stamp;
  Fragment.Session = Line.Session;
  Fragment.ErrorMsg = Line.ErrorMsg;
  Fragment.ErrorMsgIgnore = Line.ErrorMsgIgnore;
  Fragment.UserMsg = Line.UserMsg;
  Fragment.UserMsg2 = Line.UserMsg2;
  Fragment.Changed = Line.Changed;
  Fragment.Author = Line.Author;
  Fragment.UserFlags = Line.UserFlags;
  return Fragment;
}

uint8_t TEditorDocument::RestorableMark(uint8_t Mark) const {
  if (Mark == MarkNone || Mark == MarkGeneral) return Mark;
  for (const auto& Line : FLines) {
    if (Line->Mark == Mark) return MarkNone;
  }
  return Mark;
}

void TEditorDocument::RestoreFields(TLine& Line, const TUndoFragRec& Fragment) {
  Line.Text = Fragment.Text;
  Line.Flags = Fragment.Flags;
  Line.Mark = MarkNone;  // so that the line's own marker does not count as held elsewhere
  Line.Mark = RestorableMark(Fragment.Mark);
  Line.SMark = Fragment.SMark;
  Line.Stamp = Fragment.Stamp;
  Line.Session = Fragment.Session;
  Line.ErrorMsg = Fragment.ErrorMsg;
  Line.ErrorMsgIgnore = Fragment.ErrorMsgIgnore;
  Line.UserMsg = Fragment.UserMsg;
  Line.UserMsg2 = Fragment.UserMsg2;
  Line.Changed = Fragment.Changed;
  Line.Author = Fragment.Author;
  Line.UserFlags = Fragment.UserFlags;
  // Restoring counts as an edit: the document's stamp and both changed flags are set.
  FStamp = TimeDate;
  FDocChanged = true;
  EditChangedF = true;
}

void TEditorDocument::RestoreLine(const TUndoFragRec& Fragment) {
  const int32_t L = Fragment.LineNo;
  TLine* Line = this->Line(L);
  if (!Line) return;
  // The current contents are snapshotted before the overwrite, so the replay yields the fragment
  // that reverses it.
  if (Recorder.IsRecording()) Recorder.RecordFragment(Snapshot(L, uftOverwriteLine));
  RestoreFields(*Line, Fragment);
  InheritLevels(L);
  Compress(L, smFull);
  NoteLevelsAfter(L);
}

void TEditorDocument::InsertRestoredLine(const TUndoFragRec& Fragment) {
  const int32_t L = Fragment.LineNo;
  // Never the first line of an empty document: that would start the history afresh while
  // it is being applied.
  if (FLines.empty() || L < 1 || L > FnLines() + 1) return;
  TLine& Line = InsertLineAt(L);
  // Deleting line L is what undoes this insertion.
  if (Recorder.IsRecording()) Recorder.RecordFragment(DeleteLineFragment(L));
  RestoreFields(Line, Fragment);
  InheritLevels(L);
  Compress(L, smFull);
}

}  // namespace quor
