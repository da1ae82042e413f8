#pragma once
// Where the editor's support files ("keymap.dat") and the recent-files list live: beside the
// program when that folder is writable, else in the user's configuration folder.
#include <filesystem>

namespace quor::ui {

std::filesystem::path SupportFolder();

}  // namespace quor::ui
