/*
 * Holds the editor's default support files and two stores for them. SupportFileLines builds one
 * list in which a "file NAME" line opens each file; here that is only the key map, followed by its
 * default lines. ForEachSupportFile cuts the list into name and text pairs, and
 * WriteMissingSupportFiles writes each pair its store lacks. TFolderSupportFiles reaches files
 * under one folder and reports only success or failure, while TMemorySupportFiles keeps them in a
 * map.
 */
#include "editor/files/support_files.h"

#include <system_error>
#include <vector>

#include "common/file_io.h"
#include "editor/commands/default_key_map.h"

namespace quor {
namespace {

constexpr std::string_view FileHeader = "file ";

// The default texts as the list the program holds: a line "file NAME" starts the text of NAME.
std::vector<std::string> SupportFileLines() {
  std::vector<std::string> Lines = {std::string(FileHeader) + KeyMapFileName};
  const std::vector<std::string>& KeyMap = DefaultKeyMapLines();
  Lines.insert(Lines.end(), KeyMap.begin(), KeyMap.end());
  return Lines;
}

// Calls Action(Name, Text) for each file of the list; texts have CR LF line ends.
template <typename TFileAction>
void ForEachSupportFile(TFileAction&& Action) {
  // Lines before the first header are dropped because Name is still empty; each text is handed on
  // when the next header starts or after the last line.
  std::string Name;
  std::string Text;
  for (const std::string& Line : SupportFileLines()) {
    if (Line.starts_with(FileHeader)) {
      if (!Name.empty()) Action(Name, Text);
      Name = Line.substr(FileHeader.size());
      Text.clear();
    } else if (!Name.empty()) {
      Text += Line;
      Text += "\r\n";
    }
  }
  if (!Name.empty()) Action(Name, Text);
}

}  // namespace

// The error_code overload makes a missing or unreadable path give false instead of throwing.
bool TFolderSupportFiles::Exists(const std::string& Name) const {
  std::error_code Error;
  return std::filesystem::is_regular_file(Folder / Name, Error);
}

bool TFolderSupportFiles::ReadText(const std::string& Name, std::string& Text) const {
  std::string Error;
  return ReadWholeFile(Folder / Name, Text, Error);
}

bool TFolderSupportFiles::WriteText(const std::string& Name, std::string_view Text) {
  std::string Error;
  return WriteFileAtomically(Folder / Name, Text, Error);
}

void TFolderSupportFiles::Remove(const std::string& Name) {
  std::error_code Error;
  // A file that cannot be removed is left as it is, with no report.
  std::filesystem::remove(Folder / Name, Error);
}

bool TMemorySupportFiles::ReadText(const std::string& Name, std::string& Text) const {
  const auto File = Files.find(Name);
  if (File == Files.end()) return false;
  Text = File->second;
  return true;
}

bool TMemorySupportFiles::WriteText(const std::string& Name, std::string_view Text) {
  // operator[] creates the entry when it is missing, so a write always succeeds and replaces any
  // earlier text.
  Files[Name].assign(Text);
  return true;
}

void WriteMissingSupportFiles(TSupportFiles& Files) {
  ForEachSupportFile([&](const std::string& Name, const std::string& Text) {
    // A failed write is not reported; the file still does not exist, so the next call tries again.
    if (!Files.Exists(Name)) Files.WriteText(Name, Text);
  });
}

void DeleteEditorDefFiles(TSupportFiles& Files) { Files.Remove(KeyMapFileName); }

}  // namespace quor
