#pragma once
// What the assembler needs of the project's sources: the lines of a slot and its name.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

using TSourceLines = std::vector<std::string>;

inline constexpr int MaxSources = 256;

class TSourceProvider {
 public:
  // The lines of a slot (read from its file the first time), or nullptr for a free slot.
  virtual const TSourceLines* SourceLines(int cSlot) = 0;
  // The name used in messages.
  virtual std::string_view ShortName(int cSlot) const = 0;
  // The main source's full file name (empty for an unnamed source).
  virtual std::string_view MainFileName() const = 0;
  // A file name of a source (include, import, output file) as a full path: the one rule
  // for relative names.
  virtual std::filesystem::path ResolvePath(std::string_view FileName) const = 0;
  // Adds a source by file name (a slot that already holds the file is reused; with bReload
  // its lines are read again). Returns its slot, or -1 when there is no free slot or the file
  // cannot be read.
  virtual int AddSource(const std::string& FileName, bool bReload) = 0;

 protected:
  ~TSourceProvider() = default;
};

}  // namespace quor
