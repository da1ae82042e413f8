#pragma once
// The changes made to one line, collected while it is converted.
#include <string>
#include <utility>
#include <vector>

#include "porting/port_report.h"

namespace quor::porting {

struct TLineChanges {
  std::vector<std::pair<TPortChangeKind, std::string>> List;
  void Add(TPortChangeKind Kind, std::string Detail) { List.emplace_back(Kind, std::move(Detail)); }
};

}  // namespace quor::porting
