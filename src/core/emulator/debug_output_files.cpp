#include "emulator/debug_output_files.h"

#include <cassert>

#include "common/path.h"

namespace quor {

namespace {

void Close(TDebugOutputFile& File) {
  if (File.FS.is_open()) File.FS.close();
  File.FS.clear();
  File.bIsOpen = false;
}

// Gives up on a file until its name is next taken.
void Disable(TDebugOutputFile& File) {
  Close(File);
  File.bCanBeOpened = false;
}

}  // namespace

void TDebugOutputFiles::OpenDebugOutputFiles(const TNames& Names) {
  for (size_t i = 0; i < Files.size(); ++i) {
    TDebugOutputFile& File = Files[i];
    Close(File);
    File.FN = Names[i];
    File.bCanBeOpened = !File.FN.empty();
  }
}

void TDebugOutputFiles::WriteLine(int n, std::string_view Text) {
  if (n < 1 || n > Count) return;
  TDebugOutputFile& File = Files[static_cast<size_t>(n - 1)];
  if (!File.bCanBeOpened) return;
  if (!File.bIsOpen) {
    // Binary, so that the line end is CR LF on every host.
    File.FS.open(NormaliseSeparators(File.FN), std::ios::out | std::ios::binary | std::ios::trunc);
    if (!File.FS) {
      Disable(File);
      return;
    }
    File.bIsOpen = true;
  }
  File.FS << Text << "\r\n";
  if (!File.FS) Disable(File);
}

void TDebugOutputFiles::CloseAll() {
  for (TDebugOutputFile& File : Files) Close(File);
}

const TDebugOutputFile& TDebugOutputFiles::File(int n) const {
  assert(n >= 1 && n <= Count);
  return Files[static_cast<size_t>(n - 1)];
}

}  // namespace quor
