#pragma once
// Location counters: the segment table.
#include <array>
#include <cstdint>

namespace quor {

struct TSegmentEntry {
  uint32_t Start = 0;
  uint32_t Length = 0;
  int32_t PC = 0;      // location counter
  int32_t LinePC = 0;  // PC at the start of the current statement ($ in expressions)
  int32_t ItemPC = 0;  // PC at the start of the current statement or data item (* and .)
  int32_t Disp = 0;    // bytes are stored at PC + Disp while labels take PC
  bool bFlowOn = false;
};

inline constexpr int SegmentCount = 256;
using TSegmentTable = std::array<TSegmentEntry, SegmentCount>;

}  // namespace quor
