#pragma once
// An editor's document: its lines with their metadata, and the document-wide state that the
// formatted file saves. Lines are numbered from 1; an empty document has no lines. Every change
// is reported to the undo recorder before it is made, so the history can take the document
// back. The document knows no view and never paints; it asks for a repaint through OnRepaint.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/document/enum_set.h"
#include "editor/document/line.h"
#include "editor/document/undo_records.h"
#include "editor/scanner/line_scanner.h"

namespace quor {

enum class TTabMode : uint8_t { Default, Fixed, Variable, Auto };

// What the formatted file saves (the file maps each to its flag bit).
enum class TSaveOption : uint8_t {
  DocumentStatus,
  DocumentSelection,
  DocumentTabs,
  DocumentUser,
  LineTimeDate,
  LineFlags,
  LineMarks,
  LineUser,
  LineErrors,
  LineSession,
  LineAuthor,
};
using TSaveOptions = TEnumSet<TSaveOption>;

enum TEditOption : uint8_t { eoShowCollapsed, eoInsertMode, eoReadOnly, eoErrorLine, eoErrorOverwrite };
using TEditOptions = TEnumSet<TEditOption>;

// Tab widths beyond this are taken as this: a wider one only makes absurdly long lines.
inline constexpr int32_t MaxTabWidth = 256;

// A line's text as the document holds it: without trailing blanks and control characters.
std::string CleanLineText(std::string_view S);

class TEditorDocument {
 public:
  explicit TEditorDocument(TUndoRecorder& Recorder);
  TEditorDocument(const TEditorDocument&) = delete;
  TEditorDocument& operator=(const TEditorDocument&) = delete;

  // --- Lines (document.cpp)
  int32_t FnLines() const { return static_cast<int32_t>(FLines.size()); }
  bool IsValidLine(int32_t L) const { return L >= 1 && L <= FnLines(); }
  // Direct access for the view, the scanner and the file formats; nullptr for an invalid line.
  TLine* Line(int32_t L) { return IsValidLine(L) ? FLines[L - 1].get() : nullptr; }
  const TLine* Line(int32_t L) const { return IsValidLine(L) ? FLines[L - 1].get() : nullptr; }
  // Empty for an invalid line.
  const std::string& GetLineText(int32_t L) const;
  const std::string& GetLineData(int32_t L) const;
  void* GetLineUser(int32_t L) const;
  void SetLineUser(int32_t L, void* P);
  // An edit: the text is cleaned, the line stamped with the time, session and author, the
  // document marked changed and the line scanned in full.
  void SetLineText(int32_t L, std::string_view S);
  // The new line's number, or 0 when L is not a place for one. On an empty document
  // CreateNewLineAfter makes line 1 whatever L is, and the history starts afresh.
  int32_t CreateNewLineBefore(int32_t L);
  int32_t CreateNewLineAfter(int32_t L);
  // Deletes a line; the last remaining line is emptied instead.
  void DelLine(int32_t L);
  // Appends a line holding S (an edit, like SetLineText); returns its number.
  int32_t AppendLine(std::string_view S);
  int32_t GetNextLine(int32_t L) const { return IsValidLine(L + 1) && IsValidLine(L) ? L + 1 : 0; }
  int32_t GetPrevLine(int32_t L) const { return IsValidLine(L - 1) && IsValidLine(L) ? L - 1 : 0; }
  // Gives a line new text without an undo step and without touching its stamp, session,
  // author or the document's changed flags: for reading files and for the reformatter. The
  // text is cleaned, the depths at its start come from the line before and it is scanned.
  void PutLineText(int32_t L, std::string_view S, TScanMode Mode);
  void FreeAllLines();

  // --- Undo support (document_restore.cpp): applying the history's fragments. Each records
  // its own fragment, which is how the history learns how to redo.
  void RestoreLine(const TUndoFragRec& Fragment);         // uftOverwriteLine
  void InsertRestoredLine(const TUndoFragRec& Fragment);  // uftInsertLine
  TUndoFragRec Snapshot(int32_t L, TUndoFragType Type) const;

