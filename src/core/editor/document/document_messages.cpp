// The assembler's messages and the owner's texts on lines.
#include "editor/document/document.h"

namespace quor {
namespace {

// Returned by reference when a line number is invalid, so it lives at namespace scope and outlasts
// every caller of the getters below.
const std::string EmptyText;

using TLineText = std::string TLine::*;

// Gives one of line L's texts a new value and asks for a repaint; nothing for an invalid line.
void SetText(TEditorDocument& Document, int32_t L, TLineText Field, std::string_view S) {
  // A line number outside the document gives no line, so nothing changes and no repaint is asked
  // for.
  if (TLine* Line = Document.Line(L)) {
    (Line->*Field).assign(S);
    Document.Repaint();
  }
}

const std::string& TextOf(const TEditorDocument& Document, int32_t L, TLineText Field) {
  const TLine* Line = Document.Line(L);
  // The reference points into the line itself, so it holds only while that line stays in the
  // document.
  return Line ? Line->*Field : EmptyText;
}

// Cuts error texts to MaxMessageLength bytes: a 300-byte message keeps its first 255, and a
// shorter one passes unchanged. The result views S's characters, and SetText copies them at once.
std::string_view CutMessage(std::string_view S) { return S.substr(0, MaxMessageLength); }

}  // namespace

void TEditorDocument::SetErrorStr(int32_t L, std::string_view S) { SetText(*this, L, &TLine::ErrorMsg, CutMessage(S)); }
const std::string& TEditorDocument::GetErrorStr(int32_t L) const { return TextOf(*this, L, &TLine::ErrorMsg); }
// An empty view assigns an empty string, which clears the text.
void TEditorDocument::ClearErrorStr(int32_t L) { SetText(*this, L, &TLine::ErrorMsg, {}); }

void TEditorDocument::SetErrorIgnoreStr(int32_t L, std::string_view S) {
  SetText(*this, L, &TLine::ErrorMsgIgnore, CutMessage(S));
}
const std::string& TEditorDocument::GetErrorIgnoreStr(int32_t L) const {
  return TextOf(*this, L, &TLine::ErrorMsgIgnore);
}
void TEditorDocument::ClearErrorIgnoreStr(int32_t L) { SetText(*this, L, &TLine::ErrorMsgIgnore, {}); }

// The owner's texts are stored whole, with no length cap.
void TEditorDocument::SetUserStr(int32_t L, std::string_view S) { SetText(*this, L, &TLine::UserMsg, S); }
void TEditorDocument::SetUserStr2(int32_t L, std::string_view S) { SetText(*this, L, &TLine::UserMsg2, S); }

void TEditorDocument::ClearUserStr(int32_t L) {
  if (TLine* Line = this->Line(L)) {
    Line->UserMsg.clear();
    Line->UserMsg2.clear();
    Repaint();
  }
}

void TEditorDocument::ClearErrors() {
  // Clears every line first, then asks for a single repaint.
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
    // Only drops the pointer: the owner keeps and frees any object it pointed to.
    Line->User = nullptr;
  }
  Repaint();
}

bool TEditorDocument::HasActiveError(int32_t L) const {
  const TLine* Line = this->Line(L);
  // An error counts as active only while its text differs from the ignored one. A line whose
  // ErrorMsg equals its ErrorMsgIgnore stays quiet, but a new, different message makes it active
  // again.
  return Line && !Line->ErrorMsg.empty() && Line->ErrorMsg != Line->ErrorMsgIgnore;
}

}  // namespace quor
