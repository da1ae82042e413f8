/*
 * Builds the narrow side panel of run control: register edits, the reset, step, run and debug
 * buttons, the speed slider with its clock label, option check boxes, machine and processor
 * selectors and read-only profile fields. User actions leave the panel only as signals. The Show
 * methods write values back in while blocking the signals of the slider, the processor box or the
 * check box. That way a value shown by the program is not reported as a user change. Register
 * edits are kept in the order of RegisterFields(), and every lookup by field walks that same list
 * to find its index.
 */
#include "shell/emulator_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "controls/live_line_edit.h"
#include "controls/qt_text.h"
#include "emulator/run_control.h"

namespace quor::ui {

TEmulatorPanel::TEmulatorPanel(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("EmulatorPanel"));
  // Narrow: the pages beside it need the width for their consoles and panels.
  setMaximumWidth(270);
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(4, 4, 4, 4);

  // Two columns of register fields, the 6309's at the end.
  auto* Registers = new QGridLayout;
  // With a fixed font, a width measured in 'W' characters covers any value the field can hold.
  const QFont Fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  int cField = 0;
  for (const TRegisterFieldInfo& Info : RegisterFields()) {
    auto* Edit = new TLiveLineEdit;
    Edit->setObjectName(ToQString(Info.Name));
    Edit->setFont(Fixed);
    // CCR gets 11 characters; every other field gets one more than its digit count, so a 4-digit
    // register is 5 'W' widths wide.
    const int Chars = Info.Field == TRegisterField::rfCCR ? 11 : Info.Digits + 1;
    Edit->setMinimumWidth(Edit->fontMetrics().horizontalAdvance(QString(Chars, QLatin1Char('W'))));
    // Fields for the 6309 start disabled; ShowProcessor enables them when the 6309 is selected.
    Edit->setEnabled(!Info.b6309);
    // The captured field tells the receiver which register was typed; the text is passed on
    // unparsed.
    connect(Edit, &QLineEdit::returnPressed, this, [this, Edit, Field = Info.Field] {
      Edit->setModified(false);  // the refresh that follows shows the value stored
      emit RegisterEntered(Field, Edit->text());
    });
    // RegisterEdit, ShowRegisters and ShowProcessor all index this array by position in
    // RegisterFields(), so the order must stay the same.
    RegisterEdits[static_cast<size_t>(cField)] = Edit;
    // The first nine fields fill columns 0 and 1, and the rest fill columns 2 and 3. For example,
    // field 11 goes to row 2, with its label in column 2 and its edit in column 3.
    const int Row = cField < 9 ? cField : cField - 9;
    const int Column = cField < 9 ? 0 : 2;
    Registers->addWidget(new QLabel(ToQString(Info.Label)), Row, Column);
    Registers->addWidget(Edit, Row, Column + 1);
    ++cField;
  }
  Layout->addLayout(Registers);

  auto* Buttons = new QGridLayout;
  auto* Reset = new QPushButton(QStringLiteral("Reset 6809"));
  Reset->setObjectName(QStringLiteral("btnReset"));
  connect(Reset, &QPushButton::clicked, this, &TEmulatorPanel::ResetClicked);
  StepBtn = new QPushButton(QStringLiteral("Step"));
  StepBtn->setObjectName(QStringLiteral("btnStep"));
  StepBtn->setToolTip(QStringLiteral("F7"));
  connect(StepBtn, &QPushButton::clicked, this, &TEmulatorPanel::StepClicked);
  RunBtn = new QPushButton(QStringLiteral("RUN"));
  RunBtn->setObjectName(QStringLiteral("btnRun"));
  // The caption is replaced at run time through SetRunCaption.
  RunBtn->setToolTip(QStringLiteral("F8 runs or stops, F9 stops"));
  connect(RunBtn, &QPushButton::clicked, this, &TEmulatorPanel::RunClicked);
  auto* Debug = new QPushButton(QStringLiteral("DBG"));
  Debug->setObjectName(QStringLiteral("btnDebug"));
  connect(Debug, &QPushButton::clicked, this, &TEmulatorPanel::DebugClicked);
  Buttons->addWidget(Reset, 0, 0);
  Buttons->addWidget(StepBtn, 0, 1);
  Buttons->addWidget(RunBtn, 1, 0);
  Buttons->addWidget(Debug, 1, 1);
  Layout->addLayout(Buttons);

