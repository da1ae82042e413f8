/*
 * Builds a scrolling page of grouped check boxes, a backup count, a processor choice and two
 * editor buttons, each of which writes straight into the shared TAppSettings. Every check box is
 * made by FlagBox, which records it with its pointer-to-member in Boxes; Reload walks that list to
 * push the settings back into the controls, and Box searches it by flag. Flag and processor
 * changes emit signals for others to act on, while the font and delete buttons only emit requests.
 * Reload needs every control to exist, so the constructor calls it last.
 */
#include "shell/config_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quor::ui {

// Each control is created without a parent and is reparented when it is added to a layout or, for
// Content, handed to the scroll area.
TConfigPage::TConfigPage(TAppSettings& Settings, QWidget* Parent) : QWidget(Parent), Settings(Settings) {
  auto* Content = new QWidget;
  auto* Layout = new QVBoxLayout(Content);
  // Each pair binds a bool member of TAppSettings to its caption, and the captions are read as
  // Latin-1; a box's place in its group follows the order of the list.
  Layout->addWidget(FlagGroup(
      QStringLiteral("Assembler options"),
      {{&TAppSettings::bStrictMode, "Strict mode - allow only standard 6809 syntax (sets qoStrict)"},
       {&TAppSettings::bORG_Changes,
        "Show ORG statements that change the position. Useful for checking ROM sources (sets qoCheckORG)"},
       {&TAppSettings::bAllowFloatingLabels,
        "Allow floating labels - labels which are alone on a line. Rarely a good idea... (sets "
        "qoAllowFloatingLabels)"},
       {&TAppSettings::bSilentLeadingZero,
        "Do not warn about leading zero constants. These use the radix set by SETRADIX (clears "
        "qoWarnLeadingZero)"},
       {&TAppSettings::bExecutingChecks,
        "Do not attempt to warn about executing undefined space or data or missing proc returns. (clears "
        "qoWarnFlow)"},
       {&TAppSettings::bStringIndexFromZero,
        "Start string indexing in string slicing from zero rather than one. So \"Fred[0]\" is \"F\" rather than "
        "\"Fred[1]\" (sets qoStringIndexFromZero)"},
       {&TAppSettings::bLogicOperatorHighPriority,
        "Logical operators (AND,OR, etc) are higher priority than comparison operators (=,>,< etc) (sets "
        "qoLogicOperatorsHighPri)"},
       {&TAppSettings::bSupportStringEscapes, "Strings support escape sequences (sets qoSupportStringEscapes)"}}));
  Layout->addWidget(FlagGroup(QStringLiteral("Assembly"),
                              {{&TAppSettings::AutoSave, "Save source files on assemble (probably safest)"},
                               {&TAppSettings::bReportEveryPass, "Show reports on every pass"},
                               {&TAppSettings::bDetailedReports, "Detailed Reports"},
                               {&TAppSettings::bShowItems, "ShowItems"},
                               {&TAppSettings::ShowAssemblyData, "Show Assembly Data"},
                               {&TAppSettings::ShowProfileData, "Show Profile Data"}}));

  auto* Other = new QGroupBox(QStringLiteral("Backups, processor and editors"));
  auto* Form = new QFormLayout(Other);
  BackupCount = new QSpinBox;
  BackupCount->setRange(0, 99);
  // The lambda captures only this, and the constructor's parameter Settings hides the member, so
  // this->Settings is needed to name the member here.
  connect(BackupCount, &QSpinBox::valueChanged, this, [this](int Count) { this->Settings.BackupFileCount = Count; });
  auto* BackupRow = new QHBoxLayout;
  BackupRow->addWidget(BackupCount);
  BackupRow->addWidget(FlagBox(&TAppSettings::bBackupSeparateDirs, "In separate dirs"));
  BackupRow->addStretch(1);
  Form->addRow(QStringLiteral("Backups kept per source"), BackupRow);
  Processor = new QComboBox;
  Processor->addItems({QStringLiteral("6809"), QStringLiteral("6309")});
  // activated fires only on a choice by the user, not on setCurrentIndex, so Reload never reaches
  // this lambda; the index (0 or 1) is stored as combCPUType.
  connect(Processor, &QComboBox::activated, this, [this](int Index) {
    this->Settings.combCPUType = Index;
    emit ProcessorChanged(Index);
  });
  auto* ProcessorRow = new QHBoxLayout;
  ProcessorRow->addWidget(Processor);
  ProcessorRow->addStretch(1);
  Form->addRow(QStringLiteral("Processor"), ProcessorRow);
  auto* FontButton = new QPushButton(QStringLiteral("Set Editor Font"));
  connect(FontButton, &QPushButton::clicked, this, &TConfigPage::SetFontRequested);
  auto* DeleteButton = new QPushButton(QStringLiteral("Delete EditorDef Files"));
  DeleteButton->setToolTip(QStringLiteral("Deletes keymap.dat; the default key map is written at the next start"));
  connect(DeleteButton, &QPushButton::clicked, this, &TConfigPage::DeleteEditorDefFilesRequested);
  auto* Buttons = new QHBoxLayout;
  Buttons->addWidget(FontButton);
  Buttons->addWidget(DeleteButton);
  Buttons->addStretch(1);
  Form->addRow(QStringLiteral("Editors"), Buttons);
  Layout->addWidget(Other);
  Layout->addStretch(1);

  auto* Scroll = new QScrollArea(this);
  Scroll->setWidget(Content);
  Scroll->setWidgetResizable(true);
  Scroll->setFrameShape(QFrame::NoFrame);
  auto* Outer = new QVBoxLayout(this);
  Outer->setContentsMargins(0, 0, 0, 0);
  Outer->addWidget(Scroll);
  // Runs only after every box is in Boxes and both BackupCount and Processor exist, since Reload
  // dereferences all of them.
  Reload();
}

