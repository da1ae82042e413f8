/*
 * Sets up assembler-source colouring for one editor. It builds the keyword lines and loads them
 * into the classifier, sets the editor's character classes, and installs the scanner on the
 * editor's document.
 */
#include "editor/source_syntax.h"

#include "editor/editor.h"
#include "machine/keyword_texts.h"

namespace quor {

std::vector<std::string> BuiltInKeywordLines() {
  std::vector<std::string> Lines;
  // The marker line sits between the two sets, so LoadKeywords can drop the 6309 keywords when
  // that CPU is not selected.
  for (const TKeywordText& Keyword : CommonKeywords()) Lines.emplace_back(Keyword.Text);
  Lines.emplace_back("[6309]");
  for (const TKeywordText& Keyword : Keywords6309()) Lines.emplace_back(Keyword.Text);
  return Lines;
}

void SetSourceCharClasses(TEditorCharClasses& Classes, bool bStringEscapes) {
  Classes.FStrPfx.reset();
  Classes.FStrPfx.set('"');
  Classes.FStrPfx.set('\'');
  Classes.FHexPfx.reset();
  Classes.FHexPfx.set('#');
  Classes.FHexPfx.set('$');
  // Zero leaves no character-constant delimiter.
  Classes.FChrPfx = 0;
  Classes.FbFormattedStrings = bStringEscapes;
}

// Classifier is declared before Scanner, so it is already constructed when Scanner receives it
// here.
TSourceSyntax::TSourceSyntax(TPNXEditor& Editor, bool bInclude6309, bool bStringEscapes)
    : Scanner(Editor.CharClasses, Classifier) {
  Classifier.LoadKeywords(BuiltInKeywordLines(), bInclude6309);
  SetSourceCharClasses(Editor.CharClasses, bStringEscapes);
  // The scanner is installed last, after the keywords and character classes are ready.
  Editor.Document.SetScanner(Scanner);
}

}  // namespace quor
