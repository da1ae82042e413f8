// Loading and saving documents: formatted files, plain text, and lines held in memory.
#include "editor/files/editor_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "common/file_io.h"
#include "editor/files/formatted_file_reader.h"
#include "editor/files/formatted_file_writer.h"
#include "editor/files/plain_text_file.h"

namespace quor {
namespace {

// Writes what Write puts into Out to FileName, replacing the file only when all went well.
template <typename TWrite>
bool WriteThroughBuffer(const std::string& FileName, std::string& Error, TWrite&& Write) {
  TAtomicFileWriter File(FileName);
  if (!File.Open(Error)) return false;
  TOutputBuffer Out([&](std::string_view Bytes) { return File.Write(Bytes, Error); });
  if (!Write(Out) || !Out.Flush()) {
    if (Error.empty()) Error = "write error";
    return false;
  }
  return File.Commit(Error);
}

constexpr std::string_view UnsavedChanges = "the document has unsaved changes";

// Opens FileName and lets Read take its bytes and fill in the outcome; a file that cannot be
// opened, or a read that fails, gives the reason.
template <typename TRead>
TFileLoad ReadFile(const std::string& FileName, TRead&& Read) {
  TFileLoad Load;
  TFileByteSource Source;
  if (!Source.Open(FileName, Load.Error)) return Load;
  Read(Source, Load);
  if (!Load.Error.empty()) return Load;
  Load.bLoaded = !Source.Failed();
  if (!Load.bLoaded) Load.Error = "read error";
  return Load;
}

// The lines of a list one by one, as a reader of lines.
auto ListReader(const std::vector<std::string>& Lines) {
  return [Next = Lines.begin(), End = Lines.end()](std::string& Text) mutable {
    if (Next == End) return false;
    Text = *Next++;
    return true;
  };
}

}  // namespace

// Asks the owner's overwrite event for as long as FileName names an existing file; a rename from
// the event sends the loop round again with the new name, which is left in FileName for the
// caller. A forced save skips the question, and without the event an existing file is never
// replaced.
bool TPNXEditor::ConfirmOverwrite(std::string& FileName, bool bForceOverwrite, std::string& Error) {
  std::error_code Ignored;
  while (!bForceOverwrite && std::filesystem::exists(FileName, Ignored)) {
    if (!FileEvents.FRequestOverwrite) {
      Error = "the file exists";
      return false;
    }
    switch (FileEvents.FRequestOverwrite(FileName)) {
      case TSaveAction::SaveRename: continue;
      case TSaveAction::SaveOverwrite: return true;
      case TSaveAction::SaveAbort: Error = "not overwritten"; return false;
    }
  }
  return true;
}

// Writes to a copy of the name, so a rename chosen by the overwrite event changes only where this
// save goes; the document's own file name is not changed here.
bool TPNXEditor::SaveDocument(const std::string& FileName, bool bForceOverwrite, std::string& Error) {
  std::string Name = FileName;
  if (!ConfirmOverwrite(Name, bForceOverwrite, Error)) return false;
  const bool bWritten = WriteThroughBuffer(
      Name, Error, [&](TOutputBuffer& Out) { return WriteFormattedDocument(*this, FileEvents, Out, Error); });
  // Only a complete write marks the document as unchanged.
  if (bWritten) ClearChanges();
  return bWritten;
}

// Each line is formatted by AppendTextFileLine into a reused string and put through the buffer.
bool TPNXEditor::SaveTextDocument(const std::string& FileName, bool bForceOverwrite, std::string& Error) {
  std::string Name = FileName;
  const std::filesystem::path Folder = std::filesystem::path(Name).parent_path();
  std::error_code Status;
  // A missing parent folder is created first; when that fails, the file system's message becomes
  // the reason and nothing is written.
  if (!Folder.empty() && !std::filesystem::exists(Folder, Status)) {
    std::filesystem::create_directories(Folder, Status);
    if (Status) {
      Error = Status.message();
      return false;
    }
  }
  if (!ConfirmOverwrite(Name, bForceOverwrite, Error)) return false;
  const bool bWritten = WriteThroughBuffer(Name, Error, [&](TOutputBuffer& Out) {
    std::string Line;
    for (int32_t L = 1; L <= Document.FnLines(); ++L) {
      Line.clear();
      AppendTextFileLine(Document.GetLineText(L), Line);
      if (!Out.Put(Line)) return false;
    }
    return true;
  });
  // Only a complete write gives the document the name it was written under, which may be the name
  // the overwrite event chose, and marks it unchanged.
  if (!bWritten) return false;
  Document.FFileName = Name;
  ClearChanges();
  return true;
}

// Each line gets a new line before At, with tabs expanded to the document's tab width and its
// flags cleared; moving At past the new line keeps the lines in their read order.
template <typename TNextLine>
void TPNXEditor::InsertLines(int32_t At, TNextLine&& NextLine) {
  std::string Text;
  while (NextLine(Text)) {
    const int32_t L = Document.CreateNewLineBefore(At);
    Document.PutLineText(L, ExpandTabs(Text, Document.GetTabWidth()), smQuick);
    Document.Line(L)->Flags = 0;
    At = L + 1;
  }
}

// ClearChanges makes the loaded lines count as unsaved-free, and the history is emptied last, so
// nothing done during the load can be undone.
void TPNXEditor::FinishLoad() {
  UpdateView();
  ClearChanges();
  Repaint();
  History.ClearHistory();
}

// A failed unload leaves the document and the result's Error says why, so ReadFile reports the
// load as failed. The history is disabled, so the lines read in are not recorded.
void TPNXEditor::LoadFrom(TByteSource& Source, bool bAllowFormatted, TFileLoad& Load) {
  if (!UnLoadDocument()) {
    Load.Error = UnsavedChanges;
    return;
  }
  History.Disable();
  TInputBuffer In(Source);
  if (bAllowFormatted && TakeFormattedHeader(In)) {
    // Only the formatted part of the result is assigned, so bLoaded, bFormatted and Error keep
    // what this load and ReadFile give them.
    static_cast<TFormattedReadResult&>(Load) = ReadFormattedDocument(In, *this, FileEvents);
    Load.bFormatted = true;
  } else {
    TTextLineReader Lines(In);
    InsertLines(1, [&](std::string& Text) { return Lines.Next(Text); });
    View.SetCaret(1, 1);
  }
  FinishLoad();
}

template <typename TNextLine>
void TPNXEditor::InsertAsCommand(TNextLine&& NextLine) {
  BeginCommand();
  InsertLines(std::clamp(CurrentLine(), 1, Document.FnLines() + 1), NextLine);
  // The document is marked as changed by hand before the command closes, which makes this insert
  // one undo step that needs saving.
  Document.FDocChanged = true;
  Document.EditChangedF = true;
  EndCommand();
  UpdateView();
  Repaint();
}

TFileLoad TPNXEditor::LoadDocument(const std::string& FileName) {
  return ReadFile(FileName, [&](TByteSource& Source, TFileLoad& Load) { LoadFrom(Source, true, Load); });
}

TFileLoad TPNXEditor::LoadTextDocument(const std::string& FileName) {
  return ReadFile(FileName, [&](TByteSource& Source, TFileLoad& Load) { LoadFrom(Source, false, Load); });
}

// Only what lands in the document is reported: the caret and the history are kept, and ReadFile
// still reports a failed open or read.
TFileLoad TPNXEditor::InsertTextDocument(const std::string& FileName) {
  return ReadFile(FileName, [&](TByteSource& Source, TFileLoad&) {
    TInputBuffer In(Source);
    TTextLineReader Lines(In);
    InsertAsCommand([&](std::string& Text) { return Lines.Next(Text); });
  });
}

bool TPNXEditor::LoadTextStrings(const std::vector<std::string>& Lines) {
  if (!UnLoadDocument()) return false;
  History.Disable();
  InsertLines(1, ListReader(Lines));
  View.SetCaret(1, 1);
  FinishLoad();
  return true;
}

void TPNXEditor::InsertTextStrings(const std::vector<std::string>& Lines) { InsertAsCommand(ListReader(Lines)); }

// The last three characters are compared after upper-casing, with no dot needed: "notes.pnf" and
// "XPNF" are formatted names, while "notes.txt" and any name shorter than three characters are
// not.
bool IsFormattedFileName(std::string_view FileName) {
  if (FileName.size() < 3) return false;
  const std::string_view Last = FileName.substr(FileName.size() - 3);
  return std::equal(Last.begin(), Last.end(), "PNF",
                    [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
}

TFileLoad LoadEditorFile(TPNXEditor& Editor, const std::string& FileName) {
  return IsFormattedFileName(FileName) ? Editor.LoadDocument(FileName) : Editor.LoadTextDocument(FileName);
}

// Both saves are forced, so an existing file is replaced without asking the overwrite event.
bool SaveEditorFile(TPNXEditor& Editor, const std::string& FileName, std::string& Error) {
  return IsFormattedFileName(FileName) ? Editor.SaveDocument(FileName, true, Error)
                                       : Editor.SaveTextDocument(FileName, true, Error);
}

}  // namespace quor
