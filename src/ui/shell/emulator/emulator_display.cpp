// What the emulator shows: run control's view (the run timer, the run button, the register
// panel, the profile fields, the run line), the machine's notices (console output, stops and
// their messages), the hex views, and the memos' font.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "controls/console_view.h"
#include "controls/hex_panel_view.h"
#include "controls/live_line_edit.h"
#include "controls/qt_text.h"
#include "disassembler/line_decoder.h"
#include "shell/breakpoint_page.h"
#include "shell/emulator/emulator_controller.h"
#include "shell/emulator_page.h"
#include "shell/profile_page.h"
#include "workspace/profile_report.h"

namespace quor::ui {

void TEmulatorController::ConsoleOut(uint8_t Ch) {
  // The engine itself follows a carriage return with a line feed.
  EmuPage->Terminal().WriteChar(Ch);
  // One repaint for all the characters of a run, once it has returned.
  EmuPage->TerminalView().QueueRefresh();
}

void TEmulatorController::EmulationMsg(const std::string& Text) {
  EmuPage->AddMessage(Text);
  Context.Status.Show(ToQString(Text));
  AssemblyPages->ReportRunMessage(Text);
}

std::string TEmulatorController::SourcePlaceText(uint16_t Address) {
  // A stop away from the emulator page shows its line in the sources.
  if (!Context.Pages.Shows(EmuPage)) {
    const int32_t cSource = Work->Memory.SourceIndex[Address];
    if (cSource >= 0) Navigator->SetRunLine(cSource, Work->Memory.Line[Address], bFollowExecution);
  }
  return Work->SourcePlaceText(Address);
}

void TEmulatorController::SetCodePanelAddress(int Panel, uint16_t Address) {
  AssemblyPages->SetCodePanelAddress(Panel, Address);
}

void TEmulatorController::SetRunTimer(bool bOn) {
  bHasRun = bHasRun || bOn;
  if (bOn) RunTimer.start();
  else RunTimer.stop();
}

void TEmulatorController::SetRunCaption(std::string_view Caption) {
  EmuPanel->SetRunCaption(Caption);
  const QString Running = QStringLiteral("Emulating");
  if (Caption == "WAIT") Context.Status.Show(Running);
  else if (Context.Status.Text() == Running) Context.Status.Clear();  // a stop message stays
}

void TEmulatorController::SetMachineSelectorEnabled(bool bEnabled) { EmuPanel->SetMachineSelectorEnabled(bEnabled); }

void TEmulatorController::ShowRegisters(bool bMarkRunLine) { ShowMachine(bMarkRunLine && bHasRun); }

void TEmulatorController::ShowMachine(bool bMarkRunLine) {
  const TRegisters& R = Work->Machine.Registers;
  // While the run timer runs, the next tick changes the fields again.
  const bool bLive = RunTimer.isActive();
  EmuPanel->ShowRegisters(R, Work->CPU(), bLive);
  if (Context.Pages.Shows(EmuPage)) {
    const QString Instruction = ToQString(DisassembleLine(Work->Memory, R.PC, Work->CPU(), R.DP, &Work->Sources));
    if (bLive) EmuPage->EmuLine().ShowLive(Instruction);
    else EmuPage->EmuLine().ShowSettled(Instruction);
    WriteRegisterMemoryLines(EmuPage->RegisterConsole(), Work->Memory, R);
    EmuPage->RegisterView().Refresh();
  }
  if (bMarkRunLine) ShowRunLine(bFollowExecution);
  RefreshMemoryViews();
}

void TEmulatorController::DrawRegisterPanelFrame() {
  quor::DrawRegisterPanelFrame(EmuPage->RegisterConsole());
  EmuPage->RegisterView().Refresh();
}

void TEmulatorController::ShowProfileFields() {
  const TMachine& Machine = Work->Machine;
  EmuPanel->ShowProfileFields(Machine.ProfileTotal, Machine.TStates);
  // The report walks the whole image: only for a page that shows it.
  if (!Context.Pages.Shows(Profile)) return;
  Profile->ShowReport(BuildProfileReport(Work->Memory, Work->CPU(), Machine.Registers.DP));
  Profile->ShowTimers(Machine.Timers);
}

bool TEmulatorController::EmulatorPageShowing() const { return Context.Pages.Shows(EmuPage); }

void TEmulatorController::SetClockText(std::string_view Text) { EmuPanel->SetClockText(Text); }

void TEmulatorController::ShowSpeed(int SpeedPosition, bool bFast) { EmuPanel->ShowSpeed(SpeedPosition, bFast); }

TDebugOutputFiles::TNames TEmulatorController::DebugOutputFileNames() const {
  return EmuPage->Breakpoints().OutputNames();
}

void TEmulatorController::ShowRunLine(bool bFollow) {
  const uint16_t PC = Work->Machine.Registers.PC;
  Navigator->SetRunLine(Work->Memory.SourceIndex[PC], Work->Memory.Line[PC], bFollow);
}

void TEmulatorController::RefreshMemoryViews() {
  AssemblyPages->RefreshCodePanels();
  MemoryForms->Refresh();
}

void TEmulatorController::SetMemoryPanelColour(int32_t Slot, uint32_t Colour) {
  MemoryForms->SetMemoryPanelColours(Slot, Colour);
}

void TEmulatorController::SetMemoFont(const QFont& Font) {
  EditorFont = Font;
  TBreakpointPage& Breakpoints = EmuPage->Breakpoints();
  DebugMemo->setFont(Font);
  Breakpoints.ReportBox()->setFont(Font);
  for (int Tab = 1; Tab <= BreakpointTabCount; ++Tab) Breakpoints.Memo(Tab)->setFont(Font);
  if (Context.Settings.bUseEditorFontInMemoryPanels) {
    for (int Slot = 0; Slot < ExtraFormSlots; ++Slot) {
      if (TMemoryForm* Form = MemoryForms->Form(Slot)) Form->Panel().SetBaseFont(Font);
    }
  }
}

}  // namespace quor::ui
