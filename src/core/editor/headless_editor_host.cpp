/*
 * Implements each editor-host callback without a window by recording it. Reports go to Reports,
 * activity, repaints and progress only bump counters, and the other events append a short text to
 * Events for tests to compare. Callbacks that need an answer ask the plugged-in handler when there
 * is one and otherwise answer false; NextDocument logs and then forwards.
 */
#include "editor/headless_editor_host.h"

namespace quor {

void THeadlessEditorHost::Report(TPNXEditor&, std::string_view Text) { Reports.emplace_back(Text); }
void THeadlessEditorHost::Activity(TPNXEditor&) { ++nActivity; }
void THeadlessEditorHost::Repaint(TPNXEditor&) { ++nRepaints; }
void THeadlessEditorHost::LineFound(TPNXEditor&, int32_t L) { Events.push_back("Found " + std::to_string(L)); }
void THeadlessEditorHost::FindRequest(TPNXEditor&) { Events.emplace_back("Find"); }
void THeadlessEditorHost::ReplaceRequest(TPNXEditor&) { Events.emplace_back("Replace"); }
void THeadlessEditorHost::FindNextUpRequest(TPNXEditor&) { Events.emplace_back("FindNextUp"); }
void THeadlessEditorHost::FindNextDownRequest(TPNXEditor&) { Events.emplace_back("FindNextDown"); }

// The event is logged before the handler runs, so events the handler causes appear after it in the
// log.
void THeadlessEditorHost::NextDocument(TPNXEditor& Sender, TFindNextReason Reason) {
  Events.push_back("NextDocument " + std::to_string(Reason));
  if (OnNextDocument) OnNextDocument(Sender, Reason);
}

void THeadlessEditorHost::PrevDocument(TPNXEditor&, TFindNextReason Reason) {
  Events.push_back("PrevDocument " + std::to_string(Reason));
}

void THeadlessEditorHost::ToolEvent(TPNXEditor&, int32_t N) { Events.push_back("ToolEvent " + std::to_string(N)); }

void THeadlessEditorHost::UserEvent(TPNXEditor&, int32_t L, bool bSecondField, bool bDoubleClick) {
  Events.push_back(std::string(bDoubleClick ? "UserDoubleClick" : "UserPress") + (bSecondField ? "2 " : " ") +
                   std::to_string(L));
}

bool THeadlessEditorHost::RequestSaveFile(TPNXEditor& Sender) {
  Events.emplace_back("RequestSaveFile");
  // With no handler the save is refused.
  return OnRequestSaveFile ? OnRequestSaveFile(Sender) : false;
}

// Key-down and key-press are not logged, unlike key-up; they only reach the handler.
bool THeadlessEditorHost::KeyDown(TPNXEditor& Sender, int32_t Key, TShiftState Shift) {
  return OnKeyDown ? OnKeyDown(Sender, Key, Shift) : false;
}

bool THeadlessEditorHost::KeyPress(TPNXEditor& Sender, char Char) {
  return OnKeyPress ? OnKeyPress(Sender, Char) : false;
}

void THeadlessEditorHost::KeyUp(TPNXEditor&, int32_t Key, TShiftState Shift) {
  Events.push_back("KeyUp " + std::to_string(Key) + " " + std::to_string(Shift));
}

// Only the number of calls is kept; the done and total values are dropped.
void THeadlessEditorHost::Progress(TPNXEditor&, int32_t, int32_t) { ++nProgress; }

}  // namespace quor
