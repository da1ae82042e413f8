#pragma once
// Ports a whole program: the main source and every source it includes, with one rename map
// for all of them, into texts ready to be written (nothing is written here).
#include <filesystem>
#include <string>
#include <vector>

#include "porting/expression_converter.h"
#include "porting/port_report.h"

namespace quor::porting {

struct TPortRequest {
  std::filesystem::path Input;
  std::filesystem::path Output;  // where the main source goes; included sources go beside it
  TPortDialect Dialect = TPortDialect::Motorola;
};

struct TPortedFile {
  std::filesystem::path Path;
  std::string Text;
};

struct TPortResult {
  bool bOk = false;
  std::string ProblemSubject;  // the file a problem concerns
  std::string Problem;
  std::vector<TPortedFile> Files;  // the main source first
  TPortReport Report;
};

TPortResult PortProgram(const TPortRequest& Request);

// The first line of the comment a ported source starts with; a source that starts with it
// has been ported already.
inline constexpr std::string_view PortedHeaderFirstLine = "; Ported to Quor's dialect by quor port";

}  // namespace quor::porting
