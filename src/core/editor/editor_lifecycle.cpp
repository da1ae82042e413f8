// Opening, unloading and closing the document, and the editor's clock.
#include <filesystem>

#include "editor/document/packed_time.h"
#include "editor/editor.h"

namespace quor {

bool TPNXEditor::UnLoadDocument() {
  // Changes the owner made outside any command stay undoable should the document stay.
  History.CommitPending(View.FView);
  const bool bWasRecording = History.UndoEnabled;
  History.Disable();
  Document.EditChangedF = true;
  if (Document.FDocChanged && !Host.RequestSaveFile(*this)) Document.FDocChanged = false;
  if (Document.FDocChanged) {
    // The document stays, and so must its history's recording.
    History.UndoEnabled = bWasRecording;
    return false;
  }
  Document.FreeAllLines();
  View.FView = TUndoViewRec{};
  View.FPage = 0;
  View.FCurr = 0;
  Document.FUser.reset();
  History.ClearHistory();
  Folds.Rebuild();
  return true;
}

bool TPNXEditor::CloseDocument() {
  if (!UnLoadDocument()) return false;
  Document.FFileName.clear();
  Document.FAlias.clear();
  EnsureLine();
  Repaint();
  return true;
}

void TPNXEditor::OpenDocument(const std::string& Name) {
  Document.FFileName = Name;
  Document.FAlias = std::filesystem::path(Name).filename().string();
  Document.FUser.reset();
  Document.FStamp = Document.TimeDate;
  Document.FSession = Document.FSessionNo;
  Document.FReadOnly = Document.FEditOptions.Has(eoReadOnly);
}

bool TPNXEditor::CanTerminate() {
  if (Document.FDocChanged) Host.RequestSaveFile(*this);
  return true;
}

void TPNXEditor::UpdateTimeDate() { Document.TimeDate = PackDosDateTime(Clock.LocalNow()); }

void TPNXEditor::Tick() {
  UpdateTimeDate();
  History.Tick();
}

}  // namespace quor
