#pragma once
// The settings: the application's values, read when the window starts and written when it
// closes; the Configuration page that edits them and the Notes page kept with them; the View
// menu's toggles of the editors' user column. The controllers that keep values in the settings
// are its parts, shown their values after a read and asked for them before a write.
#include <QFont>
#include <QObject>
#include <vector>

#include "isa/cpu_type.h"
#include "settings/app_settings.h"
#include "shell/config_page.h"
#include "shell/page_row.h"
#include "shell/settings/settings_part.h"
#include "shell/window_services.h"

class QPlainTextEdit;

namespace quor::ui {

class TCommandRegistry;

class TSettingsController final : public QObject, private TPageCommands {
  Q_OBJECT

 public:
  // Window is the parent of the pages' warnings.
  TSettingsController(const TMainWindowServices& Services, QWidget& Window, TPageRow& Pages);

  TAppSettings& Values() { return AppSettings; }
  const TAppSettings& Values() const { return AppSettings; }
  TConfigPage& Page() { return *ConfigPage; }

  // Configuration and Notes.
  void AddPages();
  // View: Toggle Code and Toggle Profile.
  void RegisterCommands(TCommandRegistry& Commands);
  // Parts are shown and asked in the order they were added.
  void AddPart(TSettingsPart& Part);
  void Read();
  void Write();

  // The processor a source or the emulator panel selected, shown on the page.
  void ShowProcessor(TCPU_Type CPU);
  void SetMemoFont(const QFont& Font);

 signals:
  // A setting of the page or a toggle changed (after the page shows it).
  void FlagChanged(quor::ui::TAppFlag Flag);
  void ProcessorChosen(int Index);
  void FontRequested();

 private:
  void ApplyFlag(TAppFlag Flag);
  void ToggleFlag(TAppFlag Flag);
  std::optional<bool> SaveOnPage(QWidget& Page, bool bSaveAs) override;

  const TMainWindowServices& Services;
  QWidget& Window;
  TPageRow& Pages;
  TAppSettings AppSettings;
  std::vector<TSettingsPart*> Parts;
  TConfigPage* ConfigPage;
  QPlainTextEdit* NotesMemo;
};

}  // namespace quor::ui
