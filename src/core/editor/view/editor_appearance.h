#pragma once
// How an editor looks: its text and zoom fonts with their colour overrides, the colours of
// the background, margin and marked lines, the margin fields it shows, the dual-line option
// and the overlay box. Plain data with colours as $BBGGRR; the control that shows the editor
// turns it into platform fonts and pens.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "editor/view/fixed_font.h"
#include "editor/view/margin_fields.h"

namespace quor {

// A font like Font at half its size: the zoom font.
inline TFixedFont HalfSizeFont(TFixedFont Font) {
  Font.FSize = std::max(Font.FSize / 2, 1);
  return Font;
}

struct TEditorAppearance {
  TFixedFont FTextFont;
  TFixedFont FZoomFont = HalfSizeFont(FTextFont);
  uint32_t BackgroundColor = 0xFFFFFF;
  uint32_t MarginColor = 0xF0F0F0;
  uint32_t MarginLineColor = 0xD8D8D8;
  uint32_t MarginLine2Color = 0xF8F8F8;
  uint32_t RunColor = 0xFFFF00;     // cyan
  uint32_t MarkedColor = 0xE8E8FF;  // red 255, green 232, blue 232
  // The current line's background; none: the background moved 5 % towards the text colour.
  std::optional<uint32_t> EditLineColor;
  uint32_t CollapsedColor = 0x808080;  // the underline of a line that hides lines after it
  TVisibleFields FVisibleFields{vfMarkers, vfLine, vfError};
  int FUserWidthChars = 0;      // the user field, in widths of "W"
  int FUser2Width = 0;          // the second user field, in pixels
  bool FbShowDualLine = false;  // every line takes two cell heights
  // The overlay box: its text (parts separated by CR), the top left of the box in pixels of
  // the control, and the box's own colour (frame and text take the overlay override).
  std::string OverlayText;
  int OverlayX = 0;
  int OverlayY = 0;
  uint32_t OverlayBoxColor = 0xE1FFFF;
};

// The colour of the current line's background.
uint32_t EditLineColour(const TEditorAppearance& Appearance);

// The zoom font takes the text font's colours and overrides (its own name and size stay).
void CopyTextAttributesToZoom(TEditorAppearance& Appearance);

// The main window's colour settings by type index (0-11 the overrides, 249-255 the line,
// margin and background colours), as QUORSYNTAXHIGHLIGHT and the configuration give them;
// false for an index that is not an editor colour. The zoom font follows.
bool SetEditorColours(TEditorAppearance& Appearance, int TypeIndex, uint32_t Value, bool bBold);

// The source editors' look: text font "Courier New" 12 and zoom font 5, keywords bold black,
// identifiers and constants black, comments navy, line numbers and markers bold black, errors
// bold red, time black, session navy, user fields bold navy, overlay navy; margin lines
// $D8D8D8 and $F8F8F8, run line cyan, marked line light red, current line $F8F8F8; markers,
// line numbers, errors and a 20-pixel second user field. MarginColor stays for the caller
// (the platform's button face).
TEditorAppearance SourceEditorAppearance();

}  // namespace quor
