#pragma once
// The emulator side panel ("EmulatorPanel", at the right of the main window): the register
// fields, Reset, Step, RUN (WAIT while running), the speed bar with "Fast" and "Normal
// Speed", the run options, the processor and machine selectors, the clock and the profile
// figures. It shows what it is told and passes every user action on as a signal.
#include <QWidget>
#include <array>
#include <string_view>

#include "emulator/register_display.h"
#include "isa/cpu_type.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace quor::ui {

class TLiveLineEdit;

// The panel's check boxes, by what they switch.
enum class TEmulatorOption : uint8_t {
  eoTrapOnError,
  eoFast,
  eoFollowExecution,
  eoTStates,
  eoReplayLocked,
  eoEnableReplay,
  eoEnableDataBreakpoints,
};

class TEmulatorPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TEmulatorPanel(QWidget* Parent = nullptr);

  // The register fields (the 6309's only with the 6309 selected; otherwise they keep their
  // last text). Live values are painted rather than set: they change again at the next tick.
  void ShowRegisters(const TRegisters& Registers, TCPU_Type CPU, bool bLive);
  // Enables E, F, V and MD for the 6309 and shows the choice in the selector.
  void ShowProcessor(TCPU_Type CPU);
  void SetRunCaption(std::string_view Caption);
  void SetMachineSelectorEnabled(bool bEnabled);
  void SetClockText(std::string_view Text);
  void ShowSpeed(int Position, bool bFast);
  void ShowOption(TEmulatorOption Option, bool bOn);
  bool Option(TEmulatorOption Option) const;
  int SpeedPosition() const;
  // "Profiled time:" and "T_State:" in decimal.
  void ShowProfileFields(int64_t ProfileTotal, uint32_t TStates);

  TLiveLineEdit* RegisterEdit(TRegisterField Field) const;
  QPushButton* RunButton() const { return RunBtn; }
  QPushButton* StepButton() const { return StepBtn; }

 signals:
  // Enter in a register field: its text.
  void RegisterEntered(quor::TRegisterField Field, const QString& Text);
  void ResetClicked();
  void StepClicked();
  void RunClicked();
  void DebugClicked();
  void NormalSpeedClicked();
  void SpeedChanged(int Position);
  void OptionChanged(quor::ui::TEmulatorOption Option, bool bOn);
  void ProcessorChosen(int Index);
  void MachineChosen(int Index);

 private:
  QCheckBox* OptionBox(TEmulatorOption Option, const char* Caption, const char* Name);

  std::array<TLiveLineEdit*, 13> RegisterEdits{};
  QPushButton* RunBtn;
  QPushButton* StepBtn;
  QSlider* Speed;
  QLabel* Clock;
  QComboBox* Machine;
  QComboBox* Processor;
  QLineEdit* ProfiledTime;
  QLineEdit* TStateField;
  std::array<QCheckBox*, 7> Options{};
};

}  // namespace quor::ui
