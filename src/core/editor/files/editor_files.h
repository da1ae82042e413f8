#pragma once
// How the main window picks a source file's form: a name whose last three characters are
// "PNF" in any case is a formatted file, any other name plain text.
#include <string>
#include <string_view>

#include "editor/editor.h"

namespace quor {

bool IsFormattedFileName(std::string_view FileName);

// Loads by the name: a formatted name reads the formatted file (plain text when the header
// is missing), any other name reads plain text.
TFileLoad LoadEditorFile(TPNXEditor& Editor, const std::string& FileName);
// Saves by the name, overwriting an existing file.
bool SaveEditorFile(TPNXEditor& Editor, const std::string& FileName, std::string& Error);

}  // namespace quor
