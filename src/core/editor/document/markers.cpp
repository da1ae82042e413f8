/*
 * Marker commands on the document's lines. SetMarker and FindMarker scan every line for a numbered
 * marker's stored code, which keeps each numbered marker on at most one line. The general marker
 * toggles on one line without touching others.
 */
#include "editor/document/markers.h"

namespace quor {

void TMarkers::SetMarker(int32_t L, int32_t M) {
  TLine* Target = Document.Line(L);
  if (!Target || M < 0 || M >= MarkerCount) return;
  const uint8_t Code = MarkerCode(M);
  // This is read before the sweep clears the code, so setting a marker on the line that holds it
  // turns it off.
  const bool bHeld = Target->Mark == Code;
  for (int32_t cLine = 1; cLine <= Document.FnLines(); ++cLine) {
    TLine& Line = *Document.Line(cLine);
    if (Line.Mark == Code) Line.Mark = MarkNone;
  }
  if (!bHeld) Target->Mark = Code;
  Document.Repaint();
}

void TMarkers::ToggleGeneralMarker(int32_t L) {
  TLine* Target = Document.Line(L);
  if (!Target) return;
  Target->Mark = Target->Mark == MarkGeneral ? MarkNone : MarkGeneral;
  Document.Repaint();
}

int32_t TMarkers::FindMarker(int32_t M) const {
  if (M < 0 || M >= MarkerCount) return 0;
  const uint8_t Code = MarkerCode(M);
  for (int32_t L = 1; L <= Document.FnLines(); ++L) {
    if (Document.Line(L)->Mark == Code) return L;
  }
  for (int32_t L = 1; L <= Document.FnLines(); ++L) {
    // SMark stores the marker number plus one, so marker 3's token matches SMark 4.
    if (Document.Line(L)->SMark == M + 1) return L;
  }
  return 0;
}

}  // namespace quor
