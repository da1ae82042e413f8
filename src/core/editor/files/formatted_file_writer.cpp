/*
 * Writes a document in the formatted layout. TFormattedWriter puts the header item straight to
 * Out, then builds each block's fields in one TBlockWriter and hands it to EndBlock, which writes
 * it and leaves the writer empty. The document block comes first, then one block per line from 1
 * to FnLines; the save options decide both the flags word and which fields each block holds, in
 * the order the reader expects. The first block that is too long or fails to write stops the whole
 * write with Error set, and whatever was already put to Out stays there.
 */
#include "editor/files/formatted_file_writer.h"

#include "editor/editor.h"

namespace quor {
namespace {

class TFormattedWriter {
 public:
  TFormattedWriter(const TPNXEditor& Editor, const TDocumentFileEvents& Events, TOutputBuffer& Out, std::string& Error)
      : Editor(Editor),
        Document(Editor.Document),
        Events(Events),
        Options(Document.FSaveOptions),
        Out(Out),
        Error(Error) {}

  bool Write();

 private:
  bool Has(TSaveOption Option) const { return Options.Has(Option); }
  void WriteDocumentFields();
  void WriteLineFields(int32_t L, const TLine& Line);
  // A count word, then what Save writes, the count patched afterwards.
  template <typename TSave>
  void WriteCounted(TSave&& Save);
  // Writes the block of line L, or of the document when L is 0.
  bool EndBlock(int32_t L);
  // An error the sink already put in Error is kept, and only an empty one gets the generic text;
  // it returns false so callers can end with it.
  bool Failed() {
    if (Error.empty()) Error = "write error";
    return false;
  }

  const TPNXEditor& Editor;
  const TEditorDocument& Document;
  const TDocumentFileEvents& Events;
  // The flags word and every Has test use this one copy, so the sections announced and the
  // sections written agree.
  const TSaveOptions Options;
  TOutputBuffer& Out;
  std::string& Error;
  TBlockWriter Block;
};

// The count is the number of bytes written after the reserved word: with At 40 and Size 52 after
// Save, Count is 52 - 40 - 2 = 10. With no handler the count is 0, and the reader's Part takes
// nothing.
template <typename TSave>
void TFormattedWriter::WriteCounted(TSave&& Save) {
  const size_t At = Block.ReserveWord();
  Save();
  const size_t Count = Block.Size() - At - 2;
  // A longer section leaves the block too long to be written at all.
  Block.PatchWord(At, static_cast<uint16_t>(Count > 0xFFFF ? 0xFFFF : Count));
}

bool TFormattedWriter::EndBlock(int32_t L) {
  if (!Block.Fits()) {
    Error = (L == 0 ? std::string("the document's comment, tab line and owner data do not")
                    : "line " + std::to_string(L) + " does not") +
            " fit a formatted file (a block holds at most 65535 bytes)";
    return false;
  }
  return Block.WriteTo(Out) || Failed();
}

// The order of these fields must match ReadDocumentBlock exactly, since the reader has no field
// tags to find its place.
void TFormattedWriter::WriteDocumentFields() {
  Block.SaveWord(FormattedFileVersion);
  Block.SaveWord(SaveOptionFlags(Options));
  Block.SaveLong(Document.FStamp);
  Block.SaveLong(static_cast<uint32_t>(Document.FSession));
  Block.SaveString({});  // reserved
  Block.SaveString(Document.FComment);
  // The caret and selection come from the view record, and the fold level from the folds.
  const TUndoViewRec& View = Editor.View.FView;
  if (Has(TSaveOption::DocumentStatus)) {
    Block.SaveLong(static_cast<uint32_t>(View.Row));
    Block.SaveLong(static_cast<uint32_t>(View.Column));
    Block.SaveLong(static_cast<uint32_t>(Editor.Folds.FNestLvl));
    Block.SaveLong(Document.FUserFlags);
    Block.SaveByte(Document.FReadOnly ? 1 : 0);
  }
  if (Has(TSaveOption::DocumentSelection)) {
    for (const int32_t Value : {View.SelX1, View.SelY1, View.SelX2, View.SelY2}) {
      Block.SaveLong(static_cast<uint32_t>(Value));
    }
  }
  if (Has(TSaveOption::DocumentTabs)) {
    Block.SaveByte(static_cast<uint8_t>(Document.FTabMode));
    Block.SaveLong(static_cast<uint32_t>(Document.GetTabWidth()));
    Block.SaveString(Document.FTabLine);
  }
  if (Has(TSaveOption::DocumentUser)) {
    WriteCounted([&] {
      if (Events.FSaveDocEvent) Events.FSaveDocEvent(Block);
    });
  }
}

// The author goes last, after the counted owner data, matching ReadLineFields; SaveShortString
// cuts an author or error text past 255 bytes.
void TFormattedWriter::WriteLineFields(int32_t L, const TLine& Line) {
  Block.SaveString(Line.Text);
  Block.SaveByte(Line.Flags);
  if (Has(TSaveOption::LineTimeDate)) Block.SaveLong(Line.Stamp);
  if (Has(TSaveOption::LineSession)) Block.SaveLong(static_cast<uint32_t>(Line.Session));
  if (Has(TSaveOption::LineFlags)) Block.SaveWord(Line.UserFlags);
  if (Has(TSaveOption::LineErrors)) {
    Block.SaveShortString(Line.ErrorMsg);
    Block.SaveShortString(Line.ErrorMsgIgnore);
  }
  if (Has(TSaveOption::LineMarks)) Block.SaveByte(Line.Mark);
  if (Has(TSaveOption::LineUser)) {
    WriteCounted([&] {
      if (Events.FSaveLineEvent) Events.FSaveLineEvent(Block, L);
    });
  }
  if (Has(TSaveOption::LineAuthor)) Block.SaveShortString(Line.Author);
}

// The header is put first, outside any block; if the output refuses it, Failed reports the error.
bool TFormattedWriter::Write() {
  if (!Out.Put(FormattedHeaderItem())) return Failed();
  WriteDocumentFields();
  if (!EndBlock(0)) return false;
  for (int32_t L = 1; L <= Document.FnLines(); ++L) {
    WriteLineFields(L, *Document.Line(L));
    if (!EndBlock(L)) return false;
  }
  return true;
}

}  // namespace

bool WriteFormattedDocument(const TPNXEditor& Editor, const TDocumentFileEvents& Events, TOutputBuffer& Out,
                            std::string& Error) {
  return TFormattedWriter(Editor, Events, Out, Error).Write();
}

}  // namespace quor
