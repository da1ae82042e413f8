#pragma once
// One line of an editor document: its text and everything the editor, the file formats, the
// scanner and the margins know about it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace quor {

// Bits of TLine::Flags.
inline constexpr uint8_t lfExpanded = 0x01;  // stays visible whatever the fold level
inline constexpr uint8_t lfVisible = 0x02;   // visible now; recomputed with the view

// TLine::Mark holds markers 1 to 15 as themselves, marker 0 as 16 and the general marker as
// 255; a line holds one marker at a time.
inline constexpr uint8_t MarkNone = 0;
inline constexpr uint8_t MarkGeneral = 255;
inline constexpr int32_t MarkerCount = 16;
constexpr uint8_t MarkerCode(int32_t M) { return M == 0 ? 16 : static_cast<uint8_t>(M); }

inline constexpr size_t MaxMessageLength = 255;  // error and ignored-error texts
inline constexpr size_t MaxAuthorLength = 11;    // what a line's author field holds
inline constexpr size_t AuthorCopyLength = 9;    // what a change copies from the editor's author

struct TLine {
  // Block-comment and fold depths at the start and the end of the line, set by the scanner.
  // They are recomputed, never saved, so they are kept wide enough not to wrap.
  int32_t ComLi = 0;
  int32_t ComLo = 0;
  int32_t Nesti = 0;
  int32_t Nesto = 0;
  // Selected columns [bSel, eSel) for painting, recomputed with the view: 0 and 0 when nothing
  // on the line is selected, eSel -1 when the selection runs to the end of the line.
  int32_t bSel = 0;
  int32_t eSel = 0;
  uint16_t UserFlags = 0;  // the owner's flags, saved with the file
  int32_t VLineNo = 0;     // number among the visible lines (1-based), 0 when hidden
  uint8_t Flags = lfExpanded;
  uint8_t Mark = MarkNone;
  uint8_t SMark = 0;     // marker token found in the text by the scanner: marker number + 1
  uint32_t Stamp = 0;    // packed date-time of the last change
  int32_t Session = 0;   // session of the last change
  std::string ErrorMsg;  // the assembler's message: kind character, then the text
  std::string ErrorMsgIgnore;
  std::string UserMsg;
  std::string UserMsg2;
  bool Changed = false;  // set whenever the text is set
  std::string Text;      // never ends in blanks or control characters
  std::string Data;      // the colouring stream of the last full scan
  void* User = nullptr;  // the owner's per-line object; the editor never owns or frees it
  std::string Author;    // who changed the line last
  int32_t NextV = 0;     // next visible line, 0 at the end (or when hidden)
  int32_t PrevV = 0;     // previous visible line, 0 at the start (or when hidden)
};

}  // namespace quor
