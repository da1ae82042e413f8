#pragma once
// A small name table: names are compared without regard to case, names longer than 32
// characters are neither stored nor found, and a name keeps the first value stored under it.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/text.h"

namespace quor {

template <typename TValue>
class SymTab {
 public:
  static constexpr size_t MaxNameLength = 32;

  // False when the name is too long or already stored.
  bool Add(std::string_view Name, TValue Value) {
    if (Name.size() > MaxNameLength) return false;
    return Entries.emplace(UpperCaseAscii(Name), Value).second;
  }
  const TValue* Find(std::string_view Name) const {
    if (Name.size() > MaxNameLength) return nullptr;
    const auto Entry = Entries.find(UpperCaseAscii(Name));
    return Entry == Entries.end() ? nullptr : &Entry->second;
  }
  size_t Count() const { return Entries.size(); }

 private:
  std::unordered_map<std::string, TValue> Entries;  // by the upper-case name
};

}  // namespace quor
