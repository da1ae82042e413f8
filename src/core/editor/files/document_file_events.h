#pragma once
// What the owner of an editor may add to its formatted files, how it answers when a save would
// overwrite a file, and what a load tells it.
#include <cstdint>
#include <functional>
#include <string>

#include "editor/files/formatted_blocks.h"

namespace quor {

enum class TSaveAction : uint8_t {
  SaveRename,     // the event has changed the file name: ask again
  SaveOverwrite,  // go on
  SaveAbort,      // stop without writing
};

struct TDocumentFileEvents {
  // The owner's data of the document's user section and of each line: written after the
  // section's count word, which is then patched with what was written.
  std::function<void(TBlockWriter& Writer)> FSaveDocEvent;
  std::function<void(TBlockWriter& Writer, int32_t L)> FSaveLineEvent;
  // The same data read back: the reader holds exactly the section's bytes, and whatever the
  // event leaves unread is skipped.
  std::function<void(TBlockReader& Reader)> FLoadDocEvent;
  std::function<void(TBlockReader& Reader, int32_t L)> FLoadLineEvent;
  // Asked while the file to be saved exists (unless the save forces overwriting); without
  // it an existing file is never overwritten.
  std::function<TSaveAction(std::string& FileName)> FRequestOverwrite;
};

enum TLoadDamage : uint8_t {
  ldNone,
  ldDocumentBlock,  // the document block failed its checksum: nothing of it was taken, no lines
  // The block of DamagedLine failed its checksum (or was cut off): that line holds what could
  // be read, and the load ended there. A block of length 0 before the end of the file counts
  // as the damaged block of a line that is not loaded.
  ldLineBlock,
};

// What reading a formatted file found.
struct TFormattedReadResult {
  TSaveOptions FileOptions;  // the sections and line fields the file's flags announce
  TLoadDamage Damage = ldNone;
  int32_t DamagedLine = 0;
};

// What loading a file into an editor came to; the formatted file's findings are left empty for
// plain text.
struct TFileLoad : TFormattedReadResult {
  // False when the file could not be opened or read (Error says why; what was read before a
  // read error stays loaded) or when the document's unsaved changes kept it from going.
  bool bLoaded = false;
  bool bFormatted = false;  // read as a formatted file, else as plain text
  std::string Error;
};

}  // namespace quor
