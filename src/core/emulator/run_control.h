#pragma once
// Run control of the main window: single steps, timed runs paced by the 30 ms run timer and
// the speed control, stops, and what the window shows after each. The window's buttons,
// keys and timers call in here; everything shown goes out through TRunControlView.
//
// A stop caused by the engine (breakpoint, trap, unknown opcode) reaches the window through
// TEmulatorHost::Halted(); the window's Halted() must call EmuUpdateUI().
#include <cstdint>
#include <string>
#include <string_view>

#include "emulator/debug_output_files.h"
#include "emulator/machine.h"
#include "emulator/run_control_view.h"

namespace quor {

inline constexpr int MinSpeedPosition = 0;
inline constexpr int MaxSpeedPosition = 1999;
inline constexpr int NormalSpeedPosition = 500;
inline constexpr int MinUpdateRate = 1;
inline constexpr int MaxUpdateRate = 10;
inline constexpr int DefaultUpdateRate = 6;
inline constexpr int RunTimerMilliseconds = 30;
inline constexpr int EmulateAfterAssemblyMilliseconds = 300;
inline constexpr std::string_view InitialClockText = "1MHz";  // until the first tick

// Cycles run per tick: speed position x 13333 / 5 with "Fast", else x 333 / 5, truncated.
uint32_t TickBudget(uint32_t SpeedPosition, bool bFast);
// The clock label for a tick's budget: budget x 30 in MHz, formatted "%3.2fMHz".
std::string ClockText(uint32_t Budget);

struct TRunState {
  bool bFirstStep = false;              // an assembly finished and nothing has run since
  bool bShowEmulationInSource = false;  // the run was started from another page than the emulator's
  bool bEmulateAfterAssembly = false;
  bool bEmulateAfterAssemblyPending = false;  // the 300 ms timer has been started and not yet acted on
  bool bRunTimerOn = false;
  int nTicks = 0;  // ticks since the last display refresh of a run
  int SpeedPosition = NormalSpeedPosition;
  bool bFast = false;
  int UpdateRate = DefaultUpdateRate;
};

class TRunControl {
 public:
  TRunControl(TMachine& Machine, TDebugOutputFiles& DebugOutput, TRunControlView& View);

  // Step: one instruction, passing over a breakpoint at PC once; the first step after an
  // assembly only shows the state. Otherwise it stops a timed run first.
  void EmuStep();
  // Run: toggles. Starting executes the instruction at PC first (passing over a breakpoint there),
  // then starts the run timer.
  void EmuRun();
  // Stop: run timer off, then the machine halts (which reaches EmuUpdateUI via the host).
  void EmuStop();
  // Clears the run line and starts the timed run.
  void StartEmulation();
  // "Emulate": shows the emulator page and starts the timed run without a first instruction
  // (a breakpoint at PC stops it at once); stops instead when the run timer is on.
  void EmuStartInTab();
  // An assembly has succeeded (the window calls this only then): the next step only shows
  // the state; starts the emulate-after-assembly timer when that was asked for.
  void EmuAssembled();
  // The emulate-after-assembly timer has expired: "Emulate", unless a newer assembly has
  // been requested since or a run is already going.
  void EmulateAfterAssemblyTimer();
  // After every stop: registers with the run line, "RUN", the machine selector, the emulator
  // screen, the profile fields, the per-line fields, and fresh debug output files.
  void EmuUpdateUI();
  // One tick of the run timer: runs a budget, notices a stop, refreshes the display every
  // (11 - update rate) ticks.
  void RunTimerTimer();
  // While the run was started from another page: the profile fields and per-line fields.
  void UpdateEmulatorScreen();
  // "Assemble" (bThenEmulate clear) and "Assemble then Emulate": stops emulation, resets the
  // processor and the cycle counters, and remembers whether to emulate afterwards.
  void AssembleRequested(bool bThenEmulate);
  // The reset button's reset: PC to 0, then the processor's reset sequence.
  void ResetProcessor();
  // Closes the debug output files and takes their names from the window again.
  void ReopenDebugOutputFiles();

  // "Normal Speed": speed 500 and "Fast" clear, shown on the controls.
  void NormalSpeed();
  // The controls' changes; values outside the controls' ranges are clamped.
  void SetSpeedPosition(int Position);
  void SetFast(bool bFast);
  void SetUpdateRate(int Rate);

  const TRunState& State() const { return RunState; }

 private:
  void SwitchRunTimer(bool bOn);
  void RecordStartPage();
  // The register display; the run line follows PC as well while the run was started from
  // another page.
  void RefreshRegisters(bool bMarkRunLine);

  TMachine& Machine;
  TDebugOutputFiles& DebugOutput;
  TRunControlView& View;
  TRunState RunState;
};

}  // namespace quor
