#include "shell/qt_settings_store.h"

#include "controls/qt_text.h"

namespace quor::ui {

QSettings& TQtSettingsStore::KeySettings(const std::string& Key) const {
  std::unique_ptr<QSettings>& Settings = Keys[Key];
  if (!Settings) {
    // "a\b\c" becomes the file c.ini in the folder a/b: the last part is the application
    // name, the others the organisation's path.
    const QString Path = ToQString(Key).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype Split = Path.lastIndexOf(QLatin1Char('/'));
    const QString Folder = Split < 0 ? QStringLiteral("quorish") : Path.left(Split);
    const QString Name = Split < 0 ? Path : Path.mid(Split + 1);
    Settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, Folder, Name);
    Settings->setFallbacksEnabled(false);  // a key holds its own values only
  }
  return *Settings;
}

std::optional<std::string> TQtSettingsStore::ReadValue(const std::string& Key, const std::string& Name) const {
  const QVariant Value = KeySettings(Key).value(ToQString(Name));
  if (!Value.isValid()) return std::nullopt;
  return ToLatin1(Value.toString());
}

bool TQtSettingsStore::WriteValue(const std::string& Key, const std::string& Name, const std::string& Value) {
  QSettings& Settings = KeySettings(Key);
  if (!Settings.isWritable()) return false;
  Settings.setValue(ToQString(Name), ToQString(Value));
  return true;
}

void TQtSettingsStore::Sync() {
  for (auto& [Key, Settings] : Keys) Settings->sync();
}

}  // namespace quor::ui
