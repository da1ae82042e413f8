#pragma once
// The colouring stream of a line read back as runs of columns, each in the style of one
// colour override: what the control draws, record by record, from the line's text.
#include <cstdint>
#include <string_view>
#include <vector>

#include "editor/view/fixed_font.h"

namespace quor {

struct TColourRun {
  int32_t Column = 1;  // the run's first column (1-based)
  int32_t Length = 0;
  TOverride Style = OvIdent;
  bool bBlank = false;  // blanks: only the background shows

  friend bool operator==(const TColourRun&, const TColourRun&) = default;
};

// Decodes Data into Runs (cleared first; its storage is reused). Neighbouring runs of one
// style join. A stream cut short ends where its last whole record ends.
void DecodeColourRuns(std::string_view Data, std::vector<TColourRun>& Runs);

}  // namespace quor
