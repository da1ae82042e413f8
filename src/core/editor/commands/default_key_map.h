#pragma once
// The default key bindings: the text written to "keymap.dat" when it is missing, and the
// mapping an editor holds before it loads that file.
#include <string>
#include <vector>

namespace quor {

inline constexpr const char* KeyMapFileName = "keymap.dat";

// The lines of the default "keymap.dat".
const std::vector<std::string>& DefaultKeyMapLines();
// The editor's built-in mapping: the default bindings, except that INS flips insert mode and
// Ctrl+Shift+INS is unbound, without the bindings the file holds commented out.
const std::vector<std::string>& BuiltInKeyMapping();

}  // namespace quor
