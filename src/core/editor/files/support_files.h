#pragma once
// The editor's support files ("keymap.dat") and where they live. The caller decides the place:
// the desktop program a folder beside the program or in the user's configuration folder, the
// tests memory.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace quor {

class TSupportFiles {
 public:
  virtual bool Exists(const std::string& Name) const = 0;
  // False when the file is missing or cannot be read.
  virtual bool ReadText(const std::string& Name, std::string& Text) const = 0;
  // False when the file cannot be written.
  virtual bool WriteText(const std::string& Name, std::string_view Text) = 0;
  virtual void Remove(const std::string& Name) = 0;

 protected:
  ~TSupportFiles() = default;
};

// Support files in one folder; a file is written whole or not at all.
class TFolderSupportFiles final : public TSupportFiles {
 public:
  explicit TFolderSupportFiles(std::filesystem::path Folder) : Folder(std::move(Folder)) {}

  bool Exists(const std::string& Name) const override;
  bool ReadText(const std::string& Name, std::string& Text) const override;
  bool WriteText(const std::string& Name, std::string_view Text) override;
  void Remove(const std::string& Name) override;

 private:
  std::filesystem::path Folder;
};

class TMemorySupportFiles final : public TSupportFiles {
 public:
  bool Exists(const std::string& Name) const override { return Files.count(Name) != 0; }
  bool ReadText(const std::string& Name, std::string& Text) const override;
  bool WriteText(const std::string& Name, std::string_view Text) override;
  void Remove(const std::string& Name) override { Files.erase(Name); }

  std::map<std::string, std::string> Files;
};

// Writes each editor support file that does not exist yet from the built-in default texts;
// files that exist are left alone.
void WriteMissingSupportFiles(TSupportFiles& Files);
// Deletes the editor support files, so that the defaults are written again at the next start.
void DeleteEditorDefFiles(TSupportFiles& Files);

}  // namespace quor
