#pragma once
// Assembler source as the source editors colour it: the built-in keyword list, the operators
// and comment marks of the source classifier, and the character classes (string delimiters
// the double quote and the apostrophe, hexadecimal prefixes "#" and "$", no character-constant
// delimiter).
#include <string>
#include <vector>

#include "editor/char_classes.h"
#include "editor/syntax_scanner.h"
#include "editor/token_classifier.h"

namespace quor {

class TPNXEditor;

// The keyword list, one keyword a line: the common set, then the line "[6309]" and the
// keywords only the 6309 has.
std::vector<std::string> BuiltInKeywordLines();

void SetSourceCharClasses(TEditorCharClasses& Classes, bool bStringEscapes);

// The classifier and scanner of one source editor; it must outlive the editor's use of them.
class TSourceSyntax {
 public:
  TSourceSyntax(TPNXEditor& Editor, bool bInclude6309, bool bStringEscapes);
  TSourceSyntax(const TSourceSyntax&) = delete;
  TSourceSyntax& operator=(const TSourceSyntax&) = delete;

  TSourceTokenClassifier Classifier;
  TSyntaxLineScanner Scanner;
};

}  // namespace quor
