/*
 * Splits text input into lines, expands tabs, and formats lines for writing. TTextLineReader::Next
 * gathers one line across as many input windows as it spans. AppendTextFileLine turns a leading
 * TabMarker back into a tab character.
 */
#include "editor/files/plain_text_file.h"

namespace quor {

// bAny tells whether any byte was consumed, so an empty line before an LF still counts while
// exhausted input does not.
bool TTextLineReader::Next(std::string& Line) {
  Line.clear();
  bool bAny = false;
  for (;;) {
    const std::string_view Window = In.Available();
    if (Window.empty()) break;
    bAny = true;
    const size_t End = Window.find('\n');
    if (End != std::string_view::npos) {
      Line.append(Window.substr(0, End));
      In.Skip(End + 1);
      break;
    }
    Line.append(Window);
    In.Skip(Window.size());
  }
  if (!Line.empty() && Line.back() == '\r') Line.pop_back();
  return bAny;
}

std::string ExpandTabs(std::string_view Text, int32_t TabWidth) {
  if (Text.find('\t') == std::string_view::npos) return std::string(Text);
  const size_t Width = TabWidth < 1 ? 1 : static_cast<size_t>(TabWidth);
  std::string Expanded;
  Expanded.reserve(Text.size() + Width);
  for (const char Ch : Text) {
    if (Ch != '\t') {
      Expanded += Ch;
      continue;
    }
    // Pads from the expanded length: with width 4 and "ab\tc", 4 - 2 % 4 gives 2 blanks, making
    // "ab  c".
    Expanded.append(Width - Expanded.size() % Width, ' ');
  }
  return Expanded;
}

void AppendTextFileLine(std::string_view Text, std::string& Out) {
  if (Text.starts_with(TabMarker)) {
    Out += '\t';
    Text.remove_prefix(TabMarker.size());
  }
  Out += Text;
  Out += "\r\n";
}

}  // namespace quor
