#pragma once
// Run control's view on the main window: the 30 ms run timer and the 300 ms start after
// "Assemble then Emulate" as Qt timers, the emulator side panel's run button, machine
// selector, clock and speed controls, the debug output file names of the breakpoint page,
// and, through the window's handlers, the register display, the profile fields, the per-line
// fields, the run line and the emulator page.
#include <QObject>
#include <QTimer>
#include <functional>

#include "emulator/run_control.h"

namespace quor::ui {

class TBreakpointPage;
class TEmulatorPanel;

class TQtRunControlView final : public QObject, public TRunControlView {
  Q_OBJECT

 public:
  TQtRunControlView(TEmulatorPanel& Panel, TBreakpointPage& Breakpoints);
  // The run control the timers drive (made after this view).
  void Attach(TRunControl& Control) { Run = &Control; }
  bool RunTimerActive() const { return RunTimer.isActive(); }
  // A new assembly: until the machine runs, a stop has no run line to show.
  void ForgetRun() { bHasRun = false; }
  bool HasRun() const { return bHasRun; }
  // A step or a run was asked for: stops show the run line from now on.
  void NoteRun() { bHasRun = true; }

  void SetRunTimer(bool bOn) override;
  void SetRunCaption(std::string_view Caption) override;
  void SetMachineSelectorEnabled(bool bEnabled) override;
  void ShowRegisters(bool bMarkRunLine) override;
  void DrawRegisterPanelFrame() override;
  void ShowProfileFields() override;
  void RebuildLineFields() override;
  void ClearRunLine() override;
  bool EmulatorPageShowing() const override;
  void ShowEmulatorPage() override;
  void StartEmulateAfterAssemblyTimer() override;
  void SetClockText(std::string_view Text) override;
  void ShowSpeed(int SpeedPosition, bool bFast) override;
  TDebugOutputFiles::TNames DebugOutputFileNames() const override;

  // The window's parts of the display.
  std::function<void(std::string_view)> OnCaption;  // "RUN" or "WAIT"
  std::function<void(bool bMarkRunLine)> OnShowRegisters;
  std::function<void()> OnDrawRegisterPanelFrame;
  std::function<void()> OnShowProfileFields;
  std::function<void()> OnRebuildLineFields;
  std::function<void()> OnClearRunLine;
  std::function<bool()> OnEmulatorPageShowing;
  std::function<void()> OnShowEmulatorPage;

 private:
  TEmulatorPanel& Panel;
  TBreakpointPage& Breakpoints;
  TRunControl* Run = nullptr;
  QTimer RunTimer;
  QTimer StartTimer;
  bool bHasRun = false;
};

}  // namespace quor::ui
