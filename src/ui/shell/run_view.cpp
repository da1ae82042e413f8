#include "shell/run_view.h"

#include "shell/breakpoint_page.h"
#include "shell/emulator_panel.h"

namespace quor::ui {

namespace {

template <typename... TArgs>
void Call(const std::function<void(TArgs...)>& Handler, TArgs... Args) {
  if (Handler) Handler(Args...);
}

}  // namespace

TQtRunControlView::TQtRunControlView(TEmulatorPanel& Panel, TBreakpointPage& Breakpoints)
    : Panel(Panel), Breakpoints(Breakpoints) {
  RunTimer.setInterval(RunTimerMilliseconds);
  RunTimer.setTimerType(Qt::PreciseTimer);
  connect(&RunTimer, &QTimer::timeout, this, [this] {
    if (Run) Run->RunTimerTimer();
  });
  StartTimer.setSingleShot(true);
  StartTimer.setInterval(EmulateAfterAssemblyMilliseconds);
  connect(&StartTimer, &QTimer::timeout, this, [this] {
    if (Run) Run->EmulateAfterAssemblyTimer();
  });
}

void TQtRunControlView::SetRunTimer(bool bOn) {
  bHasRun = bHasRun || bOn;
  if (bOn)
    RunTimer.start();
  else
    RunTimer.stop();
}

void TQtRunControlView::SetRunCaption(std::string_view Caption) {
  Panel.SetRunCaption(Caption);
  Call(OnCaption, Caption);
}

void TQtRunControlView::SetMachineSelectorEnabled(bool bEnabled) { Panel.SetMachineSelectorEnabled(bEnabled); }

void TQtRunControlView::ShowRegisters(bool bMarkRunLine) { Call(OnShowRegisters, bMarkRunLine && bHasRun); }

void TQtRunControlView::DrawRegisterPanelFrame() { Call(OnDrawRegisterPanelFrame); }

void TQtRunControlView::ShowProfileFields() { Call(OnShowProfileFields); }

void TQtRunControlView::RebuildLineFields() { Call(OnRebuildLineFields); }

void TQtRunControlView::ClearRunLine() { Call(OnClearRunLine); }

bool TQtRunControlView::EmulatorPageShowing() const { return OnEmulatorPageShowing && OnEmulatorPageShowing(); }

void TQtRunControlView::ShowEmulatorPage() { Call(OnShowEmulatorPage); }

void TQtRunControlView::StartEmulateAfterAssemblyTimer() { StartTimer.start(); }

void TQtRunControlView::SetClockText(std::string_view Text) { Panel.SetClockText(Text); }

void TQtRunControlView::ShowSpeed(int SpeedPosition, bool bFast) { Panel.ShowSpeed(SpeedPosition, bFast); }

TDebugOutputFiles::TNames TQtRunControlView::DebugOutputFileNames() const { return Breakpoints.OutputNames(); }

}  // namespace quor::ui
