/*
 * Keeps the terminal's current row and cursor column in memory and writes rows to the stream only
 * when a move down or EndRow ends them. Trace text passes straight through, once the pending row
 * has been ended.
 */
#include "link_transcript.h"

namespace quor::cli {

void TLinkTranscript::WriteTerminal(std::string_view Text) {
  for (const char c : Text) {
    switch (static_cast<unsigned char>(c)) {
      case '\r': Column = 0; break;
      case '\n':
      case 1:
      case 2: {
        // The cursor keeps its column on the next row.
        const size_t Kept = Column;
        // When EndRow has already written this row, the move down only clears the flag, so no
        // empty line is added.
        if (bRowEnded) bRowEnded = false;
        else NextRow();
        Column = Kept;
        break;
      }
      case 8:
        if (Column > 0) --Column;
        // Backspace blanks the character it steps back onto, when the row reaches that far.
        if (Column < Row.size()) Row[Column] = ' ';
        break;
      case 27:
        Row.clear();
        Column = 0;
        bRowEnded = false;
        break;
      default:
        // Control codes other than those handled above are dropped.
        if (static_cast<unsigned char>(c) < 32) break;
        bRowEnded = false;
        // Writing past the row's end pads the gap with blanks.
        if (Row.size() <= Column) Row.resize(Column + 1, ' ');
        Row[Column++] = c;
        break;
    }
  }
}

void TLinkTranscript::WriteTrace(std::string_view Text) {
  if (!Trace.bShown) return;
  // Ending the row first keeps trace output from landing in the middle of a terminal row.
  EndRow();
  for (const char c : Text) {
    if (c != '\r') Out.put(c);
  }
}

void TLinkTranscript::EndRow() {
  if (!Row.empty()) {
    NextRow();
    bRowEnded = true;
  }
  Out.flush();
}

void TLinkTranscript::NextRow() {
  // Trailing blanks are trimmed, and an all-blank row is written as an empty line.
  const size_t End = Row.find_last_not_of(' ');
  Out.write(Row.data(), End == std::string::npos ? 0 : static_cast<std::streamsize>(End + 1));
  Out.put('\n');
  Row.clear();
  Column = 0;
}

}  // namespace quor::cli
