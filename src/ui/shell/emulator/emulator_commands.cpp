// The emulator's commands: step, run, stop and reset, the register fields, the processor and
// machine selectors, the run options and data breakpoints, the Debugging page, the profile
// export, the CP/M drive, and what an assembly asks of the machine.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <filesystem>

#include "controls/qt_text.h"
#include "shell/breakpoint_page.h"
#include "shell/emulator/emulator_controller.h"
#include "shell/emulator_page.h"
#include "shell/stimulation_page.h"
#include "workspace/code_listing.h"
#include "workspace/cpm_drive.h"
#include "workspace/profile_report.h"

namespace quor::ui {

void TEmulatorController::ShowPage() { Context.Pages.Show(EmuPage); }

// A step or a run sets bHasRun, so a later stop shows the run line; AssemblyRequested clears it
// again.
void TEmulatorController::StepEmulation() {
  bHasRun = true;
  Run->EmuStep();
}

void TEmulatorController::RunEmulation() {
  bHasRun = true;
  Run->EmuRun();
}

void TEmulatorController::StopRun() { Run->EmuStop(); }

// Acts only while the run timer is active. The status shows PC as four upper-case hex digits: PC
// 0x1a2 reads "$01A2".
void TEmulatorController::StopEmulation() {
  if (!RunTimer.isActive()) return;
  Run->EmuStop();
  Context.Status.Show(QStringLiteral("Emulation stopped at $") +
                      QStringLiteral("%1").arg(Work->Machine.Registers.PC, 4, 16, QLatin1Char('0')).toUpper());
}

// The emulator page comes to the front and any focused widget loses the focus before the reset.
// The machine is then shown without marking the run line.
void TEmulatorController::ResetProcessor() {
  ShowPage();
  if (QWidget* Focused = QApplication::focusWidget()) Focused->clearFocus();
  Run->ResetProcessor();
  ShowMachine(false);
}

// The value comes from the text's leading hex digits. The machine is shown again, so the field
// displays what was stored.
void TEmulatorController::EnterRegister(TRegisterField Field, const QString& Text) {
  SetRegisterField(Work->Machine.Registers, Field, LeadingHexValue(ToLatin1(Text)));
  ShowMachine(false);
}

void TEmulatorController::SetCPUType(int Index) {
  // Index 1 picks the 6309 and any other index the 6809. After the workspace switches, the panel,
  // the ProcessorChanged listeners and the sources' colouring follow.
  const TCPU_Type CPU = Index == 1 ? ct6309 : ct6809;
  Work->SelectProcessor(CPU);
  EmuPanel->ShowProcessor(CPU);
  emit ProcessorChanged(CPU);
  Sources->Rescan();
  ShowMachine(false);
}

void TEmulatorController::ChangeMachine() {
  // The running state is read before the stop, so a machine that was running starts again after
  // the reset.
  const bool bWasRunning = RunTimer.isActive();
  Run->EmuStop();
  // "Generic" is the only model: nothing more to select.
  ResetProcessor();
  if (bWasRunning) Run->StartEmulation();
}

// The text is rebuilt on each call, one SetMem line per text line. The hidden Debugging page is
// made visible before it is brought to the front.
void TEmulatorController::ShowDebugPage() {
  QString Text;
  for (const std::string& Line : DebugSetMemLines(Work->Memory)) Text += ToQString(Line) + QLatin1Char('\n');
  DebugMemo->setPlainText(Text);
  Context.Pages.SetVisible(DebugMemo, true);
  Context.Pages.Show(DebugMemo);
}

void TEmulatorController::TogglePanel() { EmuPanel->setVisible(!EmuPanel->isVisible()); }

void TEmulatorController::ToggleFollow() { SetFollowExecution(!bFollowExecution); }

void TEmulatorController::SetFollowExecution(bool bFollow) {
  bFollowExecution = bFollow;
  Context.Settings.bFollowExecution = bFollow;
  EmuPanel->ShowOption(TEmulatorOption::eoFollowExecution, bFollow);
}

// Each option writes the stored setting and, where the machine has its own copy, that copy too.
// Fast goes to run control only. For data breakpoints, the output names are read from the page
// before enabling, and the report is refreshed afterwards.
void TEmulatorController::ApplyEmulatorOption(TEmulatorOption Option, bool bOn) {
  TAppSettings& Settings = Context.Settings;
  switch (Option) {
    case TEmulatorOption::eoTrapOnError:
      Settings.bEmulateTrapping = bOn;
      Work->Machine.Settings.bTrapOnError = bOn;
      break;
    case TEmulatorOption::eoFast: Run->SetFast(bOn); break;
    case TEmulatorOption::eoFollowExecution: SetFollowExecution(bOn); break;
    case TEmulatorOption::eoTStates:
      Settings.bUseTStates = bOn;
      Work->Machine.Settings.bTStates = bOn;
      break;
    case TEmulatorOption::eoReplayLocked: Settings.bReplayLocked = bOn; break;
    case TEmulatorOption::eoEnableReplay: Settings.bReplayEnabled = bOn; break;
    case TEmulatorOption::eoEnableDataBreakpoints:
      Settings.bEnableDataBreakpoints = bOn;
      Work->DebugOutputNames = EmuPage->Breakpoints().OutputNames();
      Work->SetDataBreakpointsEnabled(bOn);
      EmuPage->Breakpoints().ShowReport();
      break;
  }
}

// The panel's checkbox is set first so it shows the menu's choice, and then the option is applied
// as if it had been clicked.
void TEmulatorController::SetDataBreakpointsOption(bool bEnabled) {
  EmuPanel->ShowOption(TEmulatorOption::eoEnableDataBreakpoints, bEnabled);
  ApplyEmulatorOption(TEmulatorOption::eoEnableDataBreakpoints, bEnabled);
}

void TEmulatorController::ApplyBreakpointTabs() { EmuPage->Breakpoints().ShowTexts(); }

// A cancelled dialog exports nothing. A name without an extension gets
// ProfileExportDefaultExtension appended, and a write error is shown as returned.
void TEmulatorController::ExportProfileData() {
  TUserPrompts& Prompts = Context.Services.Prompts;
  const std::vector<std::string> Lines = BuildProfileReport(Work->Memory, Work->CPU(), Work->Machine.Registers.DP);
  const QString Name =
      Prompts.SaveFileName(&Context.Window, QStringLiteral("Profile data (*.csv)"), QStringLiteral("profile.csv"));
  if (Name.isEmpty()) return;
  std::string FileName = ToFileName(Name);
  if (std::filesystem::path(FileName).extension().empty()) FileName += "." + std::string(ProfileExportDefaultExtension);
  std::string Error;
  if (!quor::ExportProfileData(Lines, FileName, Error)) Prompts.Warn(&Context.Window, ToQString(Error));
}

// The typed path goes into the settings before the attempt, whether or not it succeeds. A drive
// that already exists is reported in the status bar, not as a warning.
void TEmulatorController::CreateCPMDrives() {
  const std::string Path = ToFileName(EmuPage->CPMPath().text());
  Context.Settings.eCPM_Path = Path;
  std::string Error;
  switch (CreateCPMDrive(Path, Error)) {
    case TCPMDriveOutcome::cdCreated: Context.Status.Show(QStringLiteral("Created ") + FromFileName(Path)); break;
    case TCPMDriveOutcome::cdExists: Context.Status.Show(FromFileName(Path) + QStringLiteral(" exists already")); break;
    case TCPMDriveOutcome::cdFailed:
      Context.Services.Prompts.Warn(&Context.Window, FromFileName("Could not create " + Path + ": " + Error));
      break;
  }
}

// A new assembly forgets the last run, so stops show no run line until the next step or run.
void TEmulatorController::AssemblyRequested(bool bThenEmulate) {
  bHasRun = false;
  Run->AssembleRequested(bThenEmulate);
}

// The stimulation and the breakpoint tabs are reloaded after either outcome; the memory windows
// and run control hear only of a success. The editor font is passed only when the settings ask for
// it, otherwise null.
void TEmulatorController::AssemblyFinished(bool bSucceeded, const std::vector<TMemoryWindowRequest>& Windows) {
  Stimulus->Reload();
  ApplyBreakpointTabs();
  if (!bSucceeded) return;
  MemoryForms->UpdateExtraFormsList(Windows, Context.Settings.bUseEditorFontInMemoryPanels ? &EditorFont : nullptr);
  Run->EmuAssembled();
}

}  // namespace quor::ui