  Speed = new QSlider(Qt::Horizontal);
  Speed->setObjectName(QStringLiteral("tbSpeed"));
  Speed->setRange(MinSpeedPosition, MaxSpeedPosition);
  // A click in the groove or a Page key moves the slider by 100 positions.
  Speed->setPageStep(100);
  Speed->setValue(NormalSpeedPosition);
  // Every move is relayed, from mouse or keyboard; ShowSpeed blocks this signal while it sets the
  // value.
  connect(Speed, &QSlider::valueChanged, this, &TEmulatorPanel::SpeedChanged);
  Clock = new QLabel(ToQString(InitialClockText));
  Clock->setObjectName(QStringLiteral("lblClock"));
  auto* SpeedRow = new QHBoxLayout;
  SpeedRow->addWidget(Speed, 1);
  SpeedRow->addWidget(Clock);
  Layout->addLayout(SpeedRow);
  auto* FastRow = new QHBoxLayout;
  // The Fast box is made by OptionBox like the others, so toggling it emits OptionChanged with
  // eoFast.
  FastRow->addWidget(OptionBox(TEmulatorOption::eoFast, "Fast", "cbFast"));
  auto* Normal = new QPushButton(QStringLiteral("Normal Speed"));
  Normal->setObjectName(QStringLiteral("btnEmuNormalSpeed"));
  connect(Normal, &QPushButton::clicked, this, &TEmulatorPanel::NormalSpeedClicked);
  FastRow->addWidget(Normal);
  Layout->addLayout(FastRow);

  Layout->addWidget(OptionBox(TEmulatorOption::eoTrapOnError, "Trap on error", "cbTrapOnError"));
  Layout->addWidget(OptionBox(TEmulatorOption::eoFollowExecution, "Follow Execution", "cbFollowExecution"));
  Layout->addWidget(OptionBox(TEmulatorOption::eoTStates, "T-States", "cbTStates"));
  Layout->addWidget(OptionBox(TEmulatorOption::eoEnableDataBreakpoints, "Enable Data Breakpoints",
                              "cbEnableDataBreakpoints"));
  Layout->addWidget(OptionBox(TEmulatorOption::eoEnableReplay, "Enable Replay", "cbEnableReplay"));
  Layout->addWidget(OptionBox(TEmulatorOption::eoReplayLocked, "Replay Locked", "cbReplayLocked"));

  auto* Selectors = new QFormLayout;
  Machine = new QComboBox;
  Machine->setObjectName(QStringLiteral("combMachineType"));
  Machine->addItem(QStringLiteral("Generic"));
  // activated fires only when the user picks an item, not when setCurrentIndex changes the choice.
  connect(Machine, &QComboBox::activated, this, &TEmulatorPanel::MachineChosen);
  Processor = new QComboBox;
  Processor->setObjectName(QStringLiteral("combCPUType"));
  Processor->addItems({QStringLiteral("6809"), QStringLiteral("6309")});
  connect(Processor, &QComboBox::activated, this, &TEmulatorPanel::ProcessorChosen);
  Selectors->addRow(QStringLiteral("Machine"), Machine);
  Selectors->addRow(QStringLiteral("Processor"), Processor);
  ProfiledTime = new QLineEdit;
  ProfiledTime->setObjectName(QStringLiteral("eProfiledTime"));
  ProfiledTime->setReadOnly(true);
  TStateField = new QLineEdit;
  TStateField->setObjectName(QStringLiteral("eTState"));
  TStateField->setReadOnly(true);
  Selectors->addRow(QStringLiteral("Profiled time:"), ProfiledTime);
  Selectors->addRow(QStringLiteral("T_State:"), TStateField);
  Layout->addLayout(Selectors);
  Layout->addStretch(1);
  // These are the defaults at start: four boxes checked, and Fast, Trap on error and Replay Locked
  // unchecked. They are set without sending any signal.
  ShowOption(TEmulatorOption::eoFollowExecution, true);
  ShowOption(TEmulatorOption::eoTStates, true);
  ShowOption(TEmulatorOption::eoEnableReplay, true);
  ShowOption(TEmulatorOption::eoEnableDataBreakpoints, true);
  // Both profile fields start at 0.
  ShowProfileFields(0, 0);
}

