/*
 * Each object makes a folder named with a number from std::random_device, clears anything already
 * at that path and creates it. Path joins names onto it, and the static helpers write and read
 * whole files in binary. The destructor removes the tree through an error_code, so a failed
 * removal is ignored.
 */
#pragma once
// A fresh folder under the temporary directory for one test, removed with the object.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace quor::test {

class TScratchFolder {
 public:
  TScratchFolder()
      : Folder(std::filesystem::temp_directory_path() / ("quor_scratch_" + std::to_string(std::random_device{}()))) {
    std::filesystem::remove_all(Folder);
    std::filesystem::create_directories(Folder);
  }
  ~TScratchFolder() {
    std::error_code Ignored;
    std::filesystem::remove_all(Folder, Ignored);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  std::filesystem::path Path(const std::string& Name) const { return Folder / Name; }

  static void Write(const std::filesystem::path& File, const std::string& Text) {
    // Creates the file or truncates it, and binary mode writes the text's line endings as given.
    std::ofstream(File, std::ios::binary | std::ios::trunc) << Text;
  }
  static std::string Contents(const std::filesystem::path& File) {
    std::ifstream Stream(File, std::ios::binary);
    // A file that cannot be opened fails the check and comes back as an empty string.
    EXPECT_TRUE(Stream.is_open()) << File;
    return {std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path Folder;
};

}  // namespace quor::test
