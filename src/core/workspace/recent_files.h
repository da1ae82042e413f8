#pragma once
// The most-recently-used list of main sources behind the Reopen menu, newest first, kept in
// the support file named like the program with the extension ".ini".
#include <string>
#include <vector>

#include "editor/files/support_files.h"

namespace quor {

inline constexpr const char* RecentFilesName = "quorish.ini";

class TRecentFiles {
 public:
  static constexpr size_t MaxFiles = 9;

  // Moves the file to the top (adding it when new); the oldest falls off past MaxFiles.
  void Add(const std::string& FileName);
  void Remove(const std::string& FileName);
  const std::vector<std::string>& Files() const { return List; }

  // The list from its file; a missing or unreadable file leaves it empty.
  void Load(const TSupportFiles& Files);
  // False when the file cannot be written.
  bool Save(TSupportFiles& Files) const;

 private:
  std::vector<std::string> List;
};

}  // namespace quor
