#pragma once
// The breakpoint nibble of each source line ($F a plain breakpoint, 1-9 the tab whose
// program decides), kept by source slot and line so that breakpoints stay with their lines
// across assemblies. The nibbles reach the memory image when the per-line fields are
// rebuilt: after each assembly, after every stop and while a run is shown in the sources.
#include <cstdint>
#include <map>
#include <utility>

#include "image/memory_image.h"

namespace quor {

// The breakpoint margin of the source editors. A click toggles a plain breakpoint (no
// breakpoint becomes $F, any other goes); a Shift-press sets tab 1 and dragging from there
// selects tab 1 + (d mod 9), d being the distance from the press in pixels over 16, rounded
// to nearest (halves to even).
uint8_t ToggledBreakpoint(uint8_t Nibble);
uint8_t DraggedBreakpoint(double Distance);

class TLineBreakpoints {
 public:
  // Sets a line's nibble (only its low four bits count); 0 removes the breakpoint.
  void SetNibble(int cSource, int32_t Line, uint8_t Nibble);
  uint8_t Nibble(int cSource, int32_t Line) const;
  void Clear() { Nibbles.clear(); }
  bool Empty() const { return Nibbles.empty(); }

  // Clears the low nibble of every cell's Marks, then walks the cells in address order and
  // ORs each source line's nibble into the first cell of every run of bytes that line
  // planted. The timer bits above the nibble are left alone.
  void ApplyToMarks(TMemoryImage& Memory) const;

 private:
  std::map<std::pair<int, int32_t>, uint8_t> Nibbles;
};

}  // namespace quor
