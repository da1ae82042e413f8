#pragma once
// Reading and writing whole files. A write never leaves half a file: the bytes go to a
// temporary file in the same folder, which then replaces the target.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// False with the reason when the file cannot be read (a folder cannot).
bool ReadWholeFile(const std::filesystem::path& Path, std::string& Bytes, std::string& Error);

// The first MaxBytes bytes of a regular file (all of a shorter one); false with the reason
// when it cannot be read. Devices and pipes are refused: reading one could wait for ever.
bool ReadFileStart(const std::filesystem::path& Path, size_t MaxBytes, std::string& Bytes, std::string& Error);

// False with the reason when the file cannot be written.
bool WriteFileAtomically(const std::filesystem::path& Path, std::string_view Bytes, std::string& Error);

// A file written piece by piece that replaces its target only when Commit succeeds: until
// then the pieces go to a temporary file in the same folder, which is removed when the writer
// goes without a commit. Each call is false with the reason when the file cannot be written.
class TAtomicFileWriter {
 public:
  explicit TAtomicFileWriter(std::filesystem::path Path);
  ~TAtomicFileWriter();
  TAtomicFileWriter(const TAtomicFileWriter&) = delete;
  TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

  bool Open(std::string& Error);
  bool Write(std::string_view Bytes, std::string& Error);
  bool Commit(std::string& Error);

 private:
  void Discard();

  std::filesystem::path Path;
  std::filesystem::path Temporary;
  std::ofstream File;
  bool bOpen = false;
};

// False with the reason unless Path names an existing regular file (devices and pipes are
// refused: reading one could wait for ever).
bool CheckRegularFile(const std::filesystem::path& Path, std::string& Error);

// A text file as lines: lines end at LF, and a CR before it is dropped.
bool ReadTextLines(const std::filesystem::path& Path, std::vector<std::string>& Lines, std::string& Error);
// Lines as a text file with CR LF line ends, written as WriteFileAtomically does.
bool WriteTextLines(const std::filesystem::path& Path, const std::vector<std::string>& Lines, std::string& Error);

}  // namespace quor
