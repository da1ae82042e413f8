#pragma once
// What an editor tells its owner (the main window, or a headless host): reports, activity,
// repaints, found lines, find requests, walks that go on in another source, tool events, save
// requests, and the owner's own key handlers.
#include <cstdint>
#include <string_view>

#include "editor/commands/key_codes.h"

namespace quor {

class TPNXEditor;

// Why a search or a walk goes on in the next or previous source.
enum TFindNextReason : uint8_t { fnrFind, fnrError, fnrMarker, fnrUserMsg, fnrUser2 };

// Modes that every editor of the main window shares.
struct TSharedEditorModes {
  bool bInsertMode = true;
  bool bZoomed = false;
};

class TEditorHost {
 public:
  virtual void Report(TPNXEditor& Sender, std::string_view Text) = 0;
  // The user did something in the editor.
  virtual void Activity(TPNXEditor& Sender) = 0;
  virtual void Repaint(TPNXEditor& Sender) = 0;
  // A line was found or shown (the owner brings the editor to the front).
  virtual void LineFound(TPNXEditor& Sender, int32_t L) = 0;
  virtual void FindRequest(TPNXEditor& Sender) = 0;
  virtual void ReplaceRequest(TPNXEditor& Sender) = 0;
  virtual void FindNextUpRequest(TPNXEditor& Sender) = 0;
  virtual void FindNextDownRequest(TPNXEditor& Sender) = 0;
  // A search or walk reached the end (the start) of this source.
  virtual void NextDocument(TPNXEditor& Sender, TFindNextReason Reason) = 0;
  virtual void PrevDocument(TPNXEditor& Sender, TFindNextReason Reason) = 0;
  virtual void ToolEvent(TPNXEditor& Sender, int32_t N) = 0;
  // A press (or double click) on a user field of line L: the first or the second field.
  virtual void UserEvent(TPNXEditor& Sender, int32_t L, bool bSecondField, bool bDoubleClick) = 0;
  // The document has unsaved changes and is about to go: the owner may save it (which clears
  // FDocChanged). False when the owner has no save handler; the changes are then let go.
  virtual bool RequestSaveFile(TPNXEditor& Sender) = 0;
  // The owner's own key handlers: true when the owner took the key or character.
  virtual bool KeyDown(TPNXEditor& Sender, int32_t Key, TShiftState Shift) = 0;
  virtual bool KeyPress(TPNXEditor& Sender, char Char) = 0;
  virtual void KeyUp(TPNXEditor& Sender, int32_t Key, TShiftState Shift) = 0;
  // A long undo or redo: fragments applied so far and in all.
  virtual void Progress(TPNXEditor& Sender, int32_t Done, int32_t Total) = 0;

 protected:
  ~TEditorHost() = default;
};

}  // namespace quor
