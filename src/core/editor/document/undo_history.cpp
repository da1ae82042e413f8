/*
 * Keeps the undo records of one document along with a top index. Fragments that the document
 * records collect in a pending list. The outermost command bracket then either commits them as a
 * new record after the top, dropping any records beyond it, or discards them when they are quick
 * typing on the top record's line. Undo and Redo replay a record's fragments through the
 * document's restore methods. Those methods record opposite fragments as they run, and Apply
 * collects them to get the other direction's list. A nesting counter makes only the outermost
 * EndCommand commit.
 */
#include "editor/document/undo_history.h"

#include <algorithm>
#include <utility>

#include "editor/document/document.h"

namespace quor {

void TUndoHistory::RecordFragment(TUndoFragRec&& Fragment) {
  // While disabled, fragments are dropped rather than queued.
  if (UndoEnabled) Undo_pChanges.push_back(std::move(Fragment));
}

void TUndoHistory::ForgetHistory() {
  Records.clear();
  cUndopTop = -1;
  Undo_pChanges.clear();
}

void TUndoHistory::ClearHistory() {
  ForgetHistory();
  // ForgetHistory alone leaves UndoEnabled as it is; clearing also turns recording back on.
  UndoEnabled = true;
}

void TUndoHistory::CommitPending(const TUndoViewRec& View) {
  // Only changes made outside every bracket are committed here; inside one, EndCommand handles
  // them.
  if (nDepth == 0 && !Undo_pChanges.empty()) Commit(View, View);
}

void TUndoHistory::BeginCommand(const TUndoViewRec& View) {
  CommitPending(View);
  // Nested brackets only count depth; the view is kept from the outermost start.
  if (nDepth++ > 0) return;
  if (UndoEnabled) UndoView = View;
}

void TUndoHistory::EndCommand(const TUndoViewRec& View) {
  // The depth check keeps an unmatched EndCommand from driving the depth below zero.
  if (nDepth > 0 && --nDepth > 0) return;
  if (bInUndoCommand) {
    bInUndoCommand = false;
    // An undo or redo ran in this bracket, and its replay fragments are already stored; committing
    // them would make a new step and wipe the redo records.
    Undo_pChanges.clear();
    return;
  }
  if (Undo_pChanges.empty()) return;
  // When joining, the top record already restores the line as it was before the first keystroke,
  // so the newer snapshot is not needed.
  if (JoinsTopStep()) {
    Undo_pChanges.clear();
    return;
  }
  Commit(UndoView, View);
}

bool TUndoHistory::JoinsTopStep() const {
  // Only the newest step can take more typing: joining an older one would leave the undone
  // steps after it to be redone over a document they no longer describe.
  if (cUndopTop < 0 || cUndopTop != RecordCount() - 1) return false;
  // 20 ticks of 100 ms gives the two-second joining window.
  if (FUndoTicks >= MergeTicks) return false;
  if (Undo_pChanges.size() != 1 || Undo_pChanges.front().UndoFragType != uftOverwriteLine) return false;
  const TUndoFragList& TopFragments = Records[cUndopTop].UndoFragList;
  return TopFragments.size() == 1 && TopFragments.front().UndoFragType == uftOverwriteLine &&
         TopFragments.front().LineNo == Undo_pChanges.front().LineNo;
}

void TUndoHistory::Commit(const TUndoViewRec& Before, const TUndoViewRec& After) {
  TUndoRec Record;
  Record.UndoFragList = TakePending();
  Record.UndoView = Before;
  Record.RedoView = After;
  // Cuts off the undone records. For example, with top 2 of 5 records, the list is resized to 3,
  // the push makes 4, and the new top is 3.
  Records.resize(static_cast<size_t>(cUndopTop + 1));
  Records.push_back(std::move(Record));
  cUndopTop = RecordCount() - 1;
  FUndoTicks = 0;
}

TUndoFragList TUndoHistory::Apply(TEditorDocument& Document, const TUndoFragList& Fragments,
                                  const TUndoProgressEvent& Progress) {
  // Starts the replay with nothing pending, so the result holds only what the replay recorded.
  Undo_pChanges.clear();
  const auto Total = static_cast<int32_t>(Fragments.size());
  FUndoProgress = 0;
  for (const TUndoFragRec& Fragment : Fragments) {
    switch (Fragment.UndoFragType) {
      case uftInsertLine: Document.InsertRestoredLine(Fragment); break;
      case uftOverwriteLine: Document.RestoreLine(Fragment); break;
      case uftDeleteLine: Document.DelLine(Fragment.LineNo); break;
      case uftVoid: break;
    }
    ++FUndoProgress;
    // Only steps of more than 200 fragments report progress, and only when a callback is given.
    if (Total > SlowStepFragments && Progress) Progress(FUndoProgress, Total);
  }
  return TakePending();
}

TUndoFragList TUndoHistory::TakePending() {
  // The fragments were recorded oldest first; reversing them reverts the latest change first when
  // applied.
  TUndoFragList Pending(std::make_move_iterator(Undo_pChanges.rbegin()), std::make_move_iterator(Undo_pChanges.rend()));
  Undo_pChanges.clear();
  return Pending;
}

bool TUndoHistory::Undo(TEditorDocument& Document, TUndoViewRec& View, const TUndoProgressEvent& Progress) {
  if (!CanUndo()) return false;
  // The current view is kept as the redo view, so a later redo returns to it.
  Records[cUndopTop].RedoView = View;
  // The redo fragments are taken afresh at every undo, so a step that typing joined after a
  // redo is redone whole.
  TUndoFragList Redo = Apply(Document, Records[cUndopTop].UndoFragList, Progress);
  // The reference is taken only after Apply, which runs document code that reports back into this
  // history.
  TUndoRec& Record = Records[cUndopTop];
  Record.RedoFragList = std::move(Redo);
  View = Record.UndoView;
  // Columns are 1-based, so a stored Left below 1 is raised to 1.
  View.Left = std::max(View.Left, 1);
  --cUndopTop;
  // Inside a bracket, the flag makes its EndCommand discard instead of commit.
  bInUndoCommand = nDepth > 0;
  return true;
}

bool TUndoHistory::Redo(TEditorDocument& Document, TUndoViewRec& View, const TUndoProgressEvent& Progress) {
  if (!CanRedo()) return false;
  const int32_t cRecord = cUndopTop + 1;
  // Whatever the document records during a redo is dropped: the record's undo list still undoes
  // the step.
  Apply(Document, Records[cRecord].RedoFragList, Progress);
  View = Records[cRecord].RedoView;
  View.Left = std::max(View.Left, 1);
  cUndopTop = cRecord;
  bInUndoCommand = nDepth > 0;
  return true;
}

}  // namespace quor