  // --- Messages (document_messages.cpp); each change asks for a repaint.
  void SetErrorStr(int32_t L, std::string_view S);  // keeps at most 255 characters
  const std::string& GetErrorStr(int32_t L) const;
  void ClearErrorStr(int32_t L);
  void SetErrorIgnoreStr(int32_t L, std::string_view S);  // keeps at most 255 characters
  const std::string& GetErrorIgnoreStr(int32_t L) const;
  void ClearErrorIgnoreStr(int32_t L);
  void SetUserStr(int32_t L, std::string_view S);
  void SetUserStr2(int32_t L, std::string_view S);
  void ClearUserStr(int32_t L);  // both user texts
  void ClearErrors();
  void ClearErrorIgnores();
  void ClearUser();  // both user texts and the user object of every line
  // The line has an error message that the user has not chosen to ignore.
  bool HasActiveError(int32_t L) const;

  // --- Scanning (document.cpp)
  void SetScanner(TLineScanner& NewScanner) { Scanner = &NewScanner; }
  void Compress(int32_t L, TScanMode Mode);
  // Carries the depths at each line's end to the next line's start, rescanning quickly each
  // line whose depths at its start changed.
  void PropagateLevels();
  // Lines were created or deleted, or a line's depths at its end no longer match the next
  // line's start, since the view was last updated.
  bool IsViewStale() const { return bViewStale; }
  void ClearViewStale() { bViewStale = false; }

  // --- Document state
  bool IsReadOnly() const { return FReadOnly || FEditOptions.Has(eoReadOnly); }
  int32_t GetTabWidth() const { return FTabWidth; }
  void SetTabWidth(int32_t Width) { FTabWidth = Width < 1 ? 1 : Width > MaxTabWidth ? MaxTabWidth : Width; }
  void ClearChanges() {
    FDocChanged = false;
    EditChangedF = true;
  }
  void Repaint() const {
    if (OnRepaint) OnRepaint();
  }

  uint32_t FStamp = 0;        // stamp of the last change
  int32_t FSession = 0;       // session of the last change, given to changed lines
  uint32_t TimeDate = 0;      // the current time, refreshed by the editor's clock
  int32_t FSessionNo = 0;     // the owner's session number, taken when a document is opened
  std::string FAuthor;        // given to changed lines
  bool FDocChanged = false;   // unsaved changes
  bool EditChangedF = false;  // changed since the owner last looked; the owner clears it
  bool FReadOnly = false;
  uint32_t FUserFlags = 0;
  std::string FComment;
  std::string FFileName;
  std::string FAlias;
  TTabMode FTabMode = TTabMode::Default;
  std::string FTabLine;  // the tab-stop line of variable tabs
  TSaveOptions FSaveOptions{TSaveOption::DocumentStatus, TSaveOption::DocumentSelection, TSaveOption::DocumentTabs,
                            TSaveOption::DocumentUser,   TSaveOption::LineTimeDate,      TSaveOption::LineFlags,
                            TSaveOption::LineMarks,      TSaveOption::LineUser,          TSaveOption::LineErrors,
                            TSaveOption::LineSession};
  TEditOptions FEditOptions{eoShowCollapsed, eoInsertMode, eoErrorLine, eoErrorOverwrite};
  std::shared_ptr<void> FUser;  // the owner's document object, freed on unloading
  std::function<void()> OnRepaint;

 private:
  // The time, session and author of a change go to the line (a new one, or one edited).
  void StampLine(TLine& Line);
  // The document changed now and has unsaved changes.
  void NoteChange();
  void StampChange(TLine& Line);
  // Inserts a fresh line so that it becomes line L (1 <= L <= FnLines + 1).
  TLine& InsertLineAt(int32_t L);
  // Lines created or deleted: the visible chain no longer holds.
  void NoteStructureChanged() { bViewStale = true; }
  // Marks the view stale when line L's depths at its end differ from the next line's start.
  void NoteLevelsAfter(int32_t L);
  void InheritLevels(int32_t L);
  // A numbered marker coming back with a line stays off when another line holds it now.
  uint8_t RestorableMark(uint8_t Mark) const;
  void RestoreFields(TLine& Line, const TUndoFragRec& Fragment);

  // One record per line; records are separate so that creating or deleting a line in a long
  // document moves pointers, not records.
  std::vector<std::unique_ptr<TLine>> FLines;
  int32_t FTabWidth = 8;
  TUndoRecorder& Recorder;
  TPlainLineScanner PlainScanner;
  TLineScanner* Scanner = &PlainScanner;
  bool bViewStale = true;
};

}  // namespace quor
