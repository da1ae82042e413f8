#pragma once
// Rotating backup copies of a source, kept in a "QuorBak" folder beside it.
#include <filesystem>

namespace quor {

enum class TBackupLayout : uint8_t {
  Flat,          // QuorBak/b03_main.asm
  SeparateDirs,  // QuorBak/b03/main.asm
};

// The path of backup Number (1 .. Count) of a file.
std::filesystem::path BackupPath(const std::filesystem::path& File, int Number, int Count, TBackupLayout Layout);

// Backup Count is dropped, every other moves one number up, and the file is copied to
// backup 1. Nothing happens when Count <= 0 or the file does not exist; missing folders are
// created. False when the copy could not be made.
bool MakeBackup(const std::filesystem::path& File, int Count, TBackupLayout Layout);

}  // namespace quor
