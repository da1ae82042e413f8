/*
 * Keeps settings as strings under a key and a name. TLayeredSettings searches four candidate keys
 * from most to least specific and writes only to the first. Integers are written as "$" and 16 hex
 * digits, and read in that form or as decimal. Booleans go through integers as -1 and 0.
 * TMemorySettingsStore keeps the values in a map.
 */
#include "settings/layered_settings.h"

#include <charconv>

namespace quor {

std::optional<std::string> TMemorySettingsStore::ReadValue(const std::string& Key, const std::string& Name) const {
  const auto Found = Values.find({Key, Name});
  if (Found == Values.end()) return std::nullopt;
  return Found->second;
}

bool TMemorySettingsStore::WriteValue(const std::string& Key, const std::string& Name, const std::string& Value) {
  // Overwrites any value already there and always reports success.
  Values[{Key, Name}] = Value;
  return true;
}

// For Base "B", Version "7" and User "U", the keys are "B_7_users\U", "B_users\U", "B_7" and "B",
// in search order. An empty Base is replaced by a fixed root.
std::array<std::string, 4> CandidateKeys(std::string_view Base, std::string_view Version, std::string_view User) {
  const std::string Root = Base.empty() ? std::string("software\\dummy\\dummy") : std::string(Base);
  const std::string Users = "_users\\" + std::string(User);
  const std::string Versioned = Root + "_" + std::string(Version);
  return {Versioned + Users, Root + Users, Versioned, Root};
}

std::string IntegerSettingText(int64_t Value) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  // Always 17 chars in two's complement: 10 gives "$000000000000000A", and -1 gives
  // "$FFFFFFFFFFFFFFFF".
  std::string Text(17, '0');
  Text[0] = '$';
  uint64_t Bits = static_cast<uint64_t>(Value);
  for (int c = 16; c >= 1; --c, Bits >>= 4) Text[static_cast<size_t>(c)] = Digits[Bits & 0xF];
  return Text;
}

std::optional<int64_t> ParseSettingInteger(std::string_view Text) {
  if (Text.empty()) return std::nullopt;
  // Takes 1 to 16 hex digits of either case; the bits are cast to int64_t, so "$FFFFFFFFFFFFFFFF"
  // reads back as -1.
  if (Text[0] == '$') {
    const std::string_view Hex = Text.substr(1);
    if (Hex.empty() || Hex.size() > 16) return std::nullopt;
    uint64_t Bits = 0;
    const auto [End, Error] = std::from_chars(Hex.data(), Hex.data() + Hex.size(), Bits, 16);
    if (Error != std::errc() || End != Hex.data() + Hex.size()) return std::nullopt;
    return static_cast<int64_t>(Bits);
  }
  const char* First = Text.data();
  // A lone "+" leaves nothing to parse, so from_chars fails and the result is nullopt.
  if (*First == '+') ++First;  // from_chars takes a minus sign only
  int64_t Value = 0;
  const auto [End, Error] = std::from_chars(First, Text.data() + Text.size(), Value, 10);
  // The End check rejects trailing text such as "12ab".
  if (Error != std::errc() || End != Text.data() + Text.size()) return std::nullopt;
  return Value;
}

std::optional<std::string> TLayeredSettings::Find(std::string_view Base, std::string_view Version,
                                                  std::string_view Name, std::string_view User) const {
  const std::string ValueName(Name);
  // The first candidate key that holds the name wins.
  for (const std::string& Key : CandidateKeys(Base, Version, User)) {
    if (std::optional<std::string> Value = Store.ReadValue(Key, ValueName)) return Value;
  }
  return std::nullopt;
}

std::string TLayeredSettings::ReadRegString(std::string_view Base, std::string_view Version, std::string_view Name,
                                            std::string_view Default, std::string_view User) const {
  std::optional<std::string> Value = Find(Base, Version, Name, User);
  return Value ? std::move(*Value) : std::string(Default);
}

int64_t TLayeredSettings::ReadRegInt(std::string_view Base, std::string_view Version, std::string_view Name,
                                     int64_t Default, std::string_view User) const {
  const std::optional<std::string> Text = Find(Base, Version, Name, User);
  if (!Text) return Default;
  // An unparsable text gives Default, as a missing one does.
  return ParseSettingInteger(*Text).value_or(Default);
}

bool TLayeredSettings::ReadRegBool(std::string_view Base, std::string_view Version, std::string_view Name, bool Default,
                                   std::string_view User) const {
  // Any nonzero value is true, so "-1", "1" and "$1" all read as true.
  return ReadRegInt(Base, Version, Name, Default ? -1 : 0, User) != 0;
}

void TLayeredSettings::WriteRegString(std::string_view Base, std::string_view Version, std::string_view Name,
                                      std::string_view Value, std::string_view User) {
  // Writes only the versioned per-user key, which Find searches first, so the value written is the
  // one read back.
  Store.WriteValue(CandidateKeys(Base, Version, User)[0], std::string(Name), std::string(Value));
}

void TLayeredSettings::WriteRegInt(std::string_view Base, std::string_view Version, std::string_view Name,
                                   int64_t Value, std::string_view User) {
  WriteRegString(Base, Version, Name, IntegerSettingText(Value), User);
}

void TLayeredSettings::WriteRegBool(std::string_view Base, std::string_view Version, std::string_view Name, bool Value,
                                    std::string_view User) {
  // True is stored as -1, which IntegerSettingText writes as "$FFFFFFFFFFFFFFFF".
  WriteRegInt(Base, Version, Name, Value ? -1 : 0, User);
}

}  // namespace quor
