/*
 * Owns the application's settings values and the two pages that edit or hold them, and moves those
 * values to and from the settings store. Read loads the layered settings, makes the two
 * user-column flags exclusive, refreshes the Configuration page and the Notes memo, then lets each
 * part show its values. Write takes the notes text and each part's values before writing the
 * application's values. Flag changes from the page or a View toggle all pass through ApplyFlag,
 * which keeps the column flags exclusive and re-emits the change.
 */
#include "shell/settings/settings_controller.h"

#include <QPlainTextEdit>

#include "controls/qt_text.h"
#include "editor/files/support_files.h"
#include "shell/command_registry.h"
#include "shell/settings/user_column.h"

namespace quor::ui {

TSettingsController::TSettingsController(const TMainWindowServices& Services, QWidget& Window, TPageRow& Pages)
    : Services(Services),
      Window(Window),
      Pages(Pages),
      ConfigPage(new TConfigPage(AppSettings)),
      NotesMemo(new QPlainTextEdit) {
  connect(ConfigPage, &TConfigPage::FlagChanged, this, &TSettingsController::ApplyFlag);
  connect(ConfigPage, &TConfigPage::ProcessorChanged, this, &TSettingsController::ProcessorChosen);
  connect(ConfigPage, &TConfigPage::SetFontRequested, this, &TSettingsController::FontRequested);
  connect(ConfigPage, &TConfigPage::DeleteEditorDefFilesRequested, this,
          [this] { DeleteEditorDefFiles(this->Services.SupportFiles); });
  NotesMemo->setObjectName(QStringLiteral("mUserNotes"));
  NotesMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void TSettingsController::AddPages() {
  Pages.Add(ConfigPage, QStringLiteral("Configuration"), this);
  Pages.Add(NotesMemo, QStringLiteral("Notes"), this);
}

void TSettingsController::RegisterCommands(TCommandRegistry& Commands) {
  Commands.Add(TMenu::mnView, "actToggleCode", QStringLiteral("Toggle &Code"), this,
               [this] { ToggleFlag(&TAppSettings::ShowAssemblyData); });
  Commands.Add(TMenu::mnView, "actToggleProfile", QStringLiteral("Toggle &Profile"), this,
               [this] { ToggleFlag(&TAppSettings::ShowProfileData); });
}

void TSettingsController::AddPart(TSettingsPart& Part) { Parts.push_back(&Part); }

void TSettingsController::Read() {
  const TLayeredSettings Layered(Services.Settings);
  ReadAppSettings(Layered, AppSettings);
  // Stored settings with both column flags set keep the assembly data and lose the profile data,
  // matching UserColumnOf.
  ExcludeOtherUserColumn(AppSettings, &TAppSettings::ShowAssemblyData);
  ConfigPage->Reload();
  NotesMemo->setPlainText(ToQString(AppSettings.mUserNotes));
  // Parts see the same layered view, after the application's values are loaded, in the order they
  // were added.
  for (TSettingsPart* Part : Parts) Part->ShowSettings(Layered);
}

void TSettingsController::Write() {
  // Edits in the memo reach AppSettings only here.
  AppSettings.mUserNotes = ToLatin1(NotesMemo->toPlainText());
  TLayeredSettings Layered(Services.Settings);
  for (TSettingsPart* Part : Parts) Part->KeepSettings(Layered);
  WriteAppSettings(Layered, AppSettings);
}

void TSettingsController::ShowProcessor(TCPU_Type CPU) {
  // Only ct6309 maps to index 1; every other processor shows as index 0.
  AppSettings.combCPUType = CPU == ct6309 ? 1 : 0;
  ConfigPage->Reload();
}

void TSettingsController::SetMemoFont(const QFont& Font) { NotesMemo->setFont(Font); }

void TSettingsController::ToggleFlag(TAppFlag Flag) {
  // Flag is a pointer to a bool member, so one method can flip either field.
  AppSettings.*Flag = !(AppSettings.*Flag);
  ApplyFlag(Flag);
}

void TSettingsController::ApplyFlag(TAppFlag Flag) {
  if (Flag == &TAppSettings::ShowAssemblyData || Flag == &TAppSettings::ShowProfileData) {
    // Only the two column flags need the exclusion and a page reload; other flags are just
    // forwarded.
    ExcludeOtherUserColumn(AppSettings, Flag);
    ConfigPage->Reload();
  }
  emit FlagChanged(Flag);
}

std::optional<bool> TSettingsController::SaveOnPage(QWidget& Page, bool bSaveAs) {
  // Both pages this controller owns answer false after a warning; any other page gets nullopt.
  if (&Page == ConfigPage) {
    Services.Prompts.Warn(&Window, QStringLiteral("The monkey didn't teach me how to save this, sorry... Looks like "
                                                  "configurations - I'll save them when you leave."));
    return false;
  }
  // Save As on the Notes page falls through to nullopt, as for a page this controller does not
  // own.
  if (&Page == NotesMemo && !bSaveAs) {
    Services.Prompts.Warn(&Window, QStringLiteral("The notes here are saved on exit in the registry. You can copy "
                                                  "and paste them into something else..."));
    return false;
  }
  return std::nullopt;
}

}  // namespace quor::ui
