#pragma once
// A synthetic assembler source for measuring the assembler: labels, EQU and DEFL
// constants, "=" assignments, nested expressions with every operator family and built-in
// function, and forward references that settle in the second pass.
#include <string>
#include <vector>

namespace quor::bench {

std::vector<std::string> SyntheticSource(int LineCount);

}  // namespace quor::bench
