/*
 * Builds the platform fonts an editor draws with: a name and size resolve to a fixed-pitch face or
 * the system's fixed font, and one resolved font yields four styled copies plus cell metrics
 * measured on the plain one.
 */
#include "controls/editor_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <algorithm>

#include "controls/qt_text.h"

namespace quor::ui {

QFont ResolveFixedFont(std::string_view Name, int PointSize) {
  QFont Font(ToQString(Name));
  Font.setPointSize(std::max(PointSize, 1));
  if (QFontInfo(Font).fixedPitch()) return Font;
  QFont Fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  Fixed.setPointSize(std::max(PointSize, 1));
  return Fixed;
}

TEditorFonts::TEditorFonts(const TFixedFont& Font)
    : Fonts{ResolveFixedFont(Font.FName, Font.FSize)}, Metrics(Fonts[0]) {
  // The style index's bit 1 is bold and bit 2 underline, matching Styled's lookup.
  for (int Style = 1; Style < 4; ++Style) {
    Fonts[Style] = Fonts[0];
    Fonts[Style].setBold((Style & 1) != 0);
    Fonts[Style].setUnderline((Style & 2) != 0);
  }
  nCellWidth = std::max(Metrics.horizontalAdvance(QLatin1Char('W')), 1);
  nTextHeight = std::max(Metrics.height(), 1);
  // Rounds 11/10 of the text height up: 15 pixels give (165 + 9) / 10 = 17.
  nCellHeight = std::max((nTextHeight * 11 + 9) / 10, 1);
  nAscent = Metrics.ascent();
}

int TEditorFonts::TextWidth(std::string_view Text) const { return Metrics.horizontalAdvance(ToQString(Text)); }

}  // namespace quor::ui
