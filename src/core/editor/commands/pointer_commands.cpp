/*
 * Mouse input arrives here already reduced to a field of the view, a line and a column, and is
 * turned into editor commands. Left presses tell the host about the activity, leave zoomed mode if
 * it is on, and otherwise act by field. Text presses move the caret, and Shift extends the
 * selection. Margin presses set markers, cycle error messages or hand the line to the host. Double
 * clicks go to the selection cycle or to the host.
 */
#include "editor/commands/pointer_commands.h"

#include "editor/editor.h"

namespace quor {

void TPointerCommands::LeftPress(TVisibleField Field, int32_t L, int32_t Column, TShiftState Shift,
                                 bool bAfterDoubleClick) {
  // The host hears of the press even when L turns out to be invalid.
  Editor.Host.Activity(Editor);
  if (!Editor.Document.IsValidLine(L)) return;
  const bool bExtend = (Shift & ssShift) != 0;
  TEditorView& View = Editor.View;
  // A press in zoomed mode only leaves the mode. Any selection is cleared, the caret goes to the
  // pressed line (at column 1 outside the text), and no field action runs.
  if (Editor.Modes.bZoomed) {
    Editor.Modes.bZoomed = false;
    View.ClearSelection();
    View.SetCaret(L, Field == vfChars ? Column : 1);
    Editor.UpdateView();
    Editor.ShiftViewToFixedPos();
    Editor.Repaint();
    return;
  }
  if (bAfterDoubleClick) return;
  switch (Field) {
    case vfMarkers:
    case vfAuthor:
      // Marker fields keep the caret's column and drop the selection before the marker is set on
      // the pressed line.
      Editor.Movement.MoveTo(L, View.FView.Column, false);
      Editor.SetGeneralMarker();
      break;
    case vfError:
      Editor.Movement.MoveTo(L, View.FView.Column, false);
      CycleError(L);
      break;
    case vfChars: Editor.Movement.MoveTo(L, Column, bExtend); break;
    case vfUser:
    case vfUser2:
      // The caret stays where it is and any selection is cleared. The host gets the line, which of
      // the two user fields was pressed, and false for a single press.
      Editor.Movement.MoveTo(View.FView.Row, View.FView.Column, false);
      Editor.Host.UserEvent(Editor, L, Field == vfUser2, false);
      break;
    default: Editor.Movement.MoveTo(L, 1, bExtend); break;
  }
  Editor.Repaint();
}

// A drag always extends the selection, and it leaves the field's own action out.
void TPointerCommands::DragTo(TVisibleField Field, int32_t L, int32_t Column) {
  if (!Editor.Document.IsValidLine(L)) return;
  Editor.Movement.MoveTo(L, Field == vfChars ? Column : 1, true);
  Editor.Repaint();
}

void TPointerCommands::DoubleClick(TVisibleField Field, int32_t L, TShiftState Shift) {
  if (Field == vfUser || Field == vfUser2) {
    Editor.Host.UserEvent(Editor, L, Field == vfUser2, true);
  } else if (Field == vfChars) {
    // Ctrl runs the selection cycle backwards. Other fields ignore double clicks.
    Editor.Selection.DoubleClick((Shift & ssCtrl) != 0);
  }
}

// The caller has already checked L, since Line is dereferenced unchecked. The ignored test comes
// first, so an ignored "E..." message is un-ignored rather than deleted. An empty message is left
// alone.
void TPointerCommands::CycleError(int32_t L) {
  TEditorDocument& Document = Editor.Document;
  const TLine& Line = *Document.Line(L);
  if (!Line.ErrorMsg.empty() && Line.ErrorMsg == Line.ErrorMsgIgnore) {
    Document.ClearErrorIgnoreStr(L);
  } else if (!Line.ErrorMsg.empty() && Line.ErrorMsg.front() == 'E') {
    Document.ClearErrorStr(L);
  } else if (!Line.ErrorMsg.empty()) {
    Document.SetErrorIgnoreStr(L, Line.ErrorMsg);
  }
}

}  // namespace quor
