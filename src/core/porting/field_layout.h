#pragma once
// Rebuilds a line from its fields, some of them replaced, keeping the columns of the fields
// after a replacement where the blanks between allow it.
#include <string>
#include <string_view>
#include <vector>

#include "porting/motorola_line.h"

namespace quor::porting {

struct TFieldEdit {
  TSpan Span;  // in the original line; edits are in order and do not overlap
  std::string Text;
};

std::string RebuildLine(std::string_view Original, const std::vector<TFieldEdit>& Edits);

}  // namespace quor::porting
