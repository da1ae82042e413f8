#pragma once
// The platform fonts of one of an editor's fonts (the text font or the zoom font): its four
// styles and the character cell the editor lays its text out in.
#include <QFont>
#include <QFontMetrics>
#include <array>
#include <string_view>

#include "editor/view/fixed_font.h"

namespace quor::ui {

// The font of a name and size: the name when it resolves to a fixed-pitch face (fontconfig
// may stand another face in for it), else the system's fixed font at that size.
QFont ResolveFixedFont(std::string_view Name, int PointSize);

class TEditorFonts {
 public:
  explicit TEditorFonts(const TFixedFont& Font);

  const QFont& Styled(bool bBold, bool bUnderline) const { return Fonts[(bBold ? 1 : 0) | (bUnderline ? 2 : 0)]; }
  const QFont& Styled(const TColorOverride& Override) const { return Styled(Override.OBold, Override.OUnderline); }
  const QFont& Plain() const { return Fonts[0]; }
  // Pixels of a text in the plain style.
  int TextWidth(std::string_view Text) const;

  int CellWidth() const { return nCellWidth; }    // the width of "W"
  int TextHeight() const { return nTextHeight; }  // the height of a blank
  int CellHeight() const { return nCellHeight; }  // 11/10 of the text height
  int Ascent() const { return nAscent; }

 private:
  std::array<QFont, 4> Fonts;  // plain, bold, underlined, bold and underlined
  QFontMetrics Metrics;
  int nCellWidth = 1;
  int nTextHeight = 1;
  int nCellHeight = 1;
  int nAscent = 0;
};

}  // namespace quor::ui
