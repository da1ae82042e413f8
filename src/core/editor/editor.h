#pragma once
// The editor: one document with its undo history, view, folds, markers, key maps and
// commands. The desktop control draws it and feeds it keys, characters and mouse presses;
// everything it does goes through the parts below, and everything it asks of the program
// around it goes through its host.
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/char_classes.h"
#include "editor/clipboard.h"
#include "editor/clipboard_commands.h"
#include "editor/document.h"
#include "editor/edit_commands.h"
#include "editor/editor_actions.h"
#include "editor/editor_clock.h"
#include "editor/editor_host.h"
#include "editor/find_engine.h"
#include "editor/fold_model.h"
#include "editor/key_map.h"
#include "editor/line_navigation.h"
#include "editor/markers.h"
#include "editor/movement_commands.h"
#include "editor/pointer_commands.h"
#include "editor/selection_commands.h"
#include "editor/undo_history.h"
#include "editor/view_state.h"

namespace quor {

// What an editor uses from outside; all of it outlives the editor.
struct TEditorServices {
  TEditorHost& Host;
  TClipboard& Clipboard;
  const TClock& Clock;
  TSharedEditorModes& Modes;
};

class TPNXEditor {
 public:
  // A new editor holds one empty line and an empty history.
  explicit TPNXEditor(const TEditorServices& Services);
  TPNXEditor(const TPNXEditor&) = delete;
  TPNXEditor& operator=(const TPNXEditor&) = delete;

  // --- View and folding (editor.cpp)
  // Recomputes the depths, the selected columns and the visible lines, places the first shown
  // line and the caret on visible lines and keeps the caret in view.
  void UpdateView();
  // Like UpdateView, but a hidden caret line is made visible rather than left.
  void CheckCursor();
  void ShiftViewToFixedPos();
  void SetCurrLine(int32_t L);
  void SetFirstSLine(int32_t L);
  // Tells the owner, then shows line L if it is hidden.
  void GuaranteeLineIsVisible(int32_t L);
  // Makes L the visible caret line at the fixed view position.
  void ShowLine(int32_t L);
  void SetNestLevel(int32_t N);
  void Expand();
  void Collapse();
  void ExpandAll();
  void SetRunLine(int32_t L);
  void SetMarkedLine(int32_t L);
  int32_t GetNextVLine(int32_t L);
  int32_t GetPrevVLine(int32_t L);
  int32_t GetVLine(int32_t N);
  int32_t AddLine(std::string_view S) { return AddLine_2(S, false); }
  // Appends a line; unless QuickF the view is updated and repainted.
  int32_t AddLine_2(std::string_view S, bool QuickF);
  void SetMarker(int32_t M);
  void SetGeneralMarker();
  void GotoMarker(int32_t M);

  // --- Document life (editor_lifecycle.cpp)
  // Lets the document go, asking the owner to save unsaved changes first. False when changes
  // are still unsaved: the document stays.
  bool UnLoadDocument();
  // Unloads and leaves one empty, unnamed line.
  bool CloseDocument();
  void OpenDocument(const std::string& Name);
  void ClearChanges() { Document.ClearChanges(); }
  // Offers to save unsaved changes; termination is always allowed.
  bool CanTerminate();
  void UpdateTimeDate();
  // The 100 ms tick of the control's timer: the clock and the undo-merge window.
  void Tick();

  // --- Commands (editor_commands.cpp)
  // The bracket around every command; brackets may nest.
  void BeginCommand();
  void EndCommand();
  void Undo();
  void Redo();
  // Runs one action inside the current command; movements read the remembered Shift.
  void RunAction(TEditorAction Action);

  // --- Keys (key_processing.cpp)
  void ProcessKey(int32_t Key, TShiftState Shift);
  void KeyDown(int32_t Key, TShiftState Shift);
  void KeyPress(char Char);
  void KeyUp(int32_t Key, TShiftState Shift);
  // Types S as one undo step; "^" starts an escape: an optional decimal count (at most 1000),
  // then d (down), u (up), l (left), r (right), e (end of line), m (new line) or x (delete a
  // character). A line break in S starts a new line; other control characters are dropped.
  void InsertText(std::string_view S);

  // --- For the commands
  int32_t CurrentLine() const { return View.FView.Row; }
  int32_t CaretColumn() const { return View.FView.Column; }
  const std::string& CurrentText() const { return Document.GetLineText(CurrentLine()); }
  bool IsReadOnly() const { return Document.IsReadOnly(); }
  bool InsertMode() const { return Modes.bInsertMode; }
  // Makes line 1 when the document is empty.
  void EnsureLine();
  void Repaint() { Host.Repaint(*this); }
  void Report(std::string_view Text) { Host.Report(*this, Text); }

  TEditorHost& Host;
  TClipboard& Clipboard;
  const TClock& Clock;
  TSharedEditorModes& Modes;

  TUndoHistory History;
  TEditorDocument Document;
  TEditorView View;
  TFoldModel Folds;
  TMarkers Markers;
  TKeyMaps Keys;
  TEditorCharClasses CharClasses;

  TMovementCommands Movement;
  TEditCommands Editing;
  TClipboardCommands ClipboardCommands;
  TSelectionCommands Selection;
  TLineNavigation Navigation;
  TPointerCommands Pointer;
  TFindEngine Finder;

  int32_t LastKey = 0;  // the last key processed and its modifiers
  TShiftState LastShift = 0;

 private:
  // The depths, the selected columns and the visible lines, without placing the view.
  void RebuildLines();
  void MarkSelectedColumns();
  void ReportUndoView(bool bRedo);
  void ProgressOfUndo(int32_t Done, int32_t Total) { Host.Progress(*this, Done, Total); }
};

}  // namespace quor
