#pragma once
// Small text helpers shared by the files of Velka's output.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/text.h"

namespace quor::velka_text {

// Blanks up to Width characters; a longer line is left as it is.
inline void PadTo(std::string& Line, size_t Width) {
  if (Line.size() < Width) Line.append(Width - Line.size(), ' ');
}

// Whether the assembler reads Text as a label: a letter or "_", then letters, digits and
// "_". Label texts in the "$" form and names that start with a digit are not.
inline bool IsLabelName(std::string_view Text) {
  if (Text.empty() || !(IsLetter(Text[0]) || Text[0] == '_')) return false;
  for (const char c : Text) {
    if (!(IsLetter(c) || IsDigit(c) || c == '_')) return false;
  }
  return true;
}

}  // namespace quor::velka_text
