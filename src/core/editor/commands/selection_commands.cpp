/*
 * Every selection change goes through Select, which sets the anchor and the end, updates the view
 * only when the selection changed, and always repaints. The explicit commands also report their
 * coordinates and whether anything changed. Double clicks cycle through word, line, block and
 * whole document, keyed to the caret place of the previous double click.
 */
#include "editor/commands/selection_commands.h"

#include <cstdio>

#include "editor/editor.h"

namespace quor {
namespace {

// Each coordinate is padded to five places, so the report reads like "StartSelect    3,   10,
// 3,   10, true". snprintf cuts a longer text at 95 characters.
std::string SelectText(const char* Name, const TUndoViewRec& View, bool bChanged) {
  char Text[96];
  std::snprintf(Text, sizeof Text, "%s %5d,%5d,%5d,%5d, %s", Name, View.SelX1, View.SelY1, View.SelX2, View.SelY2,
                bChanged ? "true" : "false");
  return Text;
}

}  // namespace

bool TSelectionCommands::Select(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  TEditorView& View = Editor.View;
  const TUndoViewRec Before = View.FView;
  View.SetSelection(X1, Y1, X2, Y2);
  const bool bChanged = !View.SameSelection(Before);
  if (bChanged) Editor.UpdateView();
  Editor.Repaint();
  return bChanged;
}

// The parameters take Y2 before X2, and Select receives them in X, Y order.
void TSelectionCommands::SetSelect(int32_t X1, int32_t Y1, int32_t Y2, int32_t X2) {
  const bool bChanged = Select(X1, Y1, X2, Y2);
  Editor.Report(SelectText("SetSelect ", Editor.View.FView, bChanged));
}

void TSelectionCommands::StartSelect(int32_t X, int32_t Y) {
  const bool bChanged = Select(X, Y, X, Y);
  Editor.Report(SelectText("StartSelect", Editor.View.FView, bChanged));
}

// The anchor is read before Select runs, so it is kept and only the end moves.
void TSelectionCommands::UpdateSelect(int32_t X, int32_t Y) {
  const TUndoViewRec& View = Editor.View.FView;
  const bool bChanged = Select(View.SelX1, View.SelY1, X, Y);
  char Text[64];
  std::snprintf(Text, sizeof Text, "UpdateSelect %5d,%5d, %s", X, Y, bChanged ? "true" : "false");
  Editor.Report(Text);
}

// Grows left while the column before First continues an identifier, and right while End does. End
// is the first column after the word. On "foo bar" with the caret at 6 the selection is 5 to 8.
// Between two non-word characters it stays empty.
void TSelectionCommands::SelectWord() {
  const int32_t L = Editor.CurrentLine();
  const std::string& Text = Editor.CurrentText();
  const TEditorCharClasses& Classes = Editor.CharClasses;
  int32_t First = Editor.CaretColumn();
  int32_t End = First;
  while (Classes.IsIdentNAt(Text, First - 1)) --First;
  while (Classes.IsIdentNAt(Text, End)) ++End;
  Select(First, L, End, L);
}

void TSelectionCommands::SelectLine() {
  const int32_t L = Editor.CurrentLine();
  Select(1, L, EndOfLineColumn, L);
}

// Selects the run of non-empty visible lines around the caret, stopping at an empty line or at the
// end of the visible lines. On an empty line only that line is selected.
void TSelectionCommands::SelectBlock() {
  const int32_t L = Editor.CurrentLine();
  if (!Editor.Document.IsValidLine(L)) return;
  const auto IsEmpty = [&](int32_t Line) { return Editor.Document.GetLineText(Line).empty(); };
  int32_t First = L;
  int32_t Last = L;
  if (!IsEmpty(L)) {
    for (int32_t Up = Editor.GetPrevVLine(First); Up != 0 && !IsEmpty(Up); Up = Editor.GetPrevVLine(Up)) First = Up;
    for (int32_t Down = Editor.GetNextVLine(Last); Down != 0 && !IsEmpty(Down); Down = Editor.GetNextVLine(Down)) {
      Last = Down;
    }
  }
  Select(1, First, EndOfLineColumn, Last);
}

void TSelectionCommands::SelectAll() {
  if (Editor.Document.FnLines() == 0) return;
  Select(1, 1, EndOfLineColumn, Editor.Document.FnLines());
}

void TSelectionCommands::SetSelectMode(TSelectType Mode) {
  Editor.View.FSelectMode = Mode;
  Editor.UpdateView();
  Editor.Repaint();
}

void TSelectionCommands::SelectModeNext() {
  // Cycles through the modes from 0 to stLine and wraps back to 0 after stLine.
  SetSelectMode(static_cast<TSelectType>((Editor.View.FSelectMode + 1) % (stLine + 1)));
}

void TSelectionCommands::DoubleClick(bool bBackwards) {
  const int32_t Row = Editor.CurrentLine();
  const int32_t Column = Editor.CaretColumn();
  // The cycle starts again at the word whenever there is no selection or the caret has moved since
  // the last double click.
  if (!Editor.View.HasSelection() || Row != StepRow || Column != StepColumn) {
    Step = csWord;
  } else {
    // Adding csCount - 1 steps backwards: from csWord it gives (0 + 3) % 4, which is csAll.
    Step = static_cast<TClickStep>((Step + (bBackwards ? csCount - 1 : 1)) % csCount);
  }
  StepRow = Row;
  StepColumn = Column;
  switch (Step) {
    case csWord: SelectWord(); break;
    case csLine: SelectLine(); break;
    case csBlock: SelectBlock(); break;
    case csAll:
    // Step never holds csCount. It is listed so that the switch covers every value.
    case csCount: SelectAll(); break;
  }
}

}  // namespace quor
