#pragma once
// File names written in sources: "\" and "/" are both separators, and a relative name is
// taken relative to the main source's folder (the current folder without a main source).
#include <filesystem>
#include <string_view>

namespace quor {

std::filesystem::path NormaliseSeparators(std::string_view Name);
// Absolute and normalised.
std::filesystem::path ResolveSourcePath(std::string_view Name, std::string_view MainFileName);

}  // namespace quor
