#pragma once
// Markers on lines: numbered markers 0 to 15, each on at most one line, and the general
// marker, on any number of lines. A line holds one marker at a time.
#include <cstdint>

#include "editor/document/document.h"

namespace quor {

class TMarkers {
 public:
  explicit TMarkers(TEditorDocument& Document) : Document(Document) {}

  // Puts marker M (0-15) on line L, taking it off the line that held it; on the line that
  // already holds it, takes it off.
  void SetMarker(int32_t L, int32_t M);
  // Puts the general marker on line L, or takes it off.
  void ToggleGeneralMarker(int32_t L);
  // The line that holds marker M, else the first line whose text carries a marker-M token,
  // else 0.
  int32_t FindMarker(int32_t M) const;

 private:
  TEditorDocument& Document;
};

}  // namespace quor
