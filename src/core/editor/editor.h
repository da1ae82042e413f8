#pragma once
// The editor: one document with its undo history, view, folds, markers, key maps and
// commands. The desktop control draws it and feeds it keys, characters and mouse presses;
// everything it does goes through the parts below, and everything it asks of the program
// around it goes through its host.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/commands/clipboard.h"
#include "editor/commands/clipboard_commands.h"
#include "editor/commands/edit_commands.h"
#include "editor/commands/editor_actions.h"
#include "editor/commands/find_engine.h"
#include "editor/commands/key_map.h"
#include "editor/commands/movement_commands.h"
#include "editor/commands/pointer_commands.h"
#include "editor/commands/selection_commands.h"
#include "editor/document/char_classes.h"
#include "editor/document/document.h"
#include "editor/document/editor_clock.h"
#include "editor/document/markers.h"
#include "editor/document/undo_history.h"
#include "editor/editor_host.h"
#include "editor/files/document_file_events.h"
#include "editor/view/fold_model.h"
#include "editor/view/line_navigation.h"
#include "editor/view/view_state.h"
#include "editor/view/wheel_navigation.h"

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

  // --- Files (editor_files.cpp). Reading and writing go through a 1 MiB buffer; a file is
  // written to a temporary file that replaces it only when complete. Saves are false with the
  // reason when the file cannot be written or the overwrite request declines.
  // The formatted file: the document block and one block per line, as FSaveOptions chooses.
  bool SaveDocument(const std::string& FileName, bool bForceOverwrite, std::string& Error);
  // A formatted file, or plain text when the file does not open with the formatted header.
  // The file is opened before the document goes, so a missing file leaves it as it was.
  TFileLoad LoadDocument(const std::string& FileName);
  // Plain text, CR LF after each line; the file name becomes the document's.
  bool SaveTextDocument(const std::string& FileName, bool bForceOverwrite, std::string& Error);
  // Plain text into an empty document, the caret at line 1, column 1.
  TFileLoad LoadTextDocument(const std::string& FileName);
  // A text file's lines before the caret line, as one undo step.
  TFileLoad InsertTextDocument(const std::string& FileName);
  // The same from lines held in memory. False when unsaved changes kept the document.
  bool LoadTextStrings(const std::vector<std::string>& Lines);
  void InsertTextStrings(const std::vector<std::string>& Lines);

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
  TWheelNavigation Wheel;

  TDocumentFileEvents FileEvents;

  int32_t LastKey = 0;  // the last key processed and its modifiers
  TShiftState LastShift = 0;

 private:
  // The depths, the selected columns and the visible lines, without placing the view.
  void RebuildLines();
  void MarkSelectedColumns();
  void ReportUndoView(bool bRedo);
  // Undo (or redo with bRedo) as one command.
  void ApplyHistoryStep(bool bRedo);
  // File helpers (editor_files.cpp).
  bool ConfirmOverwrite(std::string& FileName, bool bForceOverwrite, std::string& Error);
  // Unloads the document and reads the opened file into it: as plain text, or as a formatted
  // file when that is allowed and the file opens with its header.
  void LoadFrom(TByteSource& Source, bool bAllowFormatted, TFileLoad& Load);
  // Text lines before line At, each expanded and scanned quickly.
  template <typename TNextLine>
  void InsertLines(int32_t At, TNextLine&& NextLine);
  // Text lines before the caret line as one undo step that changes the document.
  template <typename TNextLine>
  void InsertAsCommand(TNextLine&& NextLine);
  void FinishLoad();
};

}  // namespace quor
