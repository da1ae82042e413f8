#pragma once
// The profile report: one CSV line per address that has accumulated profile cycles, shown
// on the profile page and exported to a file.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "isa/cpu_type.h"

namespace quor {

class TMemoryImage;

// The extension a name without one gets in the desktop program's save dialog.
inline constexpr std::string_view ProfileExportDefaultExtension = "csv";

// One line per address $0000-$FFFF whose ProfileCycles is not zero, in address order:
// address, running number from 1, cycles and the decoded instruction in double quotes, the
// first three padded so that the commas fall in columns 9, 17 and 26. DP is the direct page
// the instructions are decoded with.
std::vector<std::string> BuildProfileReport(const TMemoryImage& Memory, TCPU_Type CPU, uint8_t DP);

// Writes the lines, each ended by CR LF; false with the reason when the file cannot be
// written (an existing file is then left as it was).
bool ExportProfileData(const std::vector<std::string>& Lines, const std::filesystem::path& Path,
                       std::string& Error);

}  // namespace quor
