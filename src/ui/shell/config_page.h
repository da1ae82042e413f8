#pragma once
// The Configuration page: the assembler option check boxes, the editors' user column, saving
// and backups, the processor, the editor font and the key map file. Each control edits the
// application settings the settings controller keeps; it acts on the change.
#include <QWidget>
#include <utility>
#include <vector>

#include "settings/app_settings.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace quor::ui {

using TAppFlag = bool TAppSettings::*;

class TConfigPage : public QWidget {
  Q_OBJECT

 public:
  TConfigPage(TAppSettings& Settings, QWidget* Parent = nullptr);

  // Shows the settings' values again (after they were read or changed elsewhere).
  void Reload();
  QCheckBox* Box(TAppFlag Flag) const;

 signals:
  // A check box changed its setting.
  void FlagChanged(quor::ui::TAppFlag Flag);
  void ProcessorChanged(int Index);
  void SetFontRequested();
  void DeleteEditorDefFilesRequested();

 private:
  QWidget* FlagGroup(const QString& Title, std::initializer_list<std::pair<TAppFlag, const char*>> Flags);
  // A check box that edits one setting.
  QCheckBox* FlagBox(TAppFlag Flag, const char* Caption);

  TAppSettings& Settings;
  std::vector<std::pair<TAppFlag, QCheckBox*>> Boxes;
  QSpinBox* BackupCount;
  QComboBox* Processor;
};

}  // namespace quor::ui
