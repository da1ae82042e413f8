#pragma once
// What the margin fields and the error text at a line's end show for a line, as text.
#include <cstdint>
#include <string>

#include "editor/document/line.h"

namespace quor {

// "0" for marker 0, the hexadecimal digit of markers 1 to 15, "M" for the general marker,
// nothing without a marker.
std::string MarkerText(uint8_t Mark);
// The message's kind (its first character), "I" when the message is ignored, nothing without
// a message.
std::string ErrorKindText(const TLine& Line);
// The message without its kind, shown at the end of the line while it is not ignored; empty
// otherwise.
std::string ErrorLineText(const TLine& Line);
// The stamp's date as "dd/mm/yyyy", or "xx-xx-xxxx" for a stamp that is no date.
std::string StampDateText(uint32_t Stamp);
// The stamp's time as "hh:mm:ss", or "xx-xx-xx" for a stamp that is no time.
std::string StampTimeText(uint32_t Stamp);
std::string SessionText(int32_t Session);           // "%3d"
std::string LineNumberText(int32_t L);              // "%5d"
std::string AuthorText(const std::string& Author);  // "%-8s"

}  // namespace quor
