// The command bracket, undo and redo, and running the key map's actions.
#include <cstdio>

#include "editor/editor.h"

namespace quor {
namespace {

// Actions that work without a current line; every other one makes line 1 of an empty document.
bool NeedsNoLine(TEditorAction Action) {
  switch (Action) {
    case eaNone:
    case eaInsertOn:
    case eaInsertOff:
    case eaInsertFlip:
    case eaFind:
    case eaReplace:
    case eaFindNextUp:
    case eaFindNextDown:
    case eaUndo:
    case eaRedo:
    case eaSelectModeColumn:
    case eaSelectModeLine:
    case eaSelectModeStandard:
    case eaSelectModeNext:
    case eaDebug1:
    case eaDebug2:
    case eaZoomOn:
    case eaZoomOff:
    case eaZoomFlip: return true;
    // eaToolEvent60 is defined as eaToolEvent1 + 59, so the 60 tool events are consecutive values
    // and one range test covers them all.
    default: return Action >= eaToolEvent1 && Action <= eaToolEvent60;
  }
}

}  // namespace

// Opens a history command with the current view; it is paired with EndCommand around each change,
// as in ApplyHistoryStep and the find engine's Replace_2.
void TPNXEditor::BeginCommand() { History.BeginCommand(View.FView); }

void TPNXEditor::EndCommand() {
  // The cursor check runs before the history closes the command, so the view handed to
  // History.EndCommand is the checked one; the repaint comes only after the command is closed.
  CheckCursor();
  History.EndCommand(View.FView);
  Repaint();
}

void TPNXEditor::Undo() { ApplyHistoryStep(false); }
void TPNXEditor::Redo() { ApplyHistoryStep(true); }

// Undo and redo share this path, and each step runs inside its own command bracket. The Progress
// callback passes the history's done and total counts on to the host. UpdateView and the host's
// Activity event run only when the history reports that a step was applied. EndCommand runs either
// way.
void TPNXEditor::ApplyHistoryStep(bool bRedo) {
  BeginCommand();
  const TUndoProgressEvent Progress = [this](int32_t Done, int32_t Total) { Host.Progress(*this, Done, Total); };
  if (bRedo ? History.Redo(Document, View.FView, Progress) : History.Undo(Document, View.FView, Progress)) {
    UpdateView();
    Host.Activity(*this);
  }
  EndCommand();
}

// Debug output for the top history record: its undo or redo view, with the fields padded to fixed
// widths. With an empty history Top is null and nothing is reported. snprintf cuts off any text
// beyond the 160-byte buffer.
void TPNXEditor::ReportUndoView(bool bRedo) {
  const TUndoRec* Top = History.Top();
  if (!Top) return;
  const TUndoViewRec& V = bRedo ? Top->RedoView : Top->UndoView;
  char Text[160];
  std::snprintf(
      Text, sizeof Text, "%s Top %5d Row %5d VTop %5d VRow %5d Left %3d Column %3d X1 %3d Y1 %5d X2 %3d Y2 %5d",
      bRedo ? "Redo" : "Undo", V.Top, V.Row, V.VTop, V.VRow, V.Left, V.Column, V.SelX1, V.SelY1, V.SelX2, V.SelY2);
  Report(Text);
}

// Shift held with the last key makes bExtend true, and every movement and navigation call receives
// it.
void TPNXEditor::RunAction(TEditorAction Action) {
  const bool bExtend = (LastShift & ssShift) != 0;
  // Only the actions listed in NeedsNoLine skip EnsureLine. Every editing, movement, marker and
  // folding action gets a current line first, even in an empty document.
  if (!NeedsNoLine(Action)) EnsureLine();
  // Ranged actions are dispatched by their offset from the first of the range. For example,
  // eaSetMarker0 + 3 calls SetMarker(3). Tool events are counted from 1, so eaToolEvent1 passes 1
  // and eaToolEvent60 passes 60.
  if (Action >= eaSetMarker0 && Action <= eaSetMarker15) return SetMarker(Action - eaSetMarker0);
  if (Action >= eaGotoMarker0 && Action <= eaGotoMarker15) return GotoMarker(Action - eaGotoMarker0);
  if (Action >= eaToolEvent1 && Action <= eaToolEvent60) return Host.ToolEvent(*this, Action - eaToolEvent1 + 1);
  switch (Action) {
    case eaCurUp: Movement.CurUp(bExtend); break;
    case eaCurDown: Movement.CurDown(bExtend); break;
    case eaCurLeft: Movement.CurLeft(bExtend); break;
    case eaCurRight: Movement.CurRight(bExtend); break;
    case eaPageUp: Movement.PageUp(bExtend); break;
    case eaPageDown: Movement.PageDown(bExtend); break;
    case eaWordLeft: Movement.WordLeft(bExtend); break;
    case eaWordRight: Movement.WordRight(bExtend); break;
    case eaGotoSOL: Movement.GotoSOL(bExtend); break;
    case eaGotoEOL: Movement.GotoEOL(bExtend); break;
    case eaGotoSOF: Movement.GotoSOF(bExtend); break;
    case eaGotoEOF: Movement.GotoEOF(bExtend); break;
    case eaInsertOn: Modes.bInsertMode = true; break;
    case eaInsertOff: Modes.bInsertMode = false; break;
    case eaInsertFlip: Modes.bInsertMode = !Modes.bInsertMode; break;
    case eaTab: Editing.Tab(); break;
    case eaBackTab: Editing.BackTab(); break;
    case eaSetVariTabs: Editing.SetVariTabs(); break;
    case eaSplitLine: Editing.SplitLine(); break;
    case eaCombineLine: Editing.CombineLine(); break;
    case eaDeleteLine: Editing.DeleteLine(); break;
    case eaDupLine: Editing.DupLine(); break;
    case eaCarret: Editing.Carret(); break;
    case eaBackspace: Editing.Backspace(); break;
    case eaDelete: Editing.Delete(); break;
    case eaDeleteChar: Editing.DeleteChar(); break;
    case eaDeleteBlock: Editing.DeleteBlock(); break;
    case eaCopyToClip: ClipboardCommands.CopyToClip(); break;
    case eaCutToClip: ClipboardCommands.CutToClip(); break;
    case eaCopyFromClip: ClipboardCommands.CopyFromClip(); break;
    case eaFind: Host.FindRequest(*this); break;
    case eaReplace: Host.ReplaceRequest(*this); break;
    case eaFindNextUp: Host.FindNextUpRequest(*this); break;
    case eaFindNextDown: Host.FindNextDownRequest(*this); break;
    case eaSetGeneralMarker: SetGeneralMarker(); break;
    case eaExpandAll: ExpandAll(); break;
    case eaExpand: Expand(); break;
    case eaCollapse: Collapse(); break;
    // For navigation, the second argument gives the direction, with true meaning down. The Ctrl
    // variants also pass true as the third argument.
    case eaMoveUpToAuthor: Navigation.MoveToAuthor(false, bExtend); break;
    case eaMoveDownToAuthor: Navigation.MoveToAuthor(true, bExtend); break;
    case eaMoveUpToMark: Navigation.MoveToLineWith(fnrMarker, false, false, bExtend); break;
    case eaMoveDownToMark: Navigation.MoveToLineWith(fnrMarker, true, false, bExtend); break;
    case eaMoveUpToMarkCtrl: Navigation.MoveToLineWith(fnrMarker, false, true, bExtend); break;
    case eaMoveDownToMarkCtrl: Navigation.MoveToLineWith(fnrMarker, true, true, bExtend); break;
    case eaMoveUpToError: Navigation.MoveToLineWith(fnrError, false, false, bExtend); break;
    case eaMoveDownToError: Navigation.MoveToLineWith(fnrError, true, false, bExtend); break;
    case eaMoveUpToErrorCtrl: Navigation.MoveToLineWith(fnrError, false, true, bExtend); break;
    case eaMoveDownToErrorCtrl: Navigation.MoveToLineWith(fnrError, true, true, bExtend); break;
    case eaMoveUpToUserMsg: Navigation.MoveToLineWith(fnrUserMsg, false, false, bExtend); break;
    case eaMoveDownToUserMsg: Navigation.MoveToLineWith(fnrUserMsg, true, false, bExtend); break;
    case eaMoveUpToUserMsgCtrl: Navigation.MoveToLineWith(fnrUserMsg, false, true, bExtend); break;
    case eaMoveDownToUserMsgCtrl: Navigation.MoveToLineWith(fnrUserMsg, true, true, bExtend); break;
    case eaUndo: Undo(); break;
    case eaRedo: Redo(); break;
    case eaSelectModeColumn: Selection.SetSelectMode(stColumn); break;
    case eaSelectModeLine: Selection.SetSelectMode(stLine); break;
    case eaSelectModeStandard: Selection.SetSelectMode(stStandard); break;
    case eaSelectModeNext: Selection.SelectModeNext(); break;
    // The two debug actions report the top history record's undo view and redo view.
    case eaDebug1: ReportUndoView(false); break;
    case eaDebug2: ReportUndoView(true); break;
    case eaZoomOn: Modes.bZoomed = true; break;
    case eaZoomOff: Modes.bZoomed = false; break;
    case eaZoomFlip: Modes.bZoomed = !Modes.bZoomed; break;
    // eaNone reaches this case and does nothing. The ranged actions never get here, because they
    // returned above.
    default: break;
  }
}

}  // namespace quor
