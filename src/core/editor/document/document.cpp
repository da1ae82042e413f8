/*
 * Lines are held as separately owned records, numbered from 1. SetLineText records an undo
 * snapshot before changing the line, then cleans the text, stamps it, marks the document changed,
 * takes the depths at its start from the line above and rescans it. Creating a line records the
 * fragment that deletes it again, while the first line of an empty document resets the history
 * instead. PutLineText does the same without recording or stamping. PropagateLevels carries the
 * depths at each line's end down through the document.
 */
#include "editor/document/document.h"

namespace quor {
namespace {

// A shared empty string, so the getters can return a reference even for an invalid line.
const std::string EmptyText;

}  // namespace

// Only trailing characters at or below a blank are cut, so "  a b \t\r" becomes "  a b". Leading
// and inner blanks are kept.
std::string CleanLineText(std::string_view S) {
  size_t End = S.size();
  while (End > 0 && static_cast<unsigned char>(S[End - 1]) <= ' ') --End;
  return std::string(S.substr(0, End));
}

TEditorDocument::TEditorDocument(TUndoRecorder& Recorder) : Recorder(Recorder) {}

const std::string& TEditorDocument::GetLineText(int32_t L) const {
  const TLine* Line = this->Line(L);
  return Line ? Line->Text : EmptyText;
}

const std::string& TEditorDocument::GetLineData(int32_t L) const {
  const TLine* Line = this->Line(L);
  return Line ? Line->Data : EmptyText;
}

void* TEditorDocument::GetLineUser(int32_t L) const {
  const TLine* Line = this->Line(L);
  return Line ? Line->User : nullptr;
}

void TEditorDocument::SetLineUser(int32_t L, void* P) {
  if (TLine* Line = this->Line(L)) Line->User = P;
}

// The author is cut to AuthorCopyLength characters, and the document's stamp follows the line's
// stamp.
void TEditorDocument::StampLine(TLine& Line) {
  Line.Stamp = TimeDate;
  Line.Session = FSession;
  Line.Author = FAuthor.substr(0, AuthorCopyLength);
  FStamp = Line.Stamp;
}

void TEditorDocument::NoteChange() {
  FStamp = TimeDate;
  FDocChanged = true;
  EditChangedF = true;
}

void TEditorDocument::StampChange(TLine& Line) {
  StampLine(Line);
  Line.Changed = true;
  NoteChange();
}

// L must be between 1 and FnLines + 1. The returned reference stays valid after insertion because
// the vector moves only the pointer, not the record.
TLine& TEditorDocument::InsertLineAt(int32_t L) {
  auto Fresh = std::make_unique<TLine>();
  StampLine(*Fresh);
  TLine& Line = *Fresh;
  FLines.insert(FLines.begin() + (L - 1), std::move(Fresh));
  NoteStructureChanged();
  return Line;
}

void TEditorDocument::SetLineText(int32_t L, std::string_view S) {
  TLine* Line = this->Line(L);
  if (!Line) return;
  // The snapshot is taken before the text changes, so undo gets the old text back.
  if (Recorder.IsRecording()) Recorder.RecordFragment(Snapshot(L, uftOverwriteLine));
  Line->Text = CleanLineText(S);
  StampChange(*Line);
  // The depths at the line's start must come from the line above before the scan, because the scan
  // starts from them.
  InheritLevels(L);
  Compress(L, smFull);
  NoteLevelsAfter(L);
}

int32_t TEditorDocument::CreateNewLineAfter(int32_t L) {
  // On an empty document L is ignored, and no fragment is recorded since the history is forgotten.
  if (FLines.empty()) {
    InsertLineAt(1);
    Recorder.ForgetHistory();
    return 1;
  }
  if (!IsValidLine(L)) return 0;
  InsertLineAt(L + 1);
  // The fragment is recorded after the insertion because it deletes the new line L + 1. For L = 3
  // the new line is 4.
  if (Recorder.IsRecording()) Recorder.RecordFragment(DeleteLineFragment(L + 1));
  return L + 1;
}

int32_t TEditorDocument::CreateNewLineBefore(int32_t L) {
  // L = FnLines + 1 appends, and on an empty document only L = 1 is accepted.
  if (L < 1 || L > FnLines() + 1) return 0;
  const bool bFirstLine = FLines.empty();
  InsertLineAt(L);
  if (bFirstLine) {
    Recorder.ForgetHistory();
  } else if (Recorder.IsRecording()) {
    Recorder.RecordFragment(DeleteLineFragment(L));
  }
  return L;
}

void TEditorDocument::DelLine(int32_t L) {
  if (!IsValidLine(L)) return;
  if (FnLines() == 1) {
    // The last line is emptied through SetLineText, so this is recorded and stamped as an edit.
    SetLineText(L, {});
    return;
  }
  // The snapshot, taken before the erase, lets undo insert the line again.
  if (Recorder.IsRecording()) Recorder.RecordFragment(Snapshot(L, uftInsertLine));
  NoteChange();
  FLines.erase(FLines.begin() + (L - 1));
  NoteStructureChanged();
}

int32_t TEditorDocument::AppendLine(std::string_view S) {
  const int32_t L = CreateNewLineAfter(FnLines());
  SetLineText(L, S);
  return L;
}

void TEditorDocument::PutLineText(int32_t L, std::string_view S, TScanMode Mode) {
  TLine* Line = this->Line(L);
  if (!Line) return;
  Line->Text = CleanLineText(S);
  InheritLevels(L);
  Compress(L, Mode);
  NoteLevelsAfter(L);
}

// No undo fragment is recorded, and the changed flags are left as they were.
void TEditorDocument::FreeAllLines() {
  FLines.clear();
  NoteStructureChanged();
}

void TEditorDocument::Compress(int32_t L, TScanMode Mode) {
  if (TLine* Line = this->Line(L)) Scanner->Compress(L, *Line, Mode);
}

void TEditorDocument::InheritLevels(int32_t L) {
  TLine& Line = *FLines[L - 1];
  const TLine* Previous = this->Line(L - 1);
  Line.ComLi = Previous ? Previous->ComLo : 0;
  Line.Nesti = Previous ? Previous->Nesto : 0;
}

void TEditorDocument::NoteLevelsAfter(int32_t L) {
  const TLine* Line = this->Line(L);
  // The last line has no next line, so it never marks the view stale here.
  const TLine* Next = this->Line(L + 1);
  if (Line && Next && (Line->ComLo != Next->ComLi || Line->Nesto != Next->Nesti)) bViewStale = true;
}

void TEditorDocument::PropagateLevels() {
  int32_t ComLo = 0;
  int32_t Nesto = 0;
  // A line whose depths at its start already match is not rescanned, but its depths at its end are
  // still passed down. A rescan that leaves its end unchanged stops the change at that line.
  for (int32_t L = 1; L <= FnLines(); ++L) {
    TLine& Line = *FLines[L - 1];
    // A line whose depths at its start changed is scanned again from its new depths: shifting
    // its depth at the end alike would go wrong where a fold closer meets depth 0, and the
    // error would run on below.
    if (Line.ComLi != ComLo || Line.Nesti != Nesto) {
      Line.ComLi = ComLo;
      Line.Nesti = Nesto;
      Scanner->Compress(L, Line, smQuick);
    }
    ComLo = Line.ComLo;
    Nesto = Line.Nesto;
  }
}

}  // namespace quor
