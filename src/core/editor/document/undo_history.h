#pragma once
// The undo and redo history of one document. Every editing command runs inside a command
// bracket; the fragments the document records during it become one step, except that typing
// on one line within two seconds of the previous step joins that step.
#include <cstdint>
#include <functional>
#include <vector>

#include "editor/document/undo_records.h"

namespace quor {

class TEditorDocument;

// Called while a step is applied: fragments done so far and in all.
using TUndoProgressEvent = std::function<void(int32_t Done, int32_t Total)>;

class TUndoHistory final : public TUndoRecorder {
 public:
  // Steps of more fragments than this report their progress.
  static constexpr int32_t SlowStepFragments = 200;
  // Timer ticks (100 ms each) within which typing on one line joins the previous step.
  static constexpr int32_t MergeTicks = 20;

  // The command bracket. Brackets may nest; only the outermost one makes a step. Changes made
  // outside any bracket become a step of their own when the next command starts, so the
  // history always matches the document.
  void BeginCommand(const TUndoViewRec& View);
  void EndCommand(const TUndoViewRec& View);
  // Makes the changes recorded outside any bracket a step of their own (View before and after).
  void CommitPending(const TUndoViewRec& View);

  // Applies the step at the top to the document and moves the top back by one; View becomes
  // the view before the step. False when there is nothing to undo. Inside a bracket, the
  // bracket then records nothing.
  bool Undo(TEditorDocument& Document, TUndoViewRec& View, const TUndoProgressEvent& Progress);
  // Applies the step after the top again and makes it the top; View becomes the view after
  // the step. False when there is nothing to redo.
  bool Redo(TEditorDocument& Document, TUndoViewRec& View, const TUndoProgressEvent& Progress);
  bool CanUndo() const { return UndoEnabled && cUndopTop >= 0; }
  bool CanRedo() const { return UndoEnabled && cUndopTop + 1 < static_cast<int32_t>(Records.size()); }

  // Frees every record and enables undo again (after loading or unloading a document).
  void ClearHistory();
  // Stops recording (while a document loads) until the history is next cleared.
  void Disable() {
    UndoEnabled = false;
    Undo_pChanges.clear();
  }
  void Tick() { ++FUndoTicks; }

  // The record the next undo applies to, or nullptr when everything is undone.
  const TUndoRec* Top() const { return cUndopTop >= 0 ? &Records[cUndopTop] : nullptr; }
  int32_t RecordCount() const { return static_cast<int32_t>(Records.size()); }
  int32_t PendingCount() const { return static_cast<int32_t>(Undo_pChanges.size()); }

  bool IsRecording() const override { return UndoEnabled; }
  void RecordFragment(TUndoFragRec&& Fragment) override;
  void ForgetHistory() override;

  bool UndoEnabled = true;
  bool bInUndoCommand = false;  // the command in progress is an undo or a redo
  TUndoViewRec UndoView;        // the view when the command in progress started
  int32_t FUndoTicks = 0;       // timer ticks since the newest step was made
  int32_t FUndoProgress = 0;    // fragments applied of the step being applied

 private:
  // Turns the pending fragments into a new step after the top; the steps after the top go.
  void Commit(const TUndoViewRec& Before, const TUndoViewRec& After);
  // The pending change is typing on the line of the newest step, soon after it was made.
  bool JoinsTopStep() const;
  // The pending fragments newest first, the order in which they undo; none stay pending.
  TUndoFragList TakePending();
  // Applies fragments in order; returns what the document recorded meanwhile, newest first.
  TUndoFragList Apply(TEditorDocument& Document, const TUndoFragList& Fragments, const TUndoProgressEvent& Progress);

  std::vector<TUndoRec> Records;  // oldest first
  int32_t cUndopTop = -1;         // index of the top record, -1 when everything is undone
  TUndoFragList Undo_pChanges;    // fragments of the command in progress, oldest first
  int32_t nDepth = 0;             // brackets open
};

}  // namespace quor