QCheckBox* TEmulatorPanel::OptionBox(TEmulatorOption Which, const char* Caption, const char* Name) {
  auto* Box = new QCheckBox(QString::fromLatin1(Caption));
  Box->setObjectName(QString::fromLatin1(Name));
  // ShowOption and Option index this same array by the enum value, so they may be used only for
  // options whose box is built here.
  Options[static_cast<size_t>(Which)] = Box;
  connect(Box, &QCheckBox::toggled, this, [this, Which](bool bOn) { emit OptionChanged(Which, bOn); });
  return Box;
}

// The search is linear over the field list; a field not in the list yields nullptr.
TLiveLineEdit* TEmulatorPanel::RegisterEdit(TRegisterField Field) const {
  const auto Fields = RegisterFields();
  for (size_t c = 0; c < Fields.size(); ++c) {
    if (Fields[c].Field == Field) return RegisterEdits[c];
  }
  return nullptr;
}

void TEmulatorPanel::ShowRegisters(const TRegisters& Registers, TCPU_Type CPU, bool bLive) {
  const auto Fields = RegisterFields();
  for (size_t c = 0; c < Fields.size(); ++c) {
    // On a 6809, the 6309-only fields are skipped and keep whatever text they last had.
    if (Fields[c].b6309 && CPU != ct6309) continue;
    const QString Text = ToQString(RegisterFieldText(Fields[c].Field, Registers));
    // The controller passes bLive as true while its run timer is active.
    if (bLive) RegisterEdits[c]->ShowLive(Text);
    else RegisterEdits[c]->ShowSettled(Text);
  }
}

void TEmulatorPanel::ShowProcessor(TCPU_Type CPU) {
  // The blocker silences the box's signals until the end of this method, so setting the index does
  // not count as a user choice.
  const QSignalBlocker Quiet(Processor);
  Processor->setCurrentIndex(CPU == ct6309 ? 1 : 0);
  const auto Fields = RegisterFields();
  for (size_t c = 0; c < Fields.size(); ++c) {
    // Only the 6309 fields change their enabled state here; the others stay enabled.
    if (Fields[c].b6309) RegisterEdits[c]->setEnabled(CPU == ct6309);
  }
}

void TEmulatorPanel::SetRunCaption(std::string_view Caption) { RunBtn->setText(ToQString(Caption)); }

void TEmulatorPanel::SetMachineSelectorEnabled(bool bEnabled) { Machine->setEnabled(bEnabled); }

void TEmulatorPanel::SetClockText(std::string_view Text) {
  const QString Shown = ToQString(Text);
  // setText is skipped when the clock text has not changed.
  if (Clock->text() != Shown) Clock->setText(Shown);
}

void TEmulatorPanel::ShowSpeed(int Position, bool bFast) {
  {
    const QSignalBlocker Quiet(Speed);
    Speed->setValue(Position);
  }
  ShowOption(TEmulatorOption::eoFast, bFast);
}

void TEmulatorPanel::ShowOption(TEmulatorOption Which, bool bOn) {
  QCheckBox* Box = Options[static_cast<size_t>(Which)];
  const QSignalBlocker Quiet(Box);
  Box->setChecked(bOn);
}

bool TEmulatorPanel::Option(TEmulatorOption Which) const { return Options[static_cast<size_t>(Which)]->isChecked(); }

int TEmulatorPanel::SpeedPosition() const { return Speed->value(); }

// Both values are shown as plain decimal numbers.
void TEmulatorPanel::ShowProfileFields(int64_t ProfileTotal, uint32_t TStates) {
  ProfiledTime->setText(QString::number(ProfileTotal));
  TStateField->setText(QString::number(TStates));
}

}  // namespace quor::ui
