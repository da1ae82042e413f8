// The definition memo on disk.
#include "common/file_io.h"
#include "disassembler/velka/velka.h"

namespace quor {

// Definition and FileName change only after the whole file has been read, so a failed read leaves
// the memo and its file as they were.
bool TVelka::LoadDefinition(const std::string& Path, std::string& Error) {
  std::vector<std::string> Lines;
  if (!ReadTextLines(Path, Lines, Error)) return false;
  Definition = std::move(Lines);
  FileName = Path;
  return true;
}

// FileName follows the new path only when the write succeeds.
bool TVelka::SaveDefinition(const std::string& Path, std::string& Error) {
  if (!WriteTextLines(Path, Definition, Error)) return false;
  FileName = Path;
  return true;
}

}  // namespace quor
