#pragma once
// Run control's view on the main window before the emulator page exists: the 30 ms run timer
// and the 300 ms start after "Assemble then Emulate" as Qt timers; the run line follows PC in
// the sources; the per-line fields are rebuilt after each stop. The register, profile and
// speed displays of the emulator page have nothing to show here yet.
#include <QObject>
#include <QTimer>
#include <functional>

#include "emulator/run_control.h"

namespace quor::ui {

class TQtRunControlView final : public QObject, public TRunControlView {
  Q_OBJECT

 public:
  TQtRunControlView();
  // The run control the timers drive (made after this view).
  void Attach(TRunControl& Control) { Run = &Control; }
  bool RunTimerActive() const { return RunTimer.isActive(); }
  // A new assembly: until the machine runs, a stop has no run line to show.
  void ForgetRun() { bHasRun = false; }

  void SetRunTimer(bool bOn) override;
  void SetRunCaption(std::string_view Caption) override;
  void SetMachineSelectorEnabled(bool) override {}
  void ShowRegisters(bool bMarkRunLine) override;
  void DrawRegisterPanelFrame() override {}
  void ShowProfileFields() override {}
  void RebuildLineFields() override;
  void ClearRunLine() override;
  bool EmulatorPageShowing() const override { return false; }
  void ShowEmulatorPage() override {}
  void StartEmulateAfterAssemblyTimer() override;
  void SetClockText(std::string_view) override {}
  void ShowSpeed(int, bool) override {}
  TDebugOutputFiles::TNames DebugOutputFileNames() const override { return OutputNames; }

  TDebugOutputFiles::TNames OutputNames{};
  std::function<void(std::string_view)> OnCaption;  // "RUN" or "WAIT"
  std::function<void()> OnShowRunLine;
  std::function<void()> OnClearRunLine;
  std::function<void()> OnRebuildLineFields;

 private:
  TRunControl* Run = nullptr;
  QTimer RunTimer;
  QTimer StartTimer;
  bool bHasRun = false;
};

}  // namespace quor::ui
