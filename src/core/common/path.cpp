#include "common/path.h"

#include <string>

namespace quor {

std::filesystem::path NormaliseSeparators(std::string_view Name) {
  std::string Text(Name);
  for (char& c : Text) {
    if (c == '\\') c = '/';
  }
  return std::filesystem::path(Text);
}

std::filesystem::path ResolveSourcePath(std::string_view Name, std::string_view MainFileName) {
  std::filesystem::path Path = NormaliseSeparators(Name);
  if (Path.is_absolute() || MainFileName.empty()) return Path;
  return NormaliseSeparators(MainFileName).parent_path() / Path;
}

}  // namespace quor
