// The assembler's messages and the owner's texts on lines.
#include "editor/document.h"

namespace quor {
namespace {

// Returned by reference for invalid lines, so it must outlive every getter's caller.
const std::string EmptyText;

// Returns a copy holding at most MaxMessageLength bytes; for example, 300 bytes in gives 255 out.
std::string CutMessage(std::string_view S) { return std::string(S.substr(0, MaxMessageLength)); }

}  // namespace

void TEditorDocument::SetErrorStr(int32_t L, std::string_view S) {
  // An invalid line number leaves everything unchanged and asks for no repaint.
  if (TLine* Line = this->Line(L)) {
    Line->ErrorMsg = CutMessage(S);
    Repaint();
  }
}

const std::string& TEditorDocument::GetErrorStr(int32_t L) const {
  const TLine* Line = this->Line(L);
  // The returned reference points into the line, so it is valid only while the line exists.
  return Line ? Line->ErrorMsg : EmptyText;
}

void TEditorDocument::ClearErrorStr(int32_t L) {
  if (TLine* Line = this->Line(L)) {
    Line->ErrorMsg.clear();
    Repaint();
  }
}

void TEditorDocument::SetErrorIgnoreStr(int32_t L, std::string_view S) {
  if (TLine* Line = this->Line(L)) {
    Line->ErrorMsgIgnore = CutMessage(S);
    Repaint();
  }
}

const std::string& TEditorDocument::GetErrorIgnoreStr(int32_t L) const {
  const TLine* Line = this->Line(L);
  return Line ? Line->ErrorMsgIgnore : EmptyText;
}

void TEditorDocument::ClearErrorIgnoreStr(int32_t L) {
  if (TLine* Line = this->Line(L)) {
    Line->ErrorMsgIgnore.clear();
    Repaint();
  }
}

void TEditorDocument::SetUserStr(int32_t L, std::string_view S) {
  if (TLine* Line = this->Line(L)) {
    // The owner's texts are stored uncut.
    Line->UserMsg.assign(S);
    Repaint();
  }
}

void TEditorDocument::SetUserStr2(int32_t L, std::string_view S) {
  if (TLine* Line = this->Line(L)) {
    Line->UserMsg2.assign(S);
    Repaint();
  }
}

void TEditorDocument::ClearUserStr(int32_t L) {
  if (TLine* Line = this->Line(L)) {
    Line->UserMsg.clear();
    // Both owner texts go together, followed by one repaint.
    Line->UserMsg2.clear();
    Repaint();
  }
}

void TEditorDocument::ClearErrors() {
  // One repaint after every line is cleared, not one per line.
  for (auto& Line : FLines) Line->ErrorMsg.clear();
  Repaint();
}

void TEditorDocument::ClearErrorIgnores() {
  for (auto& Line : FLines) Line->ErrorMsgIgnore.clear();
  Repaint();
}

void TEditorDocument::ClearUser() {
  for (auto& Line : FLines) {
    Line->UserMsg.clear();
    Line->UserMsg2.clear();
    // Only the pointer is dropped; the owner still holds and frees its object.
    Line->User = nullptr;
  }
  Repaint();
}

bool TEditorDocument::HasActiveError(int32_t L) const {
  const TLine* Line = this->Line(L);
  // An error is active only when it is non-empty and differs from the ignored text, so a changed
  // message shows again.
  return Line && !Line->ErrorMsg.empty() && Line->ErrorMsg != Line->ErrorMsgIgnore;
}

}  // namespace quor