QWidget* TConfigPage::FlagGroup(const QString& Title, std::initializer_list<std::pair<TAppFlag, const char*>> Flags) {
  auto* Group = new QGroupBox(Title);
  auto* Layout = new QVBoxLayout(Group);
  for (const auto& [Flag, Caption] : Flags) Layout->addWidget(FlagBox(Flag, Caption));
  return Group;
}

// Boxes keeps the boxes in creation order; a flag that is given twice gets two boxes, and Box
// returns only the first of them.
QCheckBox* TConfigPage::FlagBox(TAppFlag Flag, const char* Caption) {
  auto* Box = new QCheckBox(QString::fromLatin1(Caption));
  Boxes.emplace_back(Flag, Box);
  connect(Box, &QCheckBox::toggled, this, [this, Flag](bool bOn) {
    // When the setting already holds the new state, nothing is written and FlagChanged is not
    // emitted.
    if (Settings.*Flag == bOn) return;
    Settings.*Flag = bOn;
    emit FlagChanged(Flag);
  });
  return Box;
}

// The signal blockers keep these programmatic changes from writing back into Settings or emitting
// FlagChanged.
void TConfigPage::Reload() {
  for (const auto& [Flag, Box] : Boxes) {
    const QSignalBlocker Quiet(Box);
    Box->setChecked(Settings.*Flag);
  }
  const QSignalBlocker QuietCount(BackupCount);
  BackupCount->setValue(static_cast<int>(Settings.BackupFileCount));
  const QSignalBlocker QuietProcessor(Processor);
  // Only a stored value of 1 selects the second entry; any other value, such as 0 or 7, shows the
  // first.
  Processor->setCurrentIndex(Settings.combCPUType == 1 ? 1 : 0);
}

// A linear search over Boxes that returns null for a flag with no box on this page.
QCheckBox* TConfigPage::Box(TAppFlag Flag) const {
  for (const auto& [Shown, Box] : Boxes) {
    if (Shown == Flag) return Box;
  }
  return nullptr;
}

}  // namespace quor::ui
