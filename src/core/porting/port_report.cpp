/*
 * Keeps the list of port changes with a count for each kind, and turns them into report lines.
 */
#include "porting/port_report.h"

namespace quor::porting {

std::string_view PortChangeKindName(TPortChangeKind Kind) {
  // The array is indexed by the kind's value, so this order must follow TPortChangeKind; a value
  // past the end gives an empty name.
  static constexpr std::string_view Names[PortChangeKindCount] = {
      "character constant", "label renamed",     "label colon",      "FCC delimiter", "free-form comment",
      "FILL",               "directive",         "listing directive", "location counter", "number form",
      "parentheses",        "comment line",      "include",          "not converted"};
  return Kind < PortChangeKindCount ? Names[Kind] : std::string_view{};
}

void TPortReport::Add(std::string File, int32_t Line, TPortChangeKind Kind, std::string Detail) {
  ++Counts[Kind];
  ChangeList.push_back(TPortChange{std::move(File), Line, Kind, std::move(Detail)});
}

std::string TPortReport::FormatChange(const TPortChange& Change) {
  return Change.File + ":" + std::to_string(Change.Line) + ": " + std::string(PortChangeKindName(Change.Kind)) +
         ": " + Change.Detail;
}

std::vector<std::string> TPortReport::SummaryLines() const {
  std::vector<std::string> Lines;
  for (int k = 0; k < PortChangeKindCount; ++k) {
    if (Counts[k] == 0) continue;
    Lines.push_back(std::string(PortChangeKindName(static_cast<TPortChangeKind>(k))) + ": " +
                    std::to_string(Counts[k]));
  }
  // Only non-zero counts appear, in kind order, followed by the total: two renames and one FILL
  // give "label renamed: 2", "FILL: 1" and "changes: 3".
  Lines.push_back("changes: " + std::to_string(ChangeList.size()));
  return Lines;
}

}  // namespace quor::porting
