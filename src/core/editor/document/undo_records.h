#pragma once
// The records of the undo history and the interface through which the document reports its
// changes to it.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/view/view_record.h"

namespace quor {

enum TUndoFragType : uint8_t { uftVoid, uftInsertLine, uftOverwriteLine, uftDeleteLine };

// One line as it was (uftInsertLine: put it back before LineNo; uftOverwriteLine: give LineNo
// these contents again), or only a line number (uftDeleteLine: delete LineNo).
struct TUndoFragRec {
  TUndoFragType UndoFragType = uftVoid;
  int32_t LineNo = 0;
  std::string Text;
  uint8_t Flags = 0;
  uint8_t Mark = 0;
  uint8_t SMark = 0;
  uint32_t Stamp = 0;
  int32_t Session = 0;
  std::string ErrorMsg;
  std::string ErrorMsgIgnore;
  std::string UserMsg;
  std::string UserMsg2;
  bool Changed = false;
  std::string Author;
  // The owner's flags (the main window's breakpoint marks) come back with the line too.
  uint16_t UserFlags = 0;
};

// The fragment that undoes the creation of line L.
inline TUndoFragRec DeleteLineFragment(int32_t L) {
  TUndoFragRec Fragment;
  Fragment.UndoFragType = uftDeleteLine;
  Fragment.LineNo = L;
  return Fragment;
}

// Fragments of one step, newest first: the order in which they are applied.
using TUndoFragList = std::vector<TUndoFragRec>;

struct TUndoRec {
  TUndoFragList UndoFragList;  // undoes the step
  TUndoFragList RedoFragList;  // redoes it; filled by undoing it
  TUndoViewRec UndoView;       // the view before the step
  TUndoViewRec RedoView;       // the view after it
};

// What the document tells the undo history.
class TUndoRecorder {
 public:
  // False while undo is disabled (loading): the document then builds no fragments at all.
  virtual bool IsRecording() const = 0;
  virtual void RecordFragment(TUndoFragRec&& Fragment) = 0;
  // The document became a new document (its first line was created): every record goes,
  // whether undo is enabled stays as it is.
  virtual void ForgetHistory() = 0;

 protected:
  ~TUndoRecorder() = default;
};

}  // namespace quor
