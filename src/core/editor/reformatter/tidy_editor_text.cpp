/*
 * Reformats every editor line in order through one TTextTidy, so nesting carries from line to
 * line, writes each back with a full scan, then redraws.
 */
#include "editor/reformatter/tidy_editor_text.h"

#include "editor/reformatter/text_tidy.h"

namespace quor {

void TidyEditorText(TPNXEditor& Editor, bool bUglify) {
  TTextTidy Tidy(bUglify);
  TEditorDocument& Document = Editor.Document;
  for (int32_t L = 1; L <= Document.FnLines(); ++L) {
    Document.PutLineText(L, Tidy.TidyLine(Document.GetLineText(L)), smFull);
  }
  Editor.UpdateView();
  Editor.Repaint();
}

}  // namespace quor
