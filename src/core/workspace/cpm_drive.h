#pragma once
// "Create CPM Drives" of the emulator page: a drive image of 1,024 blocks of 65,536 bytes of
// $FF, made only when no file of that name exists.
#include <filesystem>
#include <string>

namespace quor {

inline constexpr uint64_t CPMDriveBlocks = 1024;
inline constexpr uint64_t CPMDriveBlockSize = 65536;

enum class TCPMDriveOutcome : uint8_t { cdCreated, cdExists, cdFailed };

// cdFailed with the reason when the file could not be written (nothing is left behind).
TCPMDriveOutcome CreateCPMDrive(const std::filesystem::path& Path, std::string& Error);

}  // namespace quor
