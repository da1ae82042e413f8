#pragma once
// quor asm -M FILE: a make rule that names what the assembly read, so that make assembles
// again when any of it changes: "TARGETS: main.asm included.asm imported.bin", followed by
// an empty rule for each file but the main source, so that make does not stop when one of
// them is removed from the project.
#include <string>
#include <vector>

namespace quor::cli {

// Names as make reads them (blanks, "#" and "$" escaped); each prerequisite once, the main
// source (none for standard input) first, then the others in the order given.
std::string MakeDependencyRule(const std::vector<std::string>& Targets, const std::string& MainSource,
                               const std::vector<std::string>& OtherInputs);

}  // namespace quor::cli
