#pragma once
// Reading and writing whole files. A write never leaves half a file: the bytes go to a
// temporary file in the same folder, which then replaces the target.
#include <filesystem>
#include <string>
#include <string_view>

namespace quor {

// False with the reason when the file cannot be read (a folder cannot).
bool ReadWholeFile(const std::filesystem::path& Path, std::string& Bytes, std::string& Error);

// False with the reason when the file cannot be written.
bool WriteFileAtomically(const std::filesystem::path& Path, std::string_view Bytes, std::string& Error);

}  // namespace quor
