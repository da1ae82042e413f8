#pragma once
// New names for the labels Quor cannot take as they are: keywords (END, INT, SWI3 ...),
// predefined symbols, and names that are no Quor identifiers (LOOP.1). One map for the whole
// program, so every use in every source is renamed alike, and a new name never meets another
// name of the program.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "porting/expression_converter.h"

namespace quor::porting {

class TLabelRenamer {
 public:
  // Every label defined, as the source spells it.
  void AddDefinition(std::string_view Label);
  // Every word of every line (names that may be used without being defined here).
  void AddWordsOf(std::string_view Line);
  // Fills the map; call after every definition and word was added.
  TRenameMap Renames() const;
  bool IsDefined(std::string_view Label) const { return Defined.contains(std::string(Label)); }

 private:
  std::vector<std::string> Definitions;  // in order of appearance, for stable new names
  std::unordered_set<std::string> Defined;
  std::unordered_set<std::string> Words;
};

}  // namespace quor::porting
