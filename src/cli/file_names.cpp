/*
 * Chooses the shown form once, from whether the main name was absolute, and applies it to every
 * full path.
 */
#include "file_names.h"

#include <filesystem>

namespace quor::cli {

TFileNames::TFileNames(std::string MainAsGiven)
    : MainAsGiven(std::move(MainAsGiven)), bAbsolute(std::filesystem::path(this->MainAsGiven).is_absolute()) {}

std::string TFileNames::Shown(const std::string& FullPath) const {
  if (bAbsolute) return FullPath;
  std::error_code Ignored;
  // The error-code overload keeps a failing path computation from throwing.
  return std::filesystem::proximate(FullPath, Ignored).string();
}

}  // namespace quor::cli
