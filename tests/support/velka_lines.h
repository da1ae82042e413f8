#pragma once
// The output lines of Velka as a test expects them, column by column.
#include <string>
#include <string_view>
#include <vector>

namespace quor::test {

using TLines = std::vector<std::string>;

// An item line: the label and a blank padded to 24 columns, the text, and with a comment
// the padding to 62 columns and "; ".
inline std::string Item(std::string_view Label, std::string_view Text) {
  std::string Line(Label);
  Line += ' ';
  if (Line.size() < 24) Line.resize(24, ' ');
  Line += Text;
  return Line;
}

inline std::string Item(std::string_view Label, std::string_view Text, std::string_view Comment) {
  std::string Line = Item(Label, Text);
  if (Line.size() < 62) Line.resize(62, ' ');
  return Line + "; " + std::string(Comment);
}

// An instruction line: its comment starts with a blank.
inline std::string Code(std::string_view Label, std::string_view Text, std::string_view Comment = {}) {
  return Item(Label, Text, " " + std::string(Comment));
}

inline std::string Org(std::string_view Hex) { return Item("", "org $" + std::string(Hex)); }

// The size check's line: an org to where the block ends.
inline std::string SizeError(std::string_view Hex) { return Item("", "org $" + std::string(Hex), "Data size error!"); }

// An inner label: Back bytes before the end of the line above.
inline std::string Inner(std::string_view Label, int Back) {
  std::string Line = Item(Label, "equ *-" + std::to_string(Back));
  if (Line.size() < 62) Line.resize(62, ' ');
  return Line + ";";
}

// A closing equate: the name padded to 23 columns, a blank, the value, ";" at column 63.
inline std::string Equate(std::string_view Name, std::string_view Hex) {
  std::string Line(Name);
  if (Line.size() < 23) Line.resize(23, ' ');
  Line += " equ $" + std::string(Hex);
  if (Line.size() < 62) Line.resize(62, ' ');
  return Line + ";";
}

}  // namespace quor::test
