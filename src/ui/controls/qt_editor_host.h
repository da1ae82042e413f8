#pragma once
// The editor host of the desktop program: each call becomes a signal of a TEditorSignals;
// the calls that answer (key handlers, the save request) go to hooks the owner may set.
#include <functional>

#include "controls/editor_signals.h"
#include "editor/editor_host.h"

namespace quor::ui {

class TQtEditorHost final : public TEditorHost {
 public:
  explicit TQtEditorHost(TEditorSignals& Signals) : Signals(Signals) {}

  void Report(TPNXEditor& Sender, std::string_view Text) override;
  void Activity(TPNXEditor& Sender) override;
  void Repaint(TPNXEditor& Sender) override;
  void LineFound(TPNXEditor& Sender, int32_t L) override;
  void FindRequest(TPNXEditor& Sender) override;
  void ReplaceRequest(TPNXEditor& Sender) override;
  void FindNextUpRequest(TPNXEditor& Sender) override;
  void FindNextDownRequest(TPNXEditor& Sender) override;
  void NextDocument(TPNXEditor& Sender, TFindNextReason Reason) override;
  void PrevDocument(TPNXEditor& Sender, TFindNextReason Reason) override;
  void ToolEvent(TPNXEditor& Sender, int32_t N) override;
  void UserEvent(TPNXEditor& Sender, int32_t L, bool bSecondField, bool bDoubleClick) override;
  bool RequestSaveFile(TPNXEditor& Sender) override;
  bool KeyDown(TPNXEditor& Sender, int32_t Key, TShiftState Shift) override;
  bool KeyPress(TPNXEditor& Sender, char Char) override;
  void KeyUp(TPNXEditor& Sender, int32_t Key, TShiftState Shift) override;
  void Progress(TPNXEditor& Sender, int32_t Done, int32_t Total) override;

  // The owner's save handler: true when it took the request (it clears FDocChanged when it
  // saved). None: unsaved changes are let go.
  std::function<bool(TPNXEditor&)> OnRequestSaveFile;
  // The owner's key handlers: true when the owner took the key or character.
  std::function<bool(TPNXEditor&, int32_t, TShiftState)> OnKeyDown;
  std::function<bool(TPNXEditor&, char)> OnKeyPress;

 private:
  TEditorSignals& Signals;
};

}  // namespace quor::ui
