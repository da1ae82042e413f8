#pragma once
// Keys as the key map sees them: the platform's virtual key codes, named by the key-name
// table, and the modifier keys held with them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/scanner/sym_tab.h"

namespace quor {

// The modifiers held with a key: bit 0 Shift, bit 1 Alt, bit 2 Ctrl; also the index of a key
// map's modifier combination.
using TShiftState = uint8_t;
inline constexpr TShiftState ssShift = 1;
inline constexpr TShiftState ssAlt = 2;
inline constexpr TShiftState ssCtrl = 4;
inline constexpr int32_t ModifierCombinations = 8;
inline constexpr int32_t KeyCodeCount = 256;

struct TKeyName {
  std::string Name;
  int32_t Code = 0;
};

// The key-name table in its order (128 names).
const std::vector<TKeyName>& KeyNameList();
const SymTab<int32_t>& Keycodes();
// The key code of a name, 0 when the name is unknown.
int32_t LookUpKey(std::string_view KeyName);

}  // namespace quor
