/*
 * Sets up a source editor for assembler colouring: builds the keyword classifier, fixes the
 * editor's character classes and binds a syntax scanner to its document.
 */
#include "editor/scanner/source_syntax.h"

#include "editor/editor.h"
#include "keywords/keyword_texts.h"

namespace quor {

TSourceTokenClassifier SourceKeywordColouring(bool bInclude6309) {
  TSourceTokenClassifier Classifier;
  Classifier.LoadKeywords(KeywordColouringList(), bInclude6309);
  return Classifier;
}

void SetSourceCharClasses(TEditorCharClasses& Classes, bool bStringEscapes) {
  Classes.FStrPfx.reset();
  Classes.FStrPfx.set('"');
  Classes.FStrPfx.set('\'');
  Classes.FHexPfx.reset();
  Classes.FHexPfx.set('#');
  Classes.FHexPfx.set('$');
  Classes.FChrPfx = 0;
  Classes.FbFormattedStrings = bStringEscapes;
}

TSourceSyntax::TSourceSyntax(TPNXEditor& Editor, const TTokenClassifier& Keywords, bool bStringEscapes)
    : Scanner(Editor.CharClasses, Keywords) {
  // The scanner holds a reference to Editor.CharClasses, so classes set after its construction
  // still apply; they are set before the document receives the scanner.
  SetSourceCharClasses(Editor.CharClasses, bStringEscapes);
  Editor.Document.SetScanner(Scanner);
}

}  // namespace quor
