#pragma once
// The layered look-up of settings: a value is addressed by a base key, a version, a name and
// a user, and is looked for under four candidate keys, from the most particular (version and
// user) to the base key alone. Values are text: integers are written as "$" and 16 upper-case
// hexadecimal digits of the 64-bit two's-complement value, booleans as the integers -1 and 0.
// Writes go to the most particular key only.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/settings_store.h"

namespace quor {

inline constexpr std::string_view AppBaseKey = "software\\Brindlewick\\Quorish 6809";
inline constexpr std::string_view GlobalsBaseKey = "software\\Brindlewick\\PNX Globals";
inline constexpr std::string_view SettingsVersion = "v1.00";
inline constexpr std::string_view AppUser = "App";
inline constexpr std::string_view GlobalsUser = "Low Security";

// The four candidate keys in their order of preference; an empty base stands for
// "software\dummy\dummy".
std::array<std::string, 4> CandidateKeys(std::string_view Base, std::string_view Version, std::string_view User);

// "$" followed by exactly 16 upper-case hexadecimal digits.
std::string IntegerSettingText(int64_t Value);
// The "$" hexadecimal form (up to 16 digits, read as two's complement) or plain decimal with an
// optional sign; nothing for any other text.
std::optional<int64_t> ParseSettingInteger(std::string_view Text);

class TLayeredSettings {
 public:
  explicit TLayeredSettings(TSettingsStore& Store) : Store(Store) {}

  std::string ReadRegString(std::string_view Base, std::string_view Version, std::string_view Name,
                            std::string_view Default, std::string_view User) const;
  int64_t ReadRegInt(std::string_view Base, std::string_view Version, std::string_view Name, int64_t Default,
                     std::string_view User) const;
  bool ReadRegBool(std::string_view Base, std::string_view Version, std::string_view Name, bool Default,
                   std::string_view User) const;
  // A key that cannot be written is skipped silently.
  void WriteRegString(std::string_view Base, std::string_view Version, std::string_view Name, std::string_view Value,
                      std::string_view User);
  void WriteRegInt(std::string_view Base, std::string_view Version, std::string_view Name, int64_t Value,
                   std::string_view User);
  void WriteRegBool(std::string_view Base, std::string_view Version, std::string_view Name, bool Value,
                    std::string_view User);

 private:
  std::optional<std::string> Find(std::string_view Base, std::string_view Version, std::string_view Name,
                                  std::string_view User) const;

  TSettingsStore& Store;
};

}  // namespace quor
