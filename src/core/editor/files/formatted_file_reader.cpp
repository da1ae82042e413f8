/*
 * Reads a formatted document into an editor. TFormattedReader takes the document block through
 * ReadInputBlock, stores its comment, flags and tab settings on the document, and keeps the caret,
 * fold level and selection in a TSavedView. It then appends one line per line block until a block
 * of length 0 or a damaged one. Damage is reported in the result, and lines read before it stay in
 * the document. The file's stamp and session are put back after the lines exist, and the view is
 * applied last so its rows can be clamped to the lines actually read.
 */
#include "editor/files/formatted_file_reader.h"

#include <algorithm>
#include <bitset>

#include "editor/editor.h"
#include "editor/files/formatted_blocks.h"

namespace quor {
namespace {

// The view state the document block carries; applied once the lines are there.
struct TSavedView {
  // Each section's values are set only when the block carries that section, so ApplyView leaves
  // the caret or selection alone when the flag is clear.
  bool bStatus = false;
  int32_t Row = 1;
  int32_t Column = 1;
  int32_t NestLevel = 0;
  bool bSelection = false;
  int32_t SelX1 = 0, SelY1 = 0, SelX2 = 0, SelY2 = 0;
};

class TFormattedReader {
 public:
  TFormattedReader(TInputBuffer& In, TPNXEditor& Editor, const TDocumentFileEvents& Events)
      : In(In), Editor(Editor), Document(Editor.Document), Events(Events) {}

  TFormattedReadResult Read();

 private:
  bool Has(TSaveOption Option) const { return Result.FileOptions.Has(Option); }
  bool ReadDocumentBlock();
  void ReadLines();
  void ReadLineFields(int32_t L, TBlockReader& Fields);
  // A mark the line may hold: a known code, and a numbered marker no earlier line holds.
  uint8_t AcceptedMark(uint8_t Mark);
  void ApplyView();

