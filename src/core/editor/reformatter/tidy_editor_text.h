#pragma once
// The reformatter run over a whole editor: every line's text is replaced in place without an
// undo step and without touching the lines' stamps, sessions, authors or the changed flag.
#include "editor/editor.h"

namespace quor {

void TidyEditorText(TPNXEditor& Editor, bool bUglify);

}  // namespace quor
