#pragma once
// The place a report line names: report lines of messages start with the source's short name
// in double quotes, then blanks, a ":" and the line number ("\"main.asm\":   12 : Syntax Error").
// Clicking such a line in the report opens the source at that line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

struct TReportPlace {
  std::string ShortName;
  int32_t Line = 0;
  size_t NumberStart = 0;  // the column (0-based) where the line number's digits begin
};

// The place a report line names, or nothing when it does not start with one.
std::optional<TReportPlace> ReportLinePlace(std::string_view Text);

// The place a click on a report line opens: the click must be at or after the line number
// (Column 0-based). Nothing for a line that names no place or a click before the number.
std::optional<TReportPlace> ClickedReportPlace(std::string_view Text, size_t Column);

}  // namespace quor
