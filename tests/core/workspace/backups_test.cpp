/*
 * Tests backup naming, backup rotation on disk, and export of memory cells to a file. BackupPath
 * puts backup k of a file in a QuorBak folder beside it, either tagged into the name or in a
 * numbered subfolder, padded to the width of the count. MakeBackup keeps the newest copy as number
 * 1, older ones at higher numbers, up to the count. ExportMemory writes chosen cells of a memory
 * image as raw bytes, and FileTest gives each disk test a folder of its own.
 */
#include "workspace/backups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "workspace/memory_export.h"

namespace quor {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the temporary directory, removed after each test.
class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A random suffix keeps separate runs apart, and any leftover of the same name is removed
    // first. That removal lets create_directories report that it made the folder.
    Folder = fs::temp_directory_path() / ("quor_backups_test_" + std::to_string(std::random_device{}()));
    fs::remove_all(Folder);
    ASSERT_TRUE(fs::create_directories(Folder));
  }
  void TearDown() override { fs::remove_all(Folder); }

  static void Write(const fs::path& File, const std::string& Text) {
    // Binary and trunc make the file hold exactly Text, with no line-end translation and nothing
    // left of a longer earlier file.
    std::ofstream(File, std::ios::binary | std::ios::trunc) << Text;
  }
  // Reads the whole file as bytes. A file that cannot be opened fails the test and yields an empty
  // string.
  static std::string Contents(const fs::path& File) {
    std::ifstream Stream(File, std::ios::binary);
    EXPECT_TRUE(Stream.is_open()) << File;
    return {std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>()};
  }

  fs::path Folder;
};

TEST(Backups, PathCarriesTheNumberPaddedToTheCount) {
  struct TCase {
    const char* FileName;
    int Number, Count;
    TBackupLayout Layout;
    const char* Expected;
  };
  // The number is padded to the width of a count of up to three digits: 3 of 12 gives b03 and 5 of
  // 999 gives b005. With a four-digit count, as in 7 of 1000 or 42 of 5000, it is not padded.
  const TCase Cases[] = {
      {"main.asm", 3, 12, TBackupLayout::Flat, "QuorBak/b03_main.asm"},
      {"main.asm", 12, 12, TBackupLayout::Flat, "QuorBak/b12_main.asm"},
      {"main.asm", 1, 1, TBackupLayout::Flat, "QuorBak/b1_main.asm"},
      {"main.asm", 5, 999, TBackupLayout::Flat, "QuorBak/b005_main.asm"},
      {"main.asm", 7, 1000, TBackupLayout::Flat, "QuorBak/b7_main.asm"},
      {"main.asm", 1000, 1000, TBackupLayout::Flat, "QuorBak/b1000_main.asm"},
      {"main.asm", 3, 12, TBackupLayout::SeparateDirs, "QuorBak/b03/main.asm"},
      {"main.asm", 1, 1, TBackupLayout::SeparateDirs, "QuorBak/b1/main.asm"},
      {"main.asm", 42, 5000, TBackupLayout::SeparateDirs, "QuorBak/b42/main.asm"},
      // An earlier flat tag is dropped, only in the flat layout.
      {"b07_main.asm", 3, 12, TBackupLayout::Flat, "QuorBak/b03_main.asm"},
      {"b1234_main.asm", 1, 1, TBackupLayout::Flat, "QuorBak/b1_main.asm"},
      {"b07_main.asm", 3, 12, TBackupLayout::SeparateDirs, "QuorBak/b03/b07_main.asm"},
      // Not a tag: five digits, no digits, no "_", an upper-case "B".
      {"b12345_main.asm", 1, 1, TBackupLayout::Flat, "QuorBak/b1_b12345_main.asm"},
      {"b_main.asm", 1, 1, TBackupLayout::Flat, "QuorBak/b1_b_main.asm"},
      {"b12main.asm", 1, 1, TBackupLayout::Flat, "QuorBak/b1_b12main.asm"},
      {"B07_main.asm", 1, 1, TBackupLayout::Flat, "QuorBak/b1_B07_main.asm"},
  };
  const fs::path Directory = "/projects/demo";
  for (const auto& [FileName, Number, Count, Layout, Expected] : Cases) {
    // Backups are expected in QuorBak inside the source's own folder, so each expected path is
    // joined to Directory.
    EXPECT_EQ(BackupPath(Directory / FileName, Number, Count, Layout), Directory / Expected)
        << FileName << " " << Number << " " << Count;
  }
}

