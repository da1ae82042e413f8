#pragma once
// What run control asks of the main window: its run timer, the run button and machine
// selector, the register, profile and source displays, the emulator page, the
// emulate-after-assembly timer, the speed controls and the names of the debug output files.
// The desktop program implements it over its controls; the tests record the calls.
#include <string_view>

#include "emulator/debug_output_files.h"

namespace quor {

class TRunControlView {
 public:
  // Starts (every 30 ms, calling TRunControl::RunTimerTimer) or stops the run timer.
  virtual void SetRunTimer(bool bOn) = 0;
  // "RUN" while idle, "WAIT" while running.
  virtual void SetRunCaption(std::string_view Caption) = 0;
  virtual void SetMachineSelectorEnabled(bool bEnabled) = 0;
  // Writes the register fields; with bMarkRunLine the source line of PC becomes the run line.
  virtual void ShowRegisters(bool bMarkRunLine) = 0;
  // Clears the register panel and draws its frame (the registers follow separately).
  virtual void DrawRegisterPanelFrame() = 0;
  // "Profiled time:" and "T_State:".
  virtual void ShowProfileFields() = 0;
  // Rebuilds the editors' per-line fields: breakpoint nibbles into Marks, profile texts.
  virtual void RebuildLineFields() = 0;
  virtual void ClearRunLine() = 0;
  virtual bool EmulatorPageShowing() const = 0;
  // Shows the emulator page and selects the machine model in its selector (the selection
  // alone: it must not reset the processor the way a user's change of model does).
  virtual void ShowEmulatorPage() = 0;
  // Starts the one-shot 300 ms timer whose expiry calls TRunControl::EmulateAfterAssemblyTimer.
  virtual void StartEmulateAfterAssemblyTimer() = 0;
  // The clock label, e.g. "1.00MHz".
  virtual void SetClockText(std::string_view Text) = 0;
  // Moves the speed bar and the "Fast" box to the given state.
  virtual void ShowSpeed(int SpeedPosition, bool bFast) = 0;
  // The texts of the fields "Outputfilename 1:" to "Outputfilename 5:".
  virtual TDebugOutputFiles::TNames DebugOutputFileNames() const = 0;

 protected:
  ~TRunControlView() = default;
};

}  // namespace quor
