#pragma once
// Whether a file is text an assembler could read, before anything is ported from it.
#include <cstddef>
#include <string_view>

namespace quor::porting {

struct TTextCheck {
  bool bText = true;
  size_t Offset = 0;  // the first byte that is no text, when it is not
};

// No NUL byte, and control characters (other than tab, line ends, form feed and the old end
// of file mark) at most one byte in a hundred.
TTextCheck CheckText(std::string_view Bytes);

}  // namespace quor::porting