// Each case writes four texts in a fresh subfolder and backs up after every write, so the backup
// taken after the last write already holds fourth. With Count 2, b1 holds fourth and b2 third.
TEST_F(FileTest, BackupsRotateFromTheCountDown) {
  struct TCase {
    int Count;
    TBackupLayout Layout;
  };
  const TCase Cases[] = {
      {1, TBackupLayout::Flat},  {2, TBackupLayout::Flat},         {12, TBackupLayout::Flat},
      {1000, TBackupLayout::Flat}, {1, TBackupLayout::SeparateDirs}, {12, TBackupLayout::SeparateDirs},
  };
  const std::vector<std::string> Saves{"first", "second", "third", "fourth"};
  int CaseNumber = 0;
  for (const auto& [Count, Layout] : Cases) {
    const fs::path Source = Folder / ("case" + std::to_string(++CaseNumber)) / "main.asm";
    fs::create_directories(Source.parent_path());
    ASSERT_FALSE(fs::exists(Source.parent_path() / "QuorBak"));
    for (const std::string& Text : Saves) {
      Write(Source, Text);
      EXPECT_TRUE(MakeBackup(Source, Count, Layout)) << Count;
    }
    // Backup k holds the k-th newest save while k <= Count; nothing is kept past Count.
    const int Kept = std::min<int>(Count, static_cast<int>(Saves.size()));
    for (int k = 1; k <= Kept; ++k) {
      EXPECT_EQ(Contents(BackupPath(Source, k, Count, Layout)), Saves[Saves.size() - k]) << Count << " " << k;
    }
    // The number just past those kept must not exist: no b2 with Count 1, and no b5 with Count 12.
    EXPECT_FALSE(fs::exists(BackupPath(Source, Kept + 1, Count, Layout))) << Count;
    size_t Entries = 0;
    // Only regular files are counted, so SeparateDirs subfolders do not add to the total. A total
    // equal to Kept shows nothing else was left behind.
    for (const auto& Entry : fs::recursive_directory_iterator(Source.parent_path() / "QuorBak")) {
      Entries += Entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(Entries, static_cast<size_t>(Kept)) << Count;
    EXPECT_EQ(Contents(Source), Saves.back());
  }
  // The third case: Count 12, flat.
  EXPECT_EQ(Contents(Folder / "case3" / "QuorBak" / "b03_main.asm"), "second");
}

TEST_F(FileTest, BackupOfATaggedNameLandsUnderThePlainName) {
  // b02_main.asm carries a flat tag, so its first backup is expected as b1_main.asm. A count of 3
  // is one digit wide, so 1 is not padded.
  const fs::path Source = Folder / "b02_main.asm";
  Write(Source, "tagged");
  EXPECT_TRUE(MakeBackup(Source, 3, TBackupLayout::Flat));
  EXPECT_EQ(Contents(Folder / "QuorBak" / "b1_main.asm"), "tagged");
}

// A missing source, or a count of zero or less, returns true without making QuorBak. A plain file
// named QuorBak blocks the folder, and MakeBackup returns false.
TEST_F(FileTest, NoBackupWithoutCountOrFile) {
  const fs::path Source = Folder / "main.asm";
  EXPECT_TRUE(MakeBackup(Source, 3, TBackupLayout::Flat));
  Write(Source, "text");
  EXPECT_TRUE(MakeBackup(Source, 0, TBackupLayout::Flat));
  EXPECT_TRUE(MakeBackup(Source, -2, TBackupLayout::SeparateDirs));
  EXPECT_FALSE(fs::exists(Folder / "QuorBak"));
  // A backup folder that cannot be made leaves the copy undone.
  Write(Folder / "QuorBak", "a file in the way");
  EXPECT_FALSE(MakeBackup(Source, 3, TBackupLayout::Flat));
}

TEST_F(FileTest, ExportWritesEveryStrideThCell) {
  TMemoryImage Memory;
  // Each cell holds i*7 plus i>>8 cut to a byte, so cells far apart are unlikely to look alike.
  for (uint32_t i = 0; i < TMemoryImage::CellCount; ++i) Memory.Value[i] = static_cast<uint8_t>(i * 7 + (i >> 8));
  // Gives a cell as the char the exported file is expected to hold at that place.
  const auto At = [&](uint32_t Index) { return static_cast<char>(Memory.Value[Index]); };
  struct TCase {
    uint32_t Start, Stride, Count;
    std::string Expected;
  };
  const TCase Cases[] = {
      {0x10, 3, 4, {At(0x10), At(0x13), At(0x16), At(0x19)}},
      {0x1234, 1, 3, {At(0x1234), At(0x1235), At(0x1236)}},
      {0x2000, 0, 3, {At(0x2000), At(0x2000), At(0x2000)}},
      // Addresses above $11000 read cell $11000, also when the stride would wrap 32 bits.
      {0x10FFF, 1, 3, {At(0x10FFF), At(0x11000), At(0x11000)}},
      {0x100, 0x80000000u, 3, {At(0x100), At(0x11000), At(0x11000)}},
      {0xFFFFFFFFu, 1, 2, {At(0x11000), At(0x11000)}},
  };
  const fs::path File = Folder / "data.bin";
  // One file is reused, first filled longer than any result, so each export must replace its whole
  // contents.
  Write(File, "an older and much longer file");
  // With stride $80000000 the third address would wrap to $100 in 32 bits, yet the case expects
  // cell $11000.
  for (const auto& [Start, Stride, Count, Expected] : Cases) {
    EXPECT_TRUE(ExportMemory(Memory, Start, Stride, Count, File)) << std::hex << Start;
    EXPECT_EQ(Contents(File), Expected) << std::hex << Start << " " << Stride;
  }
}

TEST_F(FileTest, ExportWritesNothingWithoutCountOrFolder) {
  const TMemoryImage Memory;
  // A count of zero writes no file. A folder that does not exist is not created, and an empty path
  // also returns false.
  EXPECT_FALSE(ExportMemory(Memory, 0, 1, 0, Folder / "none.bin"));
  EXPECT_FALSE(fs::exists(Folder / "none.bin"));
  EXPECT_FALSE(ExportMemory(Memory, 0, 1, 4, Folder / "missing" / "data.bin"));
  EXPECT_FALSE(fs::exists(Folder / "missing"));
  EXPECT_FALSE(ExportMemory(Memory, 0, 1, 4, fs::path()));
}

}  // namespace
}  // namespace quor
