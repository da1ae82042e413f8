/*
 * Keeps one nibble per (source slot, line) in a map, with no entry for a line without a
 * breakpoint, and copies those nibbles into the image's Marks on request.
 */
#include "workspace/line_breakpoints.h"

#include <cmath>

namespace quor {

uint8_t ToggledBreakpoint(uint8_t Nibble) { return (Nibble & 0x0F) == 0 ? 0x0F : 0; }

uint8_t DraggedBreakpoint(double Distance) {
  // Dividing by 16 and rounding with nearbyint (halves to even by default) gives the step count.
  // For example, -40 gives 2.5, which rounds to 2, so tab 3. 160 gives 10, and 10 mod 9 is 1, so
  // tab 2.
  const auto Steps = static_cast<int64_t>(std::nearbyint(std::abs(Distance) / 16.0));
  return static_cast<uint8_t>(1 + Steps % 9);
}

void TLineBreakpoints::SetNibble(int cSource, int32_t Line, uint8_t Nibble) {
  Nibble &= 0x0F;
  if (Nibble == 0) Nibbles.erase({cSource, Line});
  else Nibbles[{cSource, Line}] = Nibble;
}

uint8_t TLineBreakpoints::Nibble(int cSource, int32_t Line) const {
  const auto Found = Nibbles.find({cSource, Line});
  return Found == Nibbles.end() ? 0 : Found->second;
}

void TLineBreakpoints::ApplyToMarks(TMemoryImage& Memory) const {
  for (uint8_t& Marks : Memory.Marks) Marks &= 0xF0;
  if (Nibbles.empty()) return;
  int PreviousSource = -1;
  int32_t PreviousLine = 0;
  for (uint32_t Cell = 0; Cell < TMemoryImage::CellCount; ++Cell) {
    const int cSource = Memory.SourceIndex[Cell];
    const int32_t Line = Memory.Line[Cell];
    // A cell with no source resets PreviousSource to -1, so a line whose bytes resume after a gap
    // marks the first cell of the new run too.
    const bool bRunStarts = cSource >= 0 && (cSource != PreviousSource || Line != PreviousLine);
    PreviousSource = cSource;
    PreviousLine = Line;
    if (bRunStarts) Memory.Marks[Cell] |= Nibble(cSource, Line);
  }
}

}  // namespace quor
