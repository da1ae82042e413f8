#include "workspace/backups.h"

#include <string>
#include <system_error>

namespace quor {

namespace {

// "b" + Number, padded with zeros to as many digits as Count has while Count < 1000.
std::string BackupTag(int Number, int Count) {
  std::string Digits = std::to_string(Number);
  if (Count < 1000) {
    const size_t Width = std::to_string(Count).size();
    if (Digits.size() < Width) Digits.insert(0, Width - Digits.size(), '0');
  }
  return "b" + Digits;
}

// A name that already carries a flat backup tag ("b" + 1 to 4 digits + "_") loses it, so
// backing up a backup does not pile up tags.
std::string WithoutBackupTag(const std::string& Name) {
  if (Name.empty() || Name[0] != 'b') return Name;
  size_t Position = 1;
  while (Position < Name.size() && Position <= 4 && Name[Position] >= '0' && Name[Position] <= '9') ++Position;
  if (Position == 1 || Position >= Name.size() || Name[Position] != '_') return Name;
  return Name.substr(Position + 1);
}

}  // namespace

std::filesystem::path BackupPath(const std::filesystem::path& File, int Number, int Count, TBackupLayout Layout) {
  const std::filesystem::path Folder = File.parent_path() / "QuorBak";
  const std::string Tag = BackupTag(Number, Count);
  const std::string Name = File.filename().string();
  if (Layout == TBackupLayout::SeparateDirs) return Folder / Tag / Name;
  return Folder / (Tag + "_" + WithoutBackupTag(Name));
}

bool MakeBackup(const std::filesystem::path& File, int Count, TBackupLayout Layout) {
  std::error_code Status;
  if (Count <= 0 || !std::filesystem::exists(File, Status)) return true;
  for (int Number = Count; Number >= 2; --Number) {
    const std::filesystem::path Older = BackupPath(File, Number, Count, Layout);
    const std::filesystem::path Newer = BackupPath(File, Number - 1, Count, Layout);
    std::filesystem::remove(Older, Status);
    // Folders are made only for backups that exist, so a large Count leaves no empty ones.
    if (!std::filesystem::exists(Newer, Status)) continue;
    std::filesystem::create_directories(Older.parent_path(), Status);
    std::filesystem::rename(Newer, Older, Status);
  }
  const std::filesystem::path First = BackupPath(File, 1, Count, Layout);
  std::filesystem::create_directories(First.parent_path(), Status);
  Status.clear();
  std::filesystem::copy_file(File, First, std::filesystem::copy_options::overwrite_existing, Status);
  return !Status;
}

}  // namespace quor
