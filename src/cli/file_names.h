#pragma once
// The names quor shows for the files of an assembly in its messages and dependency lines:
// the main source as it was given, and every other file (included sources, imports) the way
// the main source was named: absolute after an absolute name, else relative to the current
// folder, so that an editor or make run from here finds them.
#include <string>
#include <string_view>

namespace quor::cli {

// The name that stands for a source read from standard input ("-" on the command line).
inline constexpr std::string_view StandardInputName = "<stdin>";

class TFileNames {
 public:
  explicit TFileNames(std::string MainAsGiven);

  const std::string& Main() const { return MainAsGiven; }
  // The shown name of a file given by its full path.
  std::string Shown(const std::string& FullPath) const;

 private:
  std::string MainAsGiven;
  bool bAbsolute = false;
};

}  // namespace quor::cli
