#pragma once
// --error-format gnu: each message of the report also as "FILE:LINE: error|warning|note: TEXT",
// the form compilers use, which editors and CI annotations read to jump to the line.
#include <functional>
#include <string>
#include <string_view>

#include "assembler/assembly_host.h"
#include "file_names.h"

namespace quor::cli {

class TGnuMessages {
 public:
  // FileOfSlot gives a source slot's shown name.
  explicit TGnuMessages(std::function<std::string(int cSlot)> FileOfSlot) : FileOfSlot(std::move(FileOfSlot)) {}

  // The line for a message; a continuation (line 0) is a note at the previous message's place.
  std::string Line(const TReportMessage& Message);

 private:
  std::function<std::string(int)> FileOfSlot;
  int cLastSlot = 0;
  int32_t LastLine = 0;
};

}  // namespace quor::cli
