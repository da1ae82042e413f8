#include "emulator/run_control.h"

#include <algorithm>
#include <cstdio>

namespace quor {

uint32_t TickBudget(uint32_t SpeedPosition, bool bFast) {
  return SpeedPosition * (bFast ? 13333u : 333u) / 5u;
}

std::string ClockText(uint32_t Budget) {
  // Thirty ticks to the second rather than the 33.3 of a 30 ms timer, so that normal speed
  // (33,300 cycles a tick) reads 1.00MHz, the clock of the real part.
  const double MHz = static_cast<double>(Budget) * 30.0 / 1'000'000.0;
  char Text[32];
  std::snprintf(Text, sizeof Text, "%3.2fMHz", MHz);
  return Text;
}

TRunControl::TRunControl(TMachine& Machine, TDebugOutputFiles& DebugOutput, TRunControlView& View)
    : Machine(Machine), DebugOutput(DebugOutput), View(View) {}

void TRunControl::SwitchRunTimer(bool bOn) {
  RunState.bRunTimerOn = bOn;
  View.SetRunTimer(bOn);
}

void TRunControl::RecordStartPage() {
  RunState.bShowEmulationInSource = !View.EmulatorPageShowing();
}

void TRunControl::RefreshRegisters(bool bMarkRunLine) {
  View.ShowRegisters(bMarkRunLine || RunState.bShowEmulationInSource);
}

void TRunControl::ReopenDebugOutputFiles() {
  DebugOutput.OpenDebugOutputFiles(View.DebugOutputFileNames());
}

void TRunControl::EmuStep() {
  RecordStartPage();
  if (RunState.bFirstStep) {
    RefreshRegisters(false);
    RunState.bFirstStep = false;
    return;
  }
  if (RunState.bRunTimerOn) {
    SwitchRunTimer(false);
    View.SetRunCaption("RUN");
    View.SetMachineSelectorEnabled(true);
  }
  Machine.EmuExecute(1, 1);
  RefreshRegisters(true);
  UpdateEmulatorScreen();
  ReopenDebugOutputFiles();
}

void TRunControl::EmuRun() {
  RecordStartPage();
  View.DrawRegisterPanelFrame();
  RefreshRegisters(false);
  if (RunState.bRunTimerOn) {
    EmuStop();
    return;
  }
  // A trap or unknown opcode on that first instruction has already stopped the machine and
  // said why; starting the timer anyway would only repeat the stop at the first tick.
  const TRunEnd End = Machine.EmuExecute(1, 1);
  if (End == TRunEnd::reBudget || End == TRunEnd::reStopped) StartEmulation();
}

void TRunControl::StartEmulation() {
  View.ClearRunLine();
  SwitchRunTimer(true);
  View.SetRunCaption("WAIT");
  Machine.EmuBeginRun();
  View.SetMachineSelectorEnabled(false);
}

void TRunControl::EmuStartInTab() {
  if (RunState.bRunTimerOn) {
    EmuStop();
    return;
  }
  View.ShowEmulatorPage();
  RecordStartPage();
  View.DrawRegisterPanelFrame();
  RefreshRegisters(false);
  StartEmulation();
}

void TRunControl::EmuStop() {
  SwitchRunTimer(false);
  Machine.EmuHalt();
}

void TRunControl::EmuUpdateUI() {
  RefreshRegisters(true);
  View.SetRunCaption("RUN");
  View.SetMachineSelectorEnabled(true);
  UpdateEmulatorScreen();
  View.ShowProfileFields();
  View.RebuildLineFields();
  ReopenDebugOutputFiles();
}

void TRunControl::RunTimerTimer() {
  // A tick that was already queued when the timer went off must not run a stray instruction.
  if (!RunState.bRunTimerOn) return;
  const uint32_t Budget = TickBudget(static_cast<uint32_t>(RunState.SpeedPosition), RunState.bFast);
  View.SetClockText(ClockText(Budget));
  Machine.EmuExecute(static_cast<int32_t>(Budget), 0);
  RunState.bFirstStep = false;
  if (!Machine.Running()) SwitchRunTimer(false);
  if (++RunState.nTicks >= 11 - RunState.UpdateRate) {
    RunState.nTicks = 0;
    UpdateEmulatorScreen();
    RefreshRegisters(false);
  }
}

void TRunControl::UpdateEmulatorScreen() {
  if (!RunState.bShowEmulationInSource) return;
  View.ShowProfileFields();
  View.RebuildLineFields();
}

void TRunControl::EmuAssembled() {
  RunState.bFirstStep = true;
  if (!RunState.bEmulateAfterAssembly) return;
  RunState.bEmulateAfterAssemblyPending = true;
  View.StartEmulateAfterAssemblyTimer();
}

void TRunControl::EmulateAfterAssemblyTimer() {
  if (!RunState.bEmulateAfterAssemblyPending) return;
  RunState.bEmulateAfterAssemblyPending = false;
  // "Emulate" toggles; a run the user has started meanwhile is left running.
  if (!RunState.bRunTimerOn) EmuStartInTab();
}

void TRunControl::AssembleRequested(bool bThenEmulate) {
  EmuStop();
  // A start still waiting from the last assembly must not run this one's half-built image
  // (the assembly lets the window's timers fire while it works).
  RunState.bEmulateAfterAssemblyPending = false;
  RunState.bEmulateAfterAssembly = bThenEmulate;
  ResetProcessor();
  Machine.EmuResetCounters();
  View.ShowProfileFields();
}

void TRunControl::ResetProcessor() {
  Machine.Registers.PC = 0;
  Machine.EmuResetCPU();
}

void TRunControl::NormalSpeed() {
  RunState.SpeedPosition = NormalSpeedPosition;
  RunState.bFast = false;
  View.ShowSpeed(RunState.SpeedPosition, RunState.bFast);
}

void TRunControl::SetSpeedPosition(int Position) {
  RunState.SpeedPosition = std::clamp(Position, MinSpeedPosition, MaxSpeedPosition);
}

void TRunControl::SetFast(bool bFast) { RunState.bFast = bFast; }

void TRunControl::SetUpdateRate(int Rate) { RunState.UpdateRate = std::clamp(Rate, MinUpdateRate, MaxUpdateRate); }

}  // namespace quor
