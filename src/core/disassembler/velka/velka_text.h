#pragma once
// Small text helpers shared by the files of Velka's output.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/text.h"

namespace quor::velka_text {

inline constexpr size_t TextColumn = 24;     // an output line's text starts here
inline constexpr size_t CommentColumn = 62;  // and its comment here

// Blanks up to Width characters; a longer line is left as it is.
inline void PadTo(std::string& Line, size_t Width) {
  if (Line.size() < Width) Line.append(Width - Line.size(), ' ');
}

// The start of an output line: the label and a blank, then Text at TextColumn. The line has
// room for a tail of TailRoom characters at CommentColumn, so that it is allocated once.
inline std::string LabelAndText(std::string_view Label, std::string_view Text, size_t TailRoom) {
  std::string Line;
  Line.reserve(std::max(std::max(Label.size() + 1, TextColumn) + Text.size(), CommentColumn) + TailRoom);
  Line += Label;
  Line += ' ';
  PadTo(Line, TextColumn);
  Line += Text;
  return Line;
}

// An output line: the label and a blank, Text at TextColumn and, unless it is empty, Tail
// (the comment with its ";") at CommentColumn. Items and equates alike are laid out so.
inline std::string ColumnLine(std::string_view Label, std::string_view Text, std::string_view Tail = {}) {
  std::string Line = LabelAndText(Label, Text, Tail.size());
  if (!Tail.empty()) {
    PadTo(Line, CommentColumn);
    Line += Tail;
  }
  return Line;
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
