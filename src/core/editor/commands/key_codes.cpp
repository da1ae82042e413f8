/*
 * Builds, once on first use, the list of key names with their virtual key codes, plus a symbol
 * table over it for lookup by name. Rows written out by hand are combined with generated runs for
 * the digits, letters, keypad digits and function keys.
 */
#include "editor/commands/key_codes.h"

namespace quor {
namespace {

std::vector<TKeyName> MakeKeyNameList() {
  // Laid out by hand: the names in rows, as the key table lists them.
  // clang-format off
  std::vector<TKeyName> Names = {
      {"LBUTTON", 1},    {"RBUTTON", 2},  {"CANCEL", 3},      {"MBUTTON", 4},     {"XBUTTON1", 5},
      {"XBUTTON2", 6},   {"BKSP", 8},     {"TAB", 9},         {"RET", 13},        {"SHIFT", 16},
      {"CONTROL", 17},   {"MENU", 18},    {"PAUSE", 19},      {"CAPITAL", 20},    {"ESC", 27},
      {"CONVERT", 28},   {"NONCONVERT", 29}, {"SPACE", 32},   {"PAGEUP", 33},     {"PAGEDN", 34},
      {"END", 35},       {"HOME", 36},    {"LEFT", 37},       {"UP", 38},         {"RIGHT", 39},
      {"DOWN", 40},      {"INS", 45},     {"DEL", 46},        {"HELP", 47},
  };
  // The digits "0" to "9" get codes 48 to 57, and the letters "A" to "Z" get codes 65 to 90.
  for (int Digit = 0; Digit <= 9; ++Digit) Names.push_back({std::string(1, static_cast<char>('0' + Digit)), 48 + Digit});
  for (int Letter = 0; Letter < 26; ++Letter) Names.push_back({std::string(1, static_cast<char>('A' + Letter)), 65 + Letter});
  Names.insert(Names.end(), {{"LWIN", 91}, {"RWIN", 92}, {"APP", 93}, {"SLEEP", 95}});
  // The keypad digits PAD0 to PAD9 get codes 96 to 105.
  for (int Digit = 0; Digit <= 9; ++Digit) Names.push_back({"PAD" + std::to_string(Digit), 96 + Digit});
  Names.insert(Names.end(), {{"PAD*", 106}, {"PAD+", 107}, {"PAD-", 109}, {"PAD.", 110}, {"PAD/", 111}});
  // F1 gets code 112 and F24 gets code 135.
  for (int Key = 1; Key <= 24; ++Key) Names.push_back({"F" + std::to_string(Key), 111 + Key});
  Names.insert(Names.end(), {
      {"NUMLOCK", 144}, {"SCROLL", 145}, {"LSHIFT", 160}, {"RSHIFT", 161},   {"LCONTROL", 162},
      {"RCONTROL", 163}, {"LMENU", 164}, {"RMENU", 165},  {"PLUS", 187},     {"COMMA", 188},
      {"MINUS", 189},   {"PERIOD", 190}, {"ATTN", 246},   {"CRSEL", 247},    {"EXSEL", 248},
      {"EREOF", 249},   {"PLAY", 250},   {"ZOOM", 251},   {"PA1", 253},      {"OEM_CLEAR", 254},
  });
  // clang-format on
  return Names;
}

SymTab<int32_t> MakeKeycodes() {
  SymTab<int32_t> Table;
  for (const TKeyName& Key : KeyNameList()) Table.Add(Key.Name, Key.Code);
  return Table;
}

}  // namespace

const std::vector<TKeyName>& KeyNameList() {
  // A function-local static, built on the first call; C++ makes that initialisation run once, even
  // across threads.
  static const std::vector<TKeyName> Names = MakeKeyNameList();
  return Names;
}

const SymTab<int32_t>& Keycodes() {
  static const SymTab<int32_t> Table = MakeKeycodes();
  return Table;
}

int32_t LookUpKey(std::string_view KeyName) {
  const int32_t* Code = Keycodes().Find(KeyName);
  // Returns 0 for an unknown name, which ParseKeyMapLine takes as a cue to read the word as a
  // decimal code.
  return Code ? *Code : 0;
}

}  // namespace quor
