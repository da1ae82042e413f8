#pragma once
// Synthetic assembler sources for measuring the assembler.
#include <string>
#include <vector>

namespace quor::bench {

// Labels, EQU and DEFL constants, "=" assignments, nested expressions with every operator
// family and built-in function, and forward references that settle in the second pass.
std::vector<std::string> SyntheticSource(int LineCount);

// Code whose instruction sizes settle over many passes: blocks of thousands of lines, all
// at one address, where extended references to labels further on (direct in the first
// pass) are mixed with short branches to labels just ahead, with labels alone on their
// lines, data and macros between them. Each pass moves the labels of a block less, and the
// longer a block, the more passes it takes.
std::vector<std::string> SettlingSource(int LineCount, int BlockCount = 8);

}  // namespace quor::bench
