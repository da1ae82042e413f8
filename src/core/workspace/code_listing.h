#pragma once
// The Code page's listing of the memory image: every 16-byte row of $0000-$FFFF that holds a
// non-zero byte (the row at $0000 always), with its bytes, their characters and four groups of
// flag letters (read/readable, written/writable, executable, ROM). Skipped rows leave three
// lines "." before the next row shown.
#include <string>
#include <vector>

#include "image/memory_image.h"

namespace quor {

std::vector<std::string> CodeFlagsListing(const TMemoryImage& Memory);

}  // namespace quor

namespace quor {

// The "Debugging" page's text: one line per 16-byte block of $0000-$FFFF that holds a
// non-zero byte, "SetMem('1000  86 12 ...');", in address order.
std::vector<std::string> DebugSetMemLines(const TMemoryImage& Memory);

}  // namespace quor
