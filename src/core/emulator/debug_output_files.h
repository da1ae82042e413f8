#pragma once
// The five files that breakpoint programs write lines to, numbered 1-5. A name only marks a
// file as openable: the file is created (emptied) by the first line written after the names
// were read, so every run or step starts its files afresh once they have been reopened.
#include <array>
#include <fstream>
#include <string>
#include <string_view>

namespace quor {

struct TDebugOutputFile {
  bool bCanBeOpened = false;
  bool bIsOpen = false;
  std::string FN;
  std::ofstream FS;
};

class TDebugOutputFiles {
 public:
  static constexpr int Count = 5;
  using TNames = std::array<std::string, Count>;

  // Closes and forgets every stream, then takes the names: a non-empty one makes its file
  // openable, an empty one leaves it unused.
  void OpenDebugOutputFiles(const TNames& Names);
  // Appends Text and CR LF to file n (1-5), creating the file on its first line. A file that
  // cannot be created or written is disabled until the names are next taken; a number out of
  // range or an unused file does nothing.
  void WriteLine(int n, std::string_view Text);
  // Closes every stream; the names stay, so the next line creates its file afresh.
  void CloseAll();

  // File n, 1-5.
  const TDebugOutputFile& File(int n) const;

 private:
  std::array<TDebugOutputFile, Count> Files;
};

}  // namespace quor
