/*
 * Moves text between the editor's selection and its clipboard. Copying walks the selected lines
 * through View.SelectionColumns and joins their column ranges with CR LF. Pasting splits the
 * clipboard text into tab-expanded lines and deletes any selection. It then inserts the lines as
 * the select mode calls for: spliced into the caret line (standard), as a block of columns at the
 * caret column, or as whole lines above the caret line.
 */
#include "editor/commands/clipboard_commands.h"

#include <algorithm>

#include "editor/document/line_text.h"
#include "editor/editor.h"

namespace quor {
namespace {

// The clipboard's text as lines: broken at CR, LF or CR LF, tabs expanded to the next multiple
// of the tab width (at least one blank each).
std::vector<std::string> ClipboardLines(std::string_view Text, int32_t TabWidth) {
  // Starts with one empty line, so empty text yields one empty line and a trailing break yields a
  // final empty line.
  std::vector<std::string> Lines(1);
  for (size_t i = 0; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c == '\r' || c == '\n') {
      // CR LF is one break, but LF CR is two: "a\n\rb" gives three lines.
      if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
      Lines.emplace_back();
    } else if (c == '\t') {
      std::string& Line = Lines.back();
      // With TabWidth 8 a line of 3 characters gets 5 blanks and a line of 8 gets 8.
      Line.append(static_cast<size_t>(TabWidth) - Line.size() % static_cast<size_t>(TabWidth), ' ');
    } else {
      Lines.back() += c;
    }
  }
  return Lines;
}

}  // namespace

std::string TClipboardCommands::SelectedText() const {
  const TEditorView& View = Editor.View;
  if (!View.HasSelection()) return {};
  const TSelRange Range = View.NormalisedSelection();
  // Column and line modes end every copied line; standard mode ends only a line selected through
  // its end (End < 0).
  const bool bEveryLineEnds = View.FSelectMode != stStandard;
  std::string Text;
  for (int32_t L = std::max(Range.Y1, 1); L <= std::min(Range.Y2, Editor.Document.FnLines()); ++L) {
    const TSelColumns Columns = View.SelectionColumns(Range, L);
    if (!Columns.Any()) continue;
    Text += ColumnRange(Editor.Document.GetLineText(L), Columns.First, Columns.End);
    if (bEveryLineEnds || Columns.End < 0) Text += "\r\n";
  }
  return Text;
}

void TClipboardCommands::CopyToClip() {
  if (Editor.View.HasSelection()) Editor.Clipboard.SetText(SelectedText());
}

void TClipboardCommands::CutToClip() {
  // DeleteBlock refuses a read-only editor, so there cutting still copies.
  CopyToClip();
  Editor.Editing.DeleteBlock();
}

void TClipboardCommands::CopyFromClip() {
  if (Editor.IsReadOnly() || !Editor.Clipboard.HasText()) return;
  Editor.EnsureLine();
  std::vector<std::string> Lines = ClipboardLines(Editor.Clipboard.GetText(), Editor.Document.GetTabWidth());
  // The clipboard is read before the selection goes, and the paste lands where DeleteSelection
  // leaves the caret.
  Editor.Editing.DeleteSelection();
  switch (Editor.View.FSelectMode) {
    case stStandard: PasteStandard(Lines); break;
    case stColumn:
    case stLine:
      // A final line break ends the last line rather than starting one more.
      if (Lines.size() > 1 && Lines.back().empty()) Lines.pop_back();
      Editor.View.FSelectMode == stColumn ? PasteColumns(Lines) : PasteLines(Lines);
      break;
  }
}

void TClipboardCommands::PasteStandard(const std::vector<std::string>& Lines) {
  TEditorDocument& Document = Editor.Document;
  const int32_t L = Editor.CurrentLine();
  const int32_t Column = std::min(Editor.CaretColumn(), MaxCaretColumn);
  const std::string Text = PaddedToColumn(Editor.CurrentText(), Column);
  const std::string Head(HeadBefore(Text, Column));
  const std::string Tail(TailFrom(Text, Column));
  // A single line is spliced into the caret line, and the caret moves past the pasted text.
  if (Lines.size() == 1) {
    Document.SetLineText(L, Head + Lines.front() + Tail);
    Editor.View.SetCaret(L, Column + static_cast<int32_t>(Lines.front().size()));
    return;
  }
  int32_t Last = L;
  // Each further line is created after the one made before, and the caret line's tail joins the
  // last pasted line.
  for (size_t i = 1; i < Lines.size(); ++i) {
    Last = Document.CreateNewLineAfter(Last);
    Document.SetLineText(Last, i + 1 == Lines.size() ? Lines[i] + Tail : Lines[i]);
  }
  Document.SetLineText(L, Head + Lines.front());
  // The caret ends after the pasted text, before the moved tail.
  Editor.View.SetCaret(Last, EndColumn(Lines.back()));
}

void TClipboardCommands::PasteColumns(const std::vector<std::string>& Lines) {
  TEditorDocument& Document = Editor.Document;
  const int32_t Column = std::min(Editor.CaretColumn(), MaxCaretColumn);
  int32_t L = Editor.CurrentLine();
  for (size_t i = 0; i < Lines.size(); ++i, ++L) {
    // Past the last line, new lines are appended so the block keeps its shape.
    if (!Document.IsValidLine(L)) L = Document.CreateNewLineAfter(Document.FnLines());
    const std::string Text = PaddedToColumn(Document.GetLineText(L), Column);
    Document.SetLineText(L, std::string(HeadBefore(Text, Column)) + Lines[i] + std::string(TailFrom(Text, Column)));
  }
}

void TClipboardCommands::PasteLines(const std::vector<std::string>& Lines) {
  TEditorDocument& Document = Editor.Document;
  const int32_t L = Editor.CurrentLine();
  for (size_t i = 0; i < Lines.size(); ++i) {
    // Line L + i is created in front of the original caret line, which ends at L + Lines.size()
    // and keeps the caret.
    Document.SetLineText(Document.CreateNewLineBefore(L + static_cast<int32_t>(i)), Lines[i]);
  }
  Editor.View.SetCaret(L + static_cast<int32_t>(Lines.size()), Editor.CaretColumn());
}

}  // namespace quor
