#pragma once
// An editor host without a window, for the command line and the tests: it keeps the reports
// and a log of the events, and lets an owner's key handlers and save handler be plugged in.
#include <functional>
#include <string>
#include <vector>

#include "editor/editor_host.h"

namespace quor {

class THeadlessEditorHost final : public TEditorHost {
 public:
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

  std::vector<std::string> Reports;
  // Every event but reports, activity, repaints and progress, as text: "Found 12",
  // "NextDocument 1", "ToolEvent 48", "Find" ...
  std::vector<std::string> Events;
  int nActivity = 0;
  int nRepaints = 0;
  int nProgress = 0;
  std::function<bool(TPNXEditor&)> OnRequestSaveFile;  // none: no save handler
  std::function<void(TPNXEditor&, TFindNextReason)> OnNextDocument;
  std::function<bool(TPNXEditor&, int32_t, TShiftState)> OnKeyDown;
  std::function<bool(TPNXEditor&, char)> OnKeyPress;
};

}  // namespace quor
