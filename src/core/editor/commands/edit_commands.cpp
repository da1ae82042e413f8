/*
 * Carries out the editing commands on the caret line, with lines and columns counted from 1. Each
 * command passes CanEdit first, which refuses a read-only editor and otherwise calls
 * Editor.EnsureLine. Typing and deleting commands remove any selection through DeleteSelection.
 * Text changes go through the document's SetLineText, CreateNewLine and DelLine calls, and the
 * caret moves through View.SetCaret. Tab takes its target from NextTabStop, which chooses fixed,
 * variable or auto stops by the document's tab mode.
 */
#include "editor/commands/edit_commands.h"

#include <algorithm>
#include <string>

#include "editor/document/line_text.h"
#include "editor/editor.h"

namespace quor {

bool TEditCommands::CanEdit() const {
  // The read-only test comes before EnsureLine, so a refused command leaves the document as it
  // was.
  if (Editor.IsReadOnly()) return false;
  Editor.EnsureLine();
  return true;
}

void TEditCommands::InsertChar(char Char) {
  // Activity is reported before the read-only test, so even a refused keystroke counts.
  Editor.Host.Activity(Editor);
  if (!CanEdit()) return;
  DeleteSelection();
  const int32_t L = Editor.CurrentLine();
  const int32_t Column = Editor.CaretColumn();
  if (Column >= MaxCaretColumn) return;
  // The line is padded to the caret column, so the index Column - 1 lands at the caret even beyond
  // the text.
  std::string Text = PaddedToColumn(Editor.CurrentText(), Column);
  // At the end of the text, overwrite mode also appends.
  if (Editor.InsertMode() || Column == EndColumn(Text)) {
    Text.insert(Text.begin() + (Column - 1), Char);
  } else {
    Text[Column - 1] = Char;
  }
  Editor.Document.SetLineText(L, Text);
  Editor.View.SetCaret(L, Column + 1);
}

int32_t TEditCommands::FixedStop(int32_t Column) const {
  const int32_t Width = Editor.Document.GetTabWidth();
  // With width 8, columns 1 to 8 go to 9, and column 9 goes to 17.
  return ((Column - 1) / Width + 1) * Width + 1;
}

// Skips the rest of the word at Column, then the gap after it: in "ld a" from column 1 it passes
// "ld" and the blank and stops at 4.
int32_t TEditCommands::WordStop(int32_t Column, const std::string& Reference) const {
  const int32_t End = EndColumn(Reference);
  int32_t Stop = Column;
  while (Stop < End && Editor.CharClasses.IsIdentN(Reference[Stop - 1])) ++Stop;
  while (Stop < End && !Editor.CharClasses.IsIdentN(Reference[Stop - 1])) ++Stop;
  // 0 means no move, which tells NextTabStop to use the fixed stops.
  return Stop > Column ? Stop : 0;
}

int32_t TEditCommands::NextTabStop(int32_t Column) const {
  const TEditorDocument& Document = Editor.Document;
  int32_t Stop = 0;
  switch (Document.FTabMode) {
    case TTabMode::Default:
    case TTabMode::Fixed: break;
    // The reference line is the one SetVariTabs stored.
    case TTabMode::Variable: Stop = WordStop(Column, Document.FTabLine); break;
    case TTabMode::Auto:
      // The nearest non-empty line above serves; with none, Stop stays 0 and the fixed stops
      // apply.
      for (int32_t L = Editor.CurrentLine() - 1; L >= 1; --L) {
        if (!Document.GetLineText(L).empty()) {
          Stop = WordStop(Column, Document.GetLineText(L));
          break;
        }
      }
      break;
  }
  // With no word start to the right in the reference line, the fixed stops serve.
  return Stop != 0 ? Stop : FixedStop(Column);
}

void TEditCommands::Tab() {
  if (!CanEdit()) return;
  const int32_t L = Editor.CurrentLine();
  const std::string& Text = Editor.CurrentText();
  int32_t Column = Editor.CaretColumn();
  while (Column < EndColumn(Text) && Text[Column - 1] == ' ') ++Column;
  const int32_t Stop = std::min(NextTabStop(Column), MaxCaretColumn);
  // Blanks are inserted only in insert mode with text to the right; otherwise only the caret
  // moves.
  if (Editor.InsertMode() && Column < EndColumn(Text) && Stop > Column) {
    std::string NewText = Text;
    NewText.insert(static_cast<size_t>(Column - 1), static_cast<size_t>(Stop - Column), ' ');
    Editor.Document.SetLineText(L, NewText);
  }
  Editor.View.SetCaret(L, Stop);
}

void TEditCommands::BackTab() {
  if (!CanEdit()) return;
  const std::string& Text = Editor.CurrentText();
  const int32_t Column = Editor.CaretColumn();
  int32_t End = Column;
  while (End < EndColumn(Text) && Text[End - 1] == ' ') ++End;
  if (End == Column) return;
  std::string NewText = Text;
  NewText.erase(static_cast<size_t>(Column - 1), static_cast<size_t>(End - Column));
  Editor.Document.SetLineText(Editor.CurrentLine(), NewText);
}

void TEditCommands::SetVariTabs() {
  if (!CanEdit()) return;
  Editor.Document.FTabLine = Editor.CurrentText();
}

void TEditCommands::SplitLine() {
  if (!CanEdit()) return;
  const int32_t L = Editor.CurrentLine();
  const std::string Text = Editor.CurrentText();
  const int32_t Column = Editor.CaretColumn();
  const int32_t New = Editor.Document.CreateNewLineAfter(L);
  // The new line takes the tail, and the caret line is cut only when the caret lies inside its
  // text.
  Editor.Document.SetLineText(New, TailFrom(Text, Column));
  if (Column < EndColumn(Text)) Editor.Document.SetLineText(L, HeadBefore(Text, Column));
}

void TEditCommands::CombineLine() {
  if (!CanEdit()) return;
  const int32_t L = Editor.CurrentLine();
  if (!Editor.Document.IsValidLine(L + 1)) return;
  // The lines are joined with nothing between them.
  Editor.Document.SetLineText(L, Editor.CurrentText() + Editor.Document.GetLineText(L + 1));
  Editor.Document.DelLine(L + 1);
}

void TEditCommands::DeleteLine() {
  if (!CanEdit()) return;
  const int32_t L = Editor.CurrentLine();
  Editor.Document.DelLine(L);
  Editor.View.ClearSelection();
  // When the last line was deleted, the caret goes to the new last line.
  Editor.View.SetCaret(std::min(L, Editor.Document.FnLines()), 1);
}

void TEditCommands::DupLine() {
  if (!CanEdit()) return;
  const int32_t L = Editor.CurrentLine();
  const std::string Text = Editor.CurrentText();
  Editor.Document.SetLineText(Editor.Document.CreateNewLineAfter(L), Text);
}

void TEditCommands::Carret() {
  if (!CanEdit()) return;
  if (Editor.InsertMode()) {
    SplitLine();
  } else {
    // Overwrite mode leaves the text alone: a fresh line below takes the caret, at the end
    // of the document as well as in the middle.
    Editor.Document.CreateNewLineAfter(Editor.CurrentLine());
  }
  // Column 1, then CurDown, puts the caret at the start of the line below, which is the one just
  // made.
  Editor.View.SetCaret(Editor.CurrentLine(), 1);
  Editor.Movement.CurDown(false);
}

void TEditCommands::Backspace() {
  // With a selection, Backspace only deletes it.
  if (!CanEdit() || DeleteSelection()) return;
  const int32_t L = Editor.CurrentLine();
  const int32_t Column = Editor.CaretColumn();
  const std::string Text = Editor.CurrentText();
  if (Column > 1) {
    // A caret beyond the text just moves left without changing the line.
    if (Column - 1 < EndColumn(Text)) {
      std::string NewText = Text;
      NewText.erase(static_cast<size_t>(Column - 2), 1);
      Editor.Document.SetLineText(L, NewText);
    }
    Editor.View.SetCaret(L, Column - 1);
    return;
  }
  const int32_t Previous = L - 1;
  // At column 1 the line is joined onto the previous one, and the caret goes to where that line
  // used to end.
  if (!Editor.Document.IsValidLine(Previous)) return;
  const std::string PreviousText = Editor.Document.GetLineText(Previous);
  Editor.Document.SetLineText(Previous, PreviousText + Text);
  Editor.Document.DelLine(L);
  Editor.View.SetCaret(Previous, EndColumn(PreviousText));
}

void TEditCommands::DeleteChar() {
  if (!CanEdit() || DeleteSelection()) return;
  const int32_t L = Editor.CurrentLine();
  const int32_t Column = Editor.CaretColumn();
  const std::string Text = Editor.CurrentText();
  if (Column < EndColumn(Text)) {
    std::string NewText = Text;
    NewText.erase(static_cast<size_t>(Column - 1), 1);
    Editor.Document.SetLineText(L, NewText);
    return;
  }
  if (!Editor.Document.IsValidLine(L + 1)) return;
  // At or beyond the end, the line is padded to the caret before the next line is pulled up.
  Editor.Document.SetLineText(L, PaddedToColumn(Text, Column) + Editor.Document.GetLineText(L + 1));
  Editor.Document.DelLine(L + 1);
}

void TEditCommands::Delete() {
  if (Editor.View.HasSelection()) {
    DeleteBlock();
  } else {
    DeleteChar();
  }
}

void TEditCommands::DeleteBlock() {
  if (!CanEdit()) return;
  DeleteSelection();
}

bool TEditCommands::DeleteSelection() {
  TEditorView& View = Editor.View;
  if (!View.HasSelection()) return false;
  TEditorDocument& Document = Editor.Document;
  const TSelRange Range = View.NormalisedSelection();
  const int32_t First = std::max(Range.Y1, 1);
  const int32_t Last = std::min(Range.Y2, Document.FnLines());
  // From the bottom up, so that the lines still to do keep their numbers; a line selected
  // to its end then meets the line after it as the earlier lines left it.
  for (int32_t L = Last; L >= First; --L) {
    const TSelColumns Columns = View.SelectionColumns(Range, L);
    if (!Columns.Any()) continue;
    const std::string Text = Document.GetLineText(L);
    // A line selected from its start through its end goes entirely.
    if (Columns.First <= 1 && Columns.End < 0) {
      Document.DelLine(L);
    } else if (Columns.End < 0) {
      // Selected from a later column through the end: the head is kept and the next line, padded
      // to the cut column, joins it.
      std::string Kept(HeadBefore(Text, Columns.First));
      if (Document.IsValidLine(L + 1)) {
        Kept = PaddedToColumn(Kept, Columns.First) + Document.GetLineText(L + 1);
        Document.DelLine(L + 1);
      }
      Document.SetLineText(L, Kept);
    } else {
      const std::string_view Removed = ColumnRange(Text, Columns.First, Columns.End);
      if (Removed.empty()) continue;
      std::string NewText = Text;
      NewText.erase(static_cast<size_t>(Columns.First - 1), Removed.size());
      Document.SetLineText(L, NewText);
    }
  }
  // Line mode puts the caret at column 1; the other modes put it at the selection's start column.
  const int32_t StartColumn = View.FSelectMode == stLine ? 1 : Range.X1;
  View.ClearSelection();
  View.SetCaret(std::min(First, Document.FnLines()), StartColumn);
  Editor.UpdateView();
  return true;
}

}  // namespace quor
