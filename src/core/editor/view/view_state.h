#pragma once
// The state of the view onto a document: the shown part, the caret, the selection and its
// mode, and the size of the view in character cells. The view never owns text.
#include <cstdint>

#include "editor/view/fold_model.h"
#include "editor/view/view_record.h"

namespace quor {

enum TSelectType : uint8_t { stStandard, stColumn, stLine };

// No caret column lies beyond the column after the longest line a saved file can hold.
inline constexpr int32_t MaxCaretColumn = 65536;
// The column that stands for "to the end of the line" in whole-line selections.
inline constexpr int32_t EndOfLineColumn = 65535;

// The view's size in whole character cells and how it scrolls; the control that shows the
// document sets it whenever its size or font changes.
struct TViewGeometry {
  int32_t nRows = 0;  // 0 until the control knows its size
  int32_t nColumns = 0;
  // Rows and columns kept between the caret and the view's edges; negative keeps none.
  int32_t FScrollThresh = 2;
  // Rows between the top of the view and a line jumped to; negative: a quarter of the rows.
  int32_t FixedScrollPos = -1;

  int32_t ScrollPos() const { return FixedScrollPos >= 0 ? FixedScrollPos : nRows / 4; }
};

// A selection in order: from (X1, Y1) to (X2, Y2).
struct TSelRange {
  int32_t X1 = 0;
  int32_t Y1 = 0;
  int32_t X2 = 0;
  int32_t Y2 = 0;
};

// The columns [First, End) of a line that a selection covers; End -1 runs to the end of the
// line, and First == End means nothing.
struct TSelColumns {
  int32_t First = 0;
  int32_t End = 0;
  bool Any() const { return First != End; }
};

class TEditorView {
 public:
  // --- Selection (view_state.cpp)
  bool HasSelection() const;
  TSelRange NormalisedSelection() const;
  TSelColumns SelectionColumns(const TSelRange& Range, int32_t L) const;
  void ClearSelection();
  // Anchor and end as given.
  void SetSelection(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
  // Whether two views select the same text (all empty selections are alike).
  bool SameSelection(const TUndoViewRec& Other) const;

  // --- Caret and scrolling (view_state.cpp)
  // Puts the caret at line L, column Column (kept within 1 .. MaxCaretColumn).
  void SetCaret(int32_t L, int32_t Column);
  // Takes the first shown line and the caret line to visible lines (the first at or after
  // them, else the last visible line) and numbers them among the visible lines.
  void PlaceOnVisibleLines(const TFoldModel& Folds);
  // Moves the first shown line and column so the caret keeps the scroll threshold's distance
  // from the edges (the caret line must be visible).
  void KeepCaretInView(const TFoldModel& Folds);
  // Makes the line that lies the fixed scroll distance above the caret line the first shown.
  void ShiftToFixedPos(const TFoldModel& Folds);
  // Lines that PageUp and PageDown move over.
  int32_t PageLines() const;

  TUndoViewRec FView;
  int32_t FCurr = 0;  // the caret line (the same as FView.Row once placed), 0 when none
  int32_t FPage = 0;  // the first line shown
  TSelectType FSelectMode = stStandard;
  TViewGeometry Geometry;
  int32_t FRunLine = 0;     // the emulator's current line
  int32_t FMarkedLine = 0;  // the line the owner marks
};

}  // namespace quor
