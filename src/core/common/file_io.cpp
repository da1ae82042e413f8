#include "common/file_io.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace quor {

bool ReadWholeFile(const std::filesystem::path& Path, std::string& Bytes, std::string& Error) {
  std::error_code Status;
  if (std::filesystem::is_directory(Path, Status)) {
    Error = "is a directory";
    return false;
  }
  std::ifstream File(Path, std::ios::binary | std::ios::ate);
  if (!File) {
    Error = std::strerror(errno);
    return false;
  }
  Bytes.assign(static_cast<size_t>(File.tellg()), '\0');
  File.seekg(0);
  if (!File.read(Bytes.data(), static_cast<std::streamsize>(Bytes.size()))) {
    Error = "read error";
    return false;
  }
  return true;
}

bool WriteFileAtomically(const std::filesystem::path& Path, std::string_view Bytes, std::string& Error) {
  std::filesystem::path Temporary = Path;
  Temporary += ".partial";
  {
    std::ofstream File(Temporary, std::ios::binary | std::ios::trunc);
    if (!File) {
      Error = std::strerror(errno);
      return false;
    }
    File.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    File.close();
    if (!File) {
      Error = "write error";
      std::error_code Ignored;
      std::filesystem::remove(Temporary, Ignored);
      return false;
    }
  }
  std::error_code Status;
  std::filesystem::rename(Temporary, Path, Status);
  if (Status) {
    Error = Status.message();
    std::filesystem::remove(Temporary, Status);
    return false;
  }
  return true;
}

}  // namespace quor
