// The emulator's part of the settings: the panel's options, the processor, the breakpoint tabs
// and debug output files, the display rate and persistence, the CP/M drive and the memory
// windows' places.
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include "controls/qt_text.h"
#include "shell/breakpoint_page.h"
#include "shell/emulator/emulator_controller.h"
#include "shell/emulator_page.h"

namespace quor::ui {

// Copies the stored settings into the panel, the machine, the breakpoint tabs and the page. The
// panel boxes only show the options here, since ShowOption blocks their signals.
void TEmulatorController::ShowSettings(const TLayeredSettings& Stored) {
  const TAppSettings& Settings = Context.Settings;
  // Any stored value other than 1 selects processor 0; KeepSettings writes 1 only for ct6309.
  SetCPUType(Settings.combCPUType == 1 ? 1 : 0);
  const std::pair<TEmulatorOption, bool> Shown[] = {
      {TEmulatorOption::eoTrapOnError, Settings.bEmulateTrapping},
      {TEmulatorOption::eoFollowExecution, Settings.bFollowExecution},
      {TEmulatorOption::eoTStates, Settings.bUseTStates},
      {TEmulatorOption::eoReplayLocked, Settings.bReplayLocked},
      {TEmulatorOption::eoEnableReplay, Settings.bReplayEnabled},
      {TEmulatorOption::eoEnableDataBreakpoints, Settings.bEnableDataBreakpoints}};
  for (const auto& [Option, bOn] : Shown) EmuPanel->ShowOption(Option, bOn);
  // Checking a box on the panel does not set these, so the follow flag and the machine settings
  // are copied over separately.
  bFollowExecution = Settings.bFollowExecution;
  Work->Machine.Settings.bTrapOnError = Settings.bEmulateTrapping;
  Work->Machine.Settings.bTStates = Settings.bUseTStates;
  // The tabs are compiled once the window has started up.
  Work->BreakpointTabs.bEnableDataBreakpoints = Settings.bEnableDataBreakpoints;
  // Tabs are numbered from 1 but mDBP is indexed from 0, so tab 1 reads mDBP[0].
  for (int Tab = 1; Tab <= BreakpointTabCount; ++Tab) {
    Work->SetADataBreakpointText(Tab, Settings.mDBP[static_cast<size_t>(Tab - 1)]);
  }
  EmuPage->Breakpoints().SetOutputNames(Settings.eBP_Output_FN);
  Work->DebugOutputNames = Settings.eBP_Output_FN;
  EmuPage->UpdateRate().setValue(static_cast<int>(Settings.DisplayUpdateRate));
  EmuPage->Persistence().setValue(static_cast<int>(Settings.PhosphorPersistence));
  EmuPage->CPMPath().setText(FromFileName(Settings.eCPM_Path));
  TExtraFormPlaces Places;
  // The memory windows' places are read from the layered store, not from Context.Settings.
  ReadExtraFormPlaces(Stored, Places);
  MemoryForms->SetPlaces(Places);
}

// Does the reverse of ShowSettings. Tab texts are read back from Work->BreakpointTabs, not from
// the page, and a place is written for each form slot.
void TEmulatorController::KeepSettings(TLayeredSettings& Stored) {
  TAppSettings& Settings = Context.Settings;
  Settings.combCPUType = Work->CPU() == ct6309 ? 1 : 0;
  for (int Tab = 1; Tab <= BreakpointTabCount; ++Tab) {
    Settings.mDBP[static_cast<size_t>(Tab - 1)] = Work->BreakpointTabs.Tab(Tab).Text;
  }
  Settings.eBP_Output_FN = EmuPage->Breakpoints().OutputNames();
  Settings.DisplayUpdateRate = EmuPage->UpdateRate().value();
  Settings.PhosphorPersistence = EmuPage->Persistence().value();
  Settings.eCPM_Path = ToFileName(EmuPage->CPMPath().text());
  const TExtraFormPlaces& Places = MemoryForms->CurrentPlaces();
  for (int Slot = 0; Slot < ExtraFormSlots; ++Slot)
    WriteExtraFormPlace(Stored, Slot, Places[static_cast<size_t>(Slot)]);
}

}  // namespace quor::ui
