/*
 * Wraps stream and filesystem calls so that each operation returns false and fills Error with a
 * reason rather than throwing. Reads load a whole file or only its first bytes. Writes go through
 * TAtomicFileWriter, which writes to the target name plus ".partial", renames that file over the
 * target in Commit, and removes it on any failure or when the writer is destroyed without a
 * commit. Text lines are split with ForEachLine and joined with CR LF.
 */
#include "common/file_io.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "common/text.h"

namespace quor {

bool ReadWholeFile(const std::filesystem::path& Path, std::string& Bytes, std::string& Error) {
  std::error_code Status;
  // A folder is refused before the stream is opened; a status error here only makes is_directory
  // false, and the open below then reports the failure.
  if (std::filesystem::is_directory(Path, Status)) {
    Error = "is a directory";
    return false;
  }
  std::ifstream File(Path, std::ios::binary | std::ios::ate);
  if (!File) {
    Error = std::strerror(errno);
    return false;
  }
  // The file is opened at its end (ate), so tellg gives its size and the buffer is sized in one
  // step before seeking back; an empty file gives an empty string.
  Bytes.assign(static_cast<size_t>(File.tellg()), '\0');
  File.seekg(0);
  if (!File.read(Bytes.data(), static_cast<std::streamsize>(Bytes.size()))) {
    Error = "read error";
    return false;
  }
  return true;
}

bool CheckRegularFile(const std::filesystem::path& Path, std::string& Error) {
  std::error_code Status;
  const std::filesystem::file_status Kind = std::filesystem::status(Path, Status);
  if (Status) {
    Error = Status.message();
    return false;
  }
  if (!std::filesystem::exists(Kind)) {
    Error = std::strerror(ENOENT);
    return false;
  }
  if (!std::filesystem::is_regular_file(Kind)) {
    Error = std::filesystem::is_directory(Kind) ? "is a directory" : "is not a regular file";
    return false;
  }
  return true;
}

bool ReadFileStart(const std::filesystem::path& Path, size_t MaxBytes, std::string& Bytes, std::string& Error) {
  if (!CheckRegularFile(Path, Error)) return false;
  std::ifstream File(Path, std::ios::binary);
  if (!File) {
    Error = std::strerror(errno);
    return false;
  }
  Bytes.assign(MaxBytes, '\0');
  // A short file sets failbit and eofbit, which is not an error here; only badbit counts, and
  // gcount then trims the buffer to the bytes actually read.
  File.read(Bytes.data(), static_cast<std::streamsize>(MaxBytes));
  if (File.bad()) {
    Error = "read error";
    return false;
  }
  Bytes.resize(static_cast<size_t>(File.gcount()));
  return true;
}

TAtomicFileWriter::TAtomicFileWriter(std::filesystem::path Target) : Path(std::move(Target)) {
  // The temporary sits in the target's folder, so Commit only has to rename it; for example,
  // out.bin is first written as out.bin.partial.
  Temporary = Path;
  Temporary += ".partial";
}

TAtomicFileWriter::~TAtomicFileWriter() { Discard(); }

void TAtomicFileWriter::Discard() {
  // Runs at most once per Open, so the destructor does nothing more after a failed Write or Commit
  // has already discarded the file.
  if (!bOpen) return;
  bOpen = false;
  File.close();
  std::error_code Ignored;
  std::filesystem::remove(Temporary, Ignored);
}

bool TAtomicFileWriter::Open(std::string& Error) {
  // trunc empties any .partial file that already exists under that name.
  File.open(Temporary, std::ios::binary | std::ios::trunc);
  if (!File) {
    Error = std::strerror(errno);
    return false;
  }
  bOpen = true;
  return true;
}

bool TAtomicFileWriter::Write(std::string_view Bytes, std::string& Error) {
  if (!bOpen) {
    Error = "write error";
    return false;
  }
  File.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  // A failed write discards the partial file at once, so any later Write or Commit fails because
  // bOpen is false.
  if (!File) {
    Error = "write error";
    Discard();
    return false;
  }
  return true;
}

bool TAtomicFileWriter::Commit(std::string& Error) {
  if (!bOpen) {
    Error = "write error";
    return false;
  }
  File.close();
  // close sets failbit when flushing the buffered bytes fails, so this catches write errors that
  // Write did not see.
  if (!File) {
    Error = "write error";
    Discard();
    return false;
  }
  std::error_code Status;
  // If the rename fails, the temporary is removed and the reason comes from the error code.
  std::filesystem::rename(Temporary, Path, Status);
  if (Status) {
    Error = Status.message();
    Discard();
    return false;
  }
  // Cleared so that Discard in the destructor does nothing after a successful commit.
  bOpen = false;
  return true;
}

bool WriteFileAtomically(const std::filesystem::path& Path, std::string_view Bytes, std::string& Error) {
  TAtomicFileWriter Writer(Path);
  // The && chain stops at the first failing step, which keeps that step's message; the writer's
  // destructor then removes the partial file.
  return Writer.Open(Error) && Writer.Write(Bytes, Error) && Writer.Commit(Error);
}

bool ReadTextLines(const std::filesystem::path& Path, std::vector<std::string>& Lines, std::string& Error) {
  std::string Text;
  if (!ReadWholeFile(Path, Text, Error)) return false;
  Lines.clear();
  // Lines is cleared only after a successful read, so on failure the caller's lines are left as
  // they were.
  ForEachLine(Text, [&](std::string_view Line) { Lines.emplace_back(Line); });
  return true;
}

bool WriteTextLines(const std::filesystem::path& Path, const std::vector<std::string>& Lines, std::string& Error) {
  std::string Text;
  for (const std::string& Line : Lines) {
    Text += Line;
    // Every line, the last one included, ends with CR LF; an empty vector writes an empty file.
    Text += "\r\n";
  }
  return WriteFileAtomically(Path, Text, Error);
}

}  // namespace quor
