#pragma once
// Assembler source as the source editors colour it: the built-in keyword list, the operators
// and comment marks of the source classifier, and the character classes (string delimiters
// the double quote and the apostrophe, hexadecimal prefixes "#" and "$", no character-constant
// delimiter).
#include <string>
#include <vector>

#include "editor/document/char_classes.h"
#include "editor/scanner/syntax_scanner.h"
#include "editor/scanner/token_classifier.h"

namespace quor {

class TPNXEditor;

// The source editors' keyword colouring: the assembler's keywords, the 6309's only when
// asked (the window keeps one, shared by every editor, and rebuilds it when the processor
// changes).
TSourceTokenClassifier SourceKeywordColouring(bool bInclude6309);

void SetSourceCharClasses(TEditorCharClasses& Classes, bool bStringEscapes);

// The scanner of one source editor over a shared keyword colouring; both must outlive the
// editor's use of them.
class TSourceSyntax {
 public:
  TSourceSyntax(TPNXEditor& Editor, const TTokenClassifier& Keywords, bool bStringEscapes);
  TSourceSyntax(const TSourceSyntax&) = delete;
  TSourceSyntax& operator=(const TSourceSyntax&) = delete;

  TSyntaxLineScanner Scanner;
};

}  // namespace quor
