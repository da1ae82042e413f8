/*
 * Keeps offset names in one ordered map whose key packs register, table and offset into
 * consecutive ranges, so that one table's names erase in a single range and iteration gives the
 * order of the equates.
 */
#include "disassembler/velka/displacement_names.h"

#include <utility>

namespace quor {

void TDisplacementNames::ClearTable(int Table) {
  for (const TIndexRegister Register : {irX, irY}) {
    // MinOffset and MaxOffset bound the table's keys: for y and table 3 they run from (32+3)*256 =
    // 8960 to 9215.
    Names.erase(Names.lower_bound(Key(Register, Table, MinOffset)), Names.upper_bound(Key(Register, Table, MaxOffset)));
  }
}

void TDisplacementNames::Set(TIndexRegister Register, int Table, int Offset, std::string Name) {
  if (Name.empty()) {
    Names.erase(Key(Register, Table, Offset));
  } else {
    Names[Key(Register, Table, Offset)] = std::move(Name);
  }
}

const std::string& TDisplacementNames::Name(TIndexRegister Register, int Table, int Offset) const {
  static const std::string None;
  const auto Found = Names.find(Key(Register, Table, Offset));
  return Found == Names.end() ? None : Found->second;
}

void TDisplacementNames::ForEach(const std::function<void(const std::string& Name, int Offset)>& Action) const {
  // Key % 256 recovers Offset - MinOffset: key 8960 gives 0 + -128 = -128. The register and table
  // are not passed on.
  for (const auto& [Key, Name] : Names) Action(Name, static_cast<int>(Key % 256) + MinOffset);
}

}  // namespace quor
