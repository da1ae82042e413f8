/*
 * Defaults and setters for an editor's colours, with colours stored as $BBGGRR. Blend mixes two
 * colours channel by channel, and EditLineColour uses it when no explicit current-line colour is
 * set. SetEditorColours maps the main window's numeric type indices either to text-font overrides
 * or to single colour fields. After any override change, the text font's colours are copied to the
 * zoom font so the two stay alike. SourceEditorAppearance builds the source editors' defaults on
 * the same pattern.
 */
#include "editor/view/editor_appearance.h"

#include <iterator>

namespace quor {
namespace {

// Each of the three low bytes moves Percent per cent from From to To, with truncating integer
// division; 0xFF toward 0x00 at 5 % gives 255 + (-1275 / 100) = 243. The top byte stays zero.
uint32_t Blend(uint32_t From, uint32_t To, int Percent) {
  uint32_t Result = 0;
  for (int Shift = 0; Shift < 24; Shift += 8) {
    const int A = static_cast<int>(From >> Shift & 0xFF);
    const int B = static_cast<int>(To >> Shift & 0xFF);
    Result |= static_cast<uint32_t>(A + (B - A) * Percent / 100) << Shift;
  }
  return Result;
}

constexpr uint32_t Black = 0x000000;
constexpr uint32_t Navy = 0x800000;
constexpr uint32_t Red = 0x0000FF;

// The override each colour type index sets, in index order 0 to 11.
constexpr TOverride OverrideOfType[] = {OvToken, OvIdent, OvComment, OvConstant, OvLineNo,  OvMarker,
                                        OvError, OvUser,  OvUser2,   OvTime,     OvSession, OvOverlay};

}  // namespace

uint32_t EditLineColour(const TEditorAppearance& Appearance) {
  // An explicit colour takes precedence over the blend.
  if (Appearance.EditLineColor) return *Appearance.EditLineColor;
  // A white background with black text gives 0xF3F3F3.
  return Blend(Appearance.BackgroundColor, Appearance.FTextFont.FColor, 5);
}

void CopyTextAttributesToZoom(TEditorAppearance& Appearance) {
  TFixedFont& Zoom = Appearance.FZoomFont;
  const TFixedFont& Text = Appearance.FTextFont;
  Zoom.FColor = Text.FColor;
  Zoom.FSelColor = Text.FSelColor;
  Zoom.FSelBkGnd = Text.FSelBkGnd;
  Zoom.Overrides = Text.Overrides;
}

bool SetEditorColours(TEditorAppearance& Appearance, int TypeIndex, uint32_t Value, bool bBold) {
  constexpr int OverrideTypes = static_cast<int>(std::size(OverrideOfType));
  // Indices 0 to 11 select from OverrideOfType; for example, index 2 sets OvComment.
  if (TypeIndex >= 0 && TypeIndex < OverrideTypes) {
    TColorOverride& Override = Appearance.FTextFont.Overrides[OverrideOfType[TypeIndex]];
    Override.OColor = Value;
    Override.OBold = bBold;
    // Clearing the parent flag makes ColorOf use OColor.
    Override.OParentClr = false;
    // The zoom font follows every override change.
    CopyTextAttributesToZoom(Appearance);
    return true;
  }
  switch (TypeIndex) {
    // Indices 249 to 255 set a single colour and leave the fonts alone. Assigning EditLineColor
    // fills the optional, which turns off the blend.
    case 249: Appearance.MarkedColor = Value; return true;
    case 250: Appearance.MarginLineColor = Value; return true;
    case 251: Appearance.MarginLine2Color = Value; return true;
    case 252: Appearance.RunColor = Value; return true;
    case 253: Appearance.EditLineColor = Value; return true;
    case 254: Appearance.MarginColor = Value; return true;
    case 255: Appearance.BackgroundColor = Value; return true;
    default: return false;
  }
}

TEditorAppearance SourceEditorAppearance() {
  TEditorAppearance Appearance;
  Appearance.FTextFont.FSize = 12;
  Appearance.FZoomFont.FSize = 5;
  struct TStyle {
    TOverride Override;
    uint32_t Color;
    bool bBold;
  };
  // Each entry names its override, so the order of the table does not matter.
  constexpr TStyle Styles[] = {
      {OvToken, Black, true},   {OvIdent, Black, false}, {OvComment, Navy, false}, {OvConstant, Black, false},
      {OvLineNo, Black, true},  {OvMarker, Black, true}, {OvError, Red, true},     {OvTime, Black, false},
      {OvSession, Navy, false}, {OvUser, Navy, true},    {OvUser2, Navy, true},    {OvOverlay, Navy, false},
  };
  for (const TStyle& Style : Styles) {
    // Each override gets its colour and bold flag, no underline, and the parent-colour flag
    // cleared.
    Appearance.FTextFont.Overrides[Style.Override] = TColorOverride{Style.Color, Style.bBold, false, false};
  }
  // The copy happens after all overrides are set, so the zoom font receives the full table.
  CopyTextAttributesToZoom(Appearance);
  Appearance.BackgroundColor = 0xFFFFFF;
  Appearance.MarginLineColor = 0xD8D8D8;
  Appearance.MarginLine2Color = 0xF8F8F8;
  Appearance.RunColor = 0xFFFF00;
  Appearance.MarkedColor = 0xE8E8FF;
  Appearance.EditLineColor = 0xF8F8F8;
  // This set replaces the default fields.
  Appearance.FVisibleFields = TVisibleFields{vfMarkers, vfLine, vfError, vfUser2};
  Appearance.FUser2Width = 20;
  return Appearance;
}

}  // namespace quor
