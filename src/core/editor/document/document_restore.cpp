// Applying the undo history's fragments to the document.
#include "editor/document/document.h"

namespace quor {
namespace {

// The fields a line and its undo fragment share, copied either way; the one list keeps the
// two directions from drifting apart.
template <typename TTo, typename TFrom>
void CopyLineFields(TTo& To, const TFrom& From) {
  To.Text = From.Text;
  To.Flags = From.Flags;
  To.Mark = From.Mark;
  To.SMark = From.SMark;
  To.Stamp = From.Stamp;
  To.Session = From.Session;
  To.ErrorMsg = From.ErrorMsg;
  To.ErrorMsgIgnore = From.ErrorMsgIgnore;
  To.UserMsg = From.UserMsg;
  To.UserMsg2 = From.UserMsg2;
  To.Changed = From.Changed;
  To.Author = From.Author;
  To.UserFlags = From.UserFlags;
}

}  // namespace

TUndoFragRec TEditorDocument::Snapshot(int32_t L, TUndoFragType Type) const {
  TUndoFragRec Fragment;
  Fragment.UndoFragType = Type;
  Fragment.LineNo = L;
  CopyLineFields(Fragment, *FLines[L - 1]);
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
  CopyLineFields(Line, Fragment);
  Line.Mark = MarkNone;  // so that the line's own marker does not count as held elsewhere
  Line.Mark = RestorableMark(Fragment.Mark);
  NoteChange();
}

void TEditorDocument::RestoreLine(const TUndoFragRec& Fragment) {
  const int32_t L = Fragment.LineNo;
  TLine* Line = this->Line(L);
  if (!Line) return;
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
  if (Recorder.IsRecording()) Recorder.RecordFragment(DeleteLineFragment(L));
  RestoreFields(Line, Fragment);
  InheritLevels(L);
  Compress(L, smFull);
}

}  // namespace quor
