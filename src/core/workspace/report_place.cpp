/*
 * Recognises a report line that starts with a quoted short name, a colon and a line number. Blanks
 * are allowed around the colon. For "main.asm" : 42, ShortName is main.asm, Line is 42 and
 * NumberStart is 13.
 */
#include "workspace/report_place.h"

#include "common/text.h"

namespace quor {

std::optional<TReportPlace> ReportLinePlace(std::string_view Text) {
  if (Text.empty() || Text[0] != '"') return std::nullopt;
  const size_t Quote = Text.find('"', 1);
  if (Quote == std::string_view::npos) return std::nullopt;
  size_t c = Quote + 1;
  while (c < Text.size() && Text[c] == ' ') ++c;
  if (c >= Text.size() || Text[c] != ':') return std::nullopt;
  ++c;
  while (c < Text.size() && Text[c] == ' ') ++c;
  TReportPlace Place;
  Place.ShortName.assign(Text.substr(1, Quote - 1));
  Place.NumberStart = c;
  int64_t Line = 0;
  for (; c < Text.size() && IsDigit(Text[c]); ++c) {
    Line = Line * 10 + (Text[c] - '0');
    // Stops as soon as the figure passes INT32_MAX, so a long digit string cannot overflow Line.
    if (Line > INT32_MAX) return std::nullopt;
  }
  if (c == Place.NumberStart || Line < 1) return std::nullopt;
  Place.Line = static_cast<int32_t>(Line);
  return Place;
}

std::optional<TReportPlace> ClickedReportPlace(std::string_view Text, size_t Column) {
  std::optional<TReportPlace> Place = ReportLinePlace(Text);
  // A click before the number's first column does not count as a click on the place.
  if (Place && Column < Place->NumberStart) return std::nullopt;
  return Place;
}

}  // namespace quor
