#pragma once
// Plain-text sources as the editor reads and writes them: lines end at LF (a CR before it is
// dropped), tabs are expanded on reading, and on writing a line that opens with "{{TAB}}" gets
// a tab character in its place. Each line is written with CR LF.
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/files/file_buffers.h"

namespace quor {

// The marker that stands for a leading tab in the editor, since tabs are expanded on reading.
inline constexpr std::string_view TabMarker = "{{TAB}}";

// Reads the lines of a text through an input buffer; a last line without LF counts, an LF at
// the very end makes no extra line.
class TTextLineReader {
 public:
  explicit TTextLineReader(TInputBuffer& In) : In(In) {}
  // False when no line is left.
  bool Next(std::string& Line);

 private:
  TInputBuffer& In;
};

// Replaces every tab by blanks up to the next multiple of TabWidth, always at least one.
std::string ExpandTabs(std::string_view Text, int32_t TabWidth);

// A line as the text file holds it, CR LF included.
void AppendTextFileLine(std::string_view Text, std::string& Out);

}  // namespace quor
