/*
 * Writes the drive image through an atomic writer as 1,024 copies of one 64 KiB block of $FF, a
 * file of 67,108,864 bytes.
 */
#include "workspace/cpm_drive.h"

#include <string_view>
#include <system_error>

#include "common/file_io.h"

namespace quor {

TCPMDriveOutcome CreateCPMDrive(const std::filesystem::path& Path, std::string& Error) {
  std::error_code Ignored;
  // An error during the check counts as no file, so creation goes ahead.
  if (std::filesystem::exists(Path, Ignored)) return TCPMDriveOutcome::cdExists;
  const std::string Block(CPMDriveBlockSize, '\xFF');
  TAtomicFileWriter Writer(Path);
  if (!Writer.Open(Error)) return TCPMDriveOutcome::cdFailed;
  for (uint64_t c = 0; c < CPMDriveBlocks; ++c) {
    if (!Writer.Write(Block, Error)) return TCPMDriveOutcome::cdFailed;
  }
  return Writer.Commit(Error) ? TCPMDriveOutcome::cdCreated : TCPMDriveOutcome::cdFailed;
}

}  // namespace quor
