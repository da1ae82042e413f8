#pragma once
// Setting the selection: explicitly, by dragging, by word, line, block or document, and the
// selection mode.
#include <cstdint>

#include "editor/view/view_state.h"

namespace quor {

class TPNXEditor;

class TSelectionCommands {
 public:
  explicit TSelectionCommands(TPNXEditor& Editor) : Editor(Editor) {}

  // Anchor (X1, Y1) and end (X2, Y2); reports whether the view needed updating.
  void SetSelect(int32_t X1, int32_t Y1, int32_t Y2, int32_t X2);
  // Starts a selection at (X, Y): anchor and end both there.
  void StartSelect(int32_t X, int32_t Y);
  // Moves the selection's end to (X, Y).
  void UpdateSelect(int32_t X, int32_t Y);
  void SelectWord();
  void SelectLine();
  void SelectBlock();
  void SelectAll();
  void SetSelectMode(TSelectType Mode);
  void SelectModeNext();
  // A double click in the text: the word at the caret, then at the same caret place the line,
  // the block, the whole document and the word again (backwards with bBackwards).
  void DoubleClick(bool bBackwards);

 private:
  enum TClickStep : uint8_t { csWord, csLine, csBlock, csAll, csCount };
  // Sets the selection; true when what is selected changed (then the view is updated).
  bool Select(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);

  TPNXEditor& Editor;
  TClickStep Step = csWord;
  int32_t StepRow = 0;  // the caret place of the last double click
  int32_t StepColumn = 0;
};

}  // namespace quor
