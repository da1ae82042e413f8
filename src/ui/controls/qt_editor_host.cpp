/*
 * Each notification from an editor is re-emitted as the matching signal of the shared
 * TEditorSignals. The sender travels as a pointer, so one receiver can tell several editors apart.
 * The three calls that return an answer go to the owner's optional hooks instead of signals.
 */
#include "controls/qt_editor_host.h"

#include "controls/qt_text.h"

namespace quor::ui {

// The core's text is converted from Latin-1 before it is emitted.
void TQtEditorHost::Report(TPNXEditor& Sender, std::string_view Text) { emit Signals.Report(&Sender, ToQString(Text)); }
void TQtEditorHost::Activity(TPNXEditor& Sender) { emit Signals.Activity(&Sender); }
void TQtEditorHost::Repaint(TPNXEditor& Sender) { emit Signals.RepaintRequested(&Sender); }
void TQtEditorHost::LineFound(TPNXEditor& Sender, int32_t L) { emit Signals.LineFound(&Sender, L); }
void TQtEditorHost::FindRequest(TPNXEditor& Sender) { emit Signals.FindRequest(&Sender); }
void TQtEditorHost::ReplaceRequest(TPNXEditor& Sender) { emit Signals.ReplaceRequest(&Sender); }
void TQtEditorHost::FindNextUpRequest(TPNXEditor& Sender) { emit Signals.FindNextUpRequest(&Sender); }
void TQtEditorHost::FindNextDownRequest(TPNXEditor& Sender) { emit Signals.FindNextDownRequest(&Sender); }

void TQtEditorHost::NextDocument(TPNXEditor& Sender, TFindNextReason Reason) {
  emit Signals.NextDocument(&Sender, Reason);
}

void TQtEditorHost::PrevDocument(TPNXEditor& Sender, TFindNextReason Reason) {
  emit Signals.PrevDocument(&Sender, Reason);
}

void TQtEditorHost::ToolEvent(TPNXEditor& Sender, int32_t N) { emit Signals.ToolEvent(&Sender, N); }

void TQtEditorHost::UserEvent(TPNXEditor& Sender, int32_t L, bool bSecondField, bool bDoubleClick) {
  emit Signals.UserEvent(&Sender, L, bSecondField, bDoubleClick);
}

// When no hook is set the answer is false, which means nobody took the save request.
bool TQtEditorHost::RequestSaveFile(TPNXEditor& Sender) { return OnRequestSaveFile && OnRequestSaveFile(Sender); }

// When no hook is set the answer is false, which means the owner did not take the key.
bool TQtEditorHost::KeyDown(TPNXEditor& Sender, int32_t Key, TShiftState Shift) {
  return OnKeyDown && OnKeyDown(Sender, Key, Shift);
}

bool TQtEditorHost::KeyPress(TPNXEditor& Sender, char Char) { return OnKeyPress && OnKeyPress(Sender, Char); }

// KeyUp returns nothing, so unlike KeyDown and KeyPress it is a signal rather than a hook.
void TQtEditorHost::KeyUp(TPNXEditor& Sender, int32_t Key, TShiftState Shift) { emit Signals.KeyUp(&Sender, Key, Shift); }

void TQtEditorHost::Progress(TPNXEditor& Sender, int32_t Done, int32_t Total) {
  emit Signals.Progress(&Sender, Done, Total);
}

}  // namespace quor::ui
