/*
 * Turns a source file name into a path: backslashes become slashes, a relative name is joined to
 * the main file's folder (or to the current folder when there is no main file), and the result is
 * normalised lexically.
 */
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
  if (Path.is_relative()) {
    if (!MainFileName.empty()) {
      // For example, a\b.inc with main file /src/main.asm gives /src/a/b.inc.
      Path = NormaliseSeparators(MainFileName).parent_path() / Path;
    } else {
      std::error_code Error;
      // If the current folder cannot be found, current_path returns an empty path and the name
      // stays relative.
      Path = std::filesystem::current_path(Error) / Path;
    }
  }
  return Path.lexically_normal();
}

}  // namespace quor
