#pragma once
// The settings store of the desktop program: each key is an INI file of the user's
// configuration folder (QSettings, user scope), at the key's path with "\" as the folder
// separator, holding the key's values under their own names.
#include <QSettings>
#include <map>
#include <memory>

#include "settings/settings_store.h"

namespace quor::ui {

class TQtSettingsStore final : public TSettingsStore {
 public:
  std::optional<std::string> ReadValue(const std::string& Key, const std::string& Name) const override;
  bool WriteValue(const std::string& Key, const std::string& Name, const std::string& Value) override;
  // Writes what is pending to the files.
  void Sync();

 private:
  // The key's file; opened once, then kept.
  QSettings& KeySettings(const std::string& Key) const;

  mutable std::map<std::string, std::unique_ptr<QSettings>> Keys;
};

}  // namespace quor::ui
