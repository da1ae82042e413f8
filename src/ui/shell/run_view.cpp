/*
 * Adapts run control's view to Qt. A repeating run timer and a single-shot start timer call into
 * the attached run control, and the other view calls go to optional callbacks.
 */
#include "shell/run_view.h"

namespace quor::ui {

TQtRunControlView::TQtRunControlView() {
  RunTimer.setInterval(RunTimerMilliseconds);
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
  // bHasRun is set by the first start and stays set until ForgetRun, so ShowRegisters marks a run
  // line only after a run.
  bHasRun = bHasRun || bOn;
  if (bOn)
    RunTimer.start();
  else
    RunTimer.stop();
}

void TQtRunControlView::SetRunCaption(std::string_view Caption) {
  if (OnCaption) OnCaption(Caption);
}

void TQtRunControlView::ShowRegisters(bool bMarkRunLine) {
  if (bMarkRunLine && bHasRun && OnShowRunLine) OnShowRunLine();
}

void TQtRunControlView::RebuildLineFields() {
  if (OnRebuildLineFields) OnRebuildLineFields();
}

void TQtRunControlView::ClearRunLine() {
  if (OnClearRunLine) OnClearRunLine();
}

void TQtRunControlView::StartEmulateAfterAssemblyTimer() { StartTimer.start(); }

}  // namespace quor::ui
