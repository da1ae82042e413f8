#pragma once
// The assembly listing: every line of the main source and, where they are included, of the
// included sources, each with the address and the bytes it planted and the cycles of its
// instruction; then the symbol listing. It is built after a successful assembly from what
// the assembly leaves anyway (each byte's source line in the memory image, the source
// slots, the include sites and the symbols of its result) and the decoder, so an assembly
// pays nothing for it when none is asked for.
//
// A row: address, up to five bytes, cycles ("5/6": fewest and most, for conditional
// branches), a mark, the line number and the source text. The mark is the include depth
// (blank for the main source) or "+" for a row decoded from the bytes of a line that
// planted several instructions, such as a macro invocation: each of them gets its own
// "+" row. Bytes beyond five go on rows of their own.
#include <string>
#include <vector>

#include "assembler/assembly_result.h"

namespace quor {

class TWorkspace;

// The listing of the assembly that gave Result, whose bytes are in the workspace's image.
std::vector<std::string> AssemblyListing(TWorkspace& Workspace, const TAssemblyResult& Result);

}  // namespace quor
