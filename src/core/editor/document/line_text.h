#pragma once
// Column arithmetic on a line's text: columns are 1-based and the caret may stand past the
// end of the text, where the line reads as blanks.
#include <cstdint>
#include <string>
#include <string_view>

namespace quor {

// The column after the last character.
inline int32_t EndColumn(std::string_view Text) { return static_cast<int32_t>(Text.size()) + 1; }

// Text padded with blanks so that Column is the column after its end (or Text when longer).
inline std::string PaddedToColumn(std::string_view Text, int32_t Column) {
  std::string Result(Text);
  if (Column > EndColumn(Result)) Result.append(static_cast<size_t>(Column - EndColumn(Result)), ' ');
  return Result;
}

// The part of Text from Column on (empty past the end).
inline std::string_view TailFrom(std::string_view Text, int32_t Column) {
  return Column >= 1 && static_cast<size_t>(Column) <= Text.size() ? Text.substr(Column - 1) : std::string_view();
}

// The part of Text before Column.
inline std::string_view HeadBefore(std::string_view Text, int32_t Column) {
  return Column <= 1 ? std::string_view() : Text.substr(0, static_cast<size_t>(Column - 1));
}

// The columns [First, End) of Text (End -1 to the end of the text), clipped to the text.
inline std::string_view ColumnRange(std::string_view Text, int32_t First, int32_t End) {
  const std::string_view Tail = TailFrom(Text, First);
  if (End < 0) return Tail;
  return Tail.substr(0, End > First ? static_cast<size_t>(End - First) : 0);
}

}  // namespace quor
