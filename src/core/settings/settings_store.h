#pragma once
// The key-value store under the settings: keys are paths with "\" between their parts
// ("software\Brindlewick\Quorish 6809_v1.00_users\App"), each holding named text values.
// The desktop program keeps them in per-user files; the tests in memory.
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace quor {

class TSettingsStore {
 public:
  // The text of value Name under Key, or nothing when the key or the value is missing.
  virtual std::optional<std::string> ReadValue(const std::string& Key, const std::string& Name) const = 0;
  // Writes the value, creating the key when it is missing; false when it cannot be written.
  virtual bool WriteValue(const std::string& Key, const std::string& Name, const std::string& Value) = 0;

 protected:
  ~TSettingsStore() = default;
};

class TMemorySettingsStore final : public TSettingsStore {
 public:
  std::optional<std::string> ReadValue(const std::string& Key, const std::string& Name) const override;
  bool WriteValue(const std::string& Key, const std::string& Name, const std::string& Value) override;

  std::map<std::pair<std::string, std::string>, std::string> Values;  // (key, name) -> text
};

}  // namespace quor
