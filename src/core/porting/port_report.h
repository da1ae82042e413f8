#pragma once
// What porting a source changed: every change with its file, line and kind, and the counts
// per kind.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor::porting {

enum TPortChangeKind : uint8_t {
  pcCharacterConstant,   // 'c becomes 'c'
  pcLabelRenamed,        // a label that is a Quor keyword or no Quor name
  pcLabelColon,          // a label alone on its line gains its colon
  pcFccDelimiter,        // FCC /text/ becomes FCC "text"
  pcFreeComment,         // a comment after the operand gains its ";"
  pcFill,                // FILL value,count becomes DS count,value
  pcDirective,           // BSZ, FCS, FCN, SET
  pcListingDirective,    // NAM, TTL, SPC, OPT, PAGE become comments
  pcLocationCounter,     // * becomes $
  pcNumberForm,          // @octal, decimal numbers with leading zeros
  pcParentheses,         // the grouping the source's assembler implied
  pcComment,             // a comment line Quor would read otherwise
  pcInclude,             // the name of an included source
  pcNotConverted,        // kept as it was and marked ;PORT:
  PortChangeKindCount
};

std::string_view PortChangeKindName(TPortChangeKind Kind);

struct TPortChange {
  std::string File;
  int32_t Line = 0;
  TPortChangeKind Kind = pcNotConverted;
  std::string Detail;
};

class TPortReport {
 public:
  void Add(std::string File, int32_t Line, TPortChangeKind Kind, std::string Detail);
  const std::vector<TPortChange>& Changes() const { return ChangeList; }
  int32_t Count(TPortChangeKind Kind) const { return Counts[Kind]; }
  // "FILE:LINE: kind: detail", one line a change.
  static std::string FormatChange(const TPortChange& Change);
  // "kind: N" for every kind that occurred, then "changes: N".
  std::vector<std::string> SummaryLines() const;

 private:
  std::vector<TPortChange> ChangeList;
  std::array<int32_t, PortChangeKindCount> Counts{};
};

}  // namespace quor::porting