  TInputBuffer& In;
  TPNXEditor& Editor;
  TEditorDocument& Document;
  const TDocumentFileEvents& Events;
  TFormattedReadResult Result;
  TSavedView View;
  // These serve as the stamp and session of lines that carry none of their own, and are restored
  // to the document once every line is created.
  uint32_t DocumentStamp = 0;
  int32_t DocumentSession = 0;
  // Bit N is set once a line has taken numbered marker N; the size MarkerCount + 1 lets marker
  // number MarkerCount itself be indexed.
  std::bitset<MarkerCount + 1> MarkersTaken;
};

// A bad checksum rejects the whole block: nothing from it is stored, Damage is set, and Read then
// skips the lines. The fields are read in exactly the order WriteDocumentFields writes them, and a
// section whose flag is clear is absent from the block.
bool TFormattedReader::ReadDocumentBlock() {
  const TInputBlock Block = ReadInputBlock(In);
  if (!Block.bGood) {
    Result.Damage = ldDocumentBlock;
    return false;
  }
  TBlockReader Fields(Block.Fields);
  Fields.ReadWord();  // the version: every version reads alike
  Result.FileOptions = SaveOptionsFromFlags(Fields.ReadWord());
  DocumentStamp = Fields.ReadLong();
  DocumentSession = static_cast<int32_t>(Fields.ReadLong());
  Fields.ReadString();  // reserved
  Document.FComment = Fields.ReadString();
  if (Has(TSaveOption::DocumentStatus)) {
    View.bStatus = true;
    View.Row = static_cast<int32_t>(Fields.ReadLong());
    View.Column = static_cast<int32_t>(Fields.ReadLong());
    View.NestLevel = static_cast<int32_t>(Fields.ReadLong());
    Document.FUserFlags = Fields.ReadLong();
    Document.FReadOnly = Fields.ReadByte() != 0;
  }
  if (Has(TSaveOption::DocumentSelection)) {
    View.bSelection = true;
    View.SelX1 = static_cast<int32_t>(Fields.ReadLong());
    View.SelY1 = static_cast<int32_t>(Fields.ReadLong());
    View.SelX2 = static_cast<int32_t>(Fields.ReadLong());
    View.SelY2 = static_cast<int32_t>(Fields.ReadLong());
  }
  if (Has(TSaveOption::DocumentTabs)) {
    const uint8_t Mode = Fields.ReadByte();
    // A mode byte above Auto's value becomes Default rather than an undefined enumerator.
    Document.FTabMode = Mode <= static_cast<uint8_t>(TTabMode::Auto) ? static_cast<TTabMode>(Mode) : TTabMode::Default;
    // Widths above MaxTabWidth are cut to it; the long is compared as unsigned, so a negative
    // width stored as a large value is cut too.
    Document.SetTabWidth(static_cast<int32_t>(std::min<uint32_t>(Fields.ReadLong(), MaxTabWidth)));
    Document.FTabLine = Fields.ReadString();
  }
  if (Has(TSaveOption::DocumentUser)) {
    // Part consumes exactly the counted bytes whether or not a handler reads them, so with no
    // handler the owner's data is skipped.
    TBlockReader Owner = Fields.Part(Fields.ReadWord());
    if (Events.FLoadDocEvent) Events.FLoadDocEvent(Owner);
  }
  return true;
}

uint8_t TFormattedReader::AcceptedMark(uint8_t Mark) {
  if (Mark == MarkNone || Mark == MarkGeneral) return Mark;
  if (Mark > MarkerCount || MarkersTaken.test(Mark)) return MarkNone;
  MarkersTaken.set(Mark);
  return Mark;
}

void TFormattedReader::ReadLineFields(int32_t L, TBlockReader& Fields) {
  Document.PutLineText(L, Fields.ReadString(), smQuick);
  TLine& Line = *Document.Line(L);
  Line.Flags = Fields.ReadByte();
  // Without the per-line section each line takes the document's stamp and session.
  Line.Stamp = Has(TSaveOption::LineTimeDate) ? Fields.ReadLong() : DocumentStamp;
  Line.Session = Has(TSaveOption::LineSession) ? static_cast<int32_t>(Fields.ReadLong()) : DocumentSession;
  if (Has(TSaveOption::LineFlags)) Line.UserFlags = Fields.ReadWord();
  if (Has(TSaveOption::LineErrors)) {
    Line.ErrorMsg = Fields.ReadShortString();
    Line.ErrorMsgIgnore = Fields.ReadShortString();
  }
  if (Has(TSaveOption::LineMarks)) Line.Mark = AcceptedMark(Fields.ReadByte());
  if (Has(TSaveOption::LineUser)) {
    // Counted like the document's owner data, so the author field after it stays aligned however
    // much the handler reads.
    TBlockReader Owner = Fields.Part(Fields.ReadWord());
    if (Events.FLoadLineEvent) Events.FLoadLineEvent(Owner, L);
  }
  // Cleared first, so a file without the author section leaves every line with no author; longer
  // authors are cut to MaxAuthorLength.
  Line.Author.clear();
  if (Has(TSaveOption::LineAuthor)) Line.Author = Fields.ReadShortString().substr(0, MaxAuthorLength);
}

// A block of length 0 ends the lines. It is clean only when the input held nothing at all, so
// leftover bytes too few for a block mark the line after the last one as damaged; with 10 lines
// read, DamagedLine is 11.
void TFormattedReader::ReadLines() {
  for (;;) {
    const TInputBlock Block = ReadInputBlock(In);
    if (Block.Length == 0) {
      // The end of the file reads as a block of length 0; one before the end means damage.
      if (!Block.bEndOfInput) {
        Result.Damage = ldLineBlock;
        Result.DamagedLine = Document.FnLines() + 1;
      }
      return;
    }
    // Each block appends after the current last line, so lines keep the file's order.
    const int32_t L = Document.CreateNewLineAfter(Document.FnLines());
    TBlockReader Fields(Block.Fields);
    ReadLineFields(L, Fields);
    // A block with a bad checksum still leaves its line with whatever its fields held, and reading
    // stops there.
    if (!Block.bGood) {
      Result.Damage = ldLineBlock;
      Result.DamagedLine = L;
      return;
    }
  }
}

// The row is clamped to 1..nLines, and to 1 when the document is empty: Row 500 in a 120-line
// document puts the caret on row 120. The fold level is never negative, and selection columns are
// held to 0..MaxCaretColumn and rows to 0..nLines. The caret column passes unchanged.
void TFormattedReader::ApplyView() {
  const int32_t nLines = Document.FnLines();
  if (View.bStatus) {
    Editor.Folds.FNestLvl = std::max(View.NestLevel, 0);
    Editor.View.SetCaret(std::clamp(View.Row, 1, std::max(nLines, 1)), View.Column);
  }
  if (View.bSelection) {
    const auto Column = [](int32_t X) { return std::clamp(X, 0, MaxCaretColumn); };
    const auto Row = [&](int32_t Y) { return std::clamp(Y, 0, nLines); };
    Editor.View.SetSelection(Column(View.SelX1), Row(View.SelY1), Column(View.SelX2), Row(View.SelY2));
  }
}

// When the document block fails, the view flags are still clear, so ApplyView changes nothing, and
// the stamp and session are set to 0.
TFormattedReadResult TFormattedReader::Read() {
  if (ReadDocumentBlock()) ReadLines();
  // Creating lines stamps the document with the time; the file's stamp and session hold.
  Document.FStamp = DocumentStamp;
  Document.FSession = DocumentSession;
  ApplyView();
  return Result;
}

}  // namespace

// The whole header item, length word and text, must match before anything is skipped, so a short
// or different input consumes nothing.
bool TakeFormattedHeader(TInputBuffer& In) {
  const std::string Header = FormattedHeaderItem();
  if (In.Peek(Header.size()) != Header) return false;
  In.Skip(Header.size());
  return true;
}

// A fresh reader per call, so the markers taken and the saved view never carry over from an
// earlier document.
TFormattedReadResult ReadFormattedDocument(TInputBuffer& In, TPNXEditor& Editor, const TDocumentFileEvents& Events) {
  return TFormattedReader(In, Editor, Events).Read();
}

}  // namespace quor
