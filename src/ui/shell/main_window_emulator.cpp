// The main window's emulator: the side panel and the emulator page wired to run control, the
// register display, the function keys, the stop messages and the run line, the hex views
// (code panels and memory windows), the profile and Debugging pages and the CP/M drive.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <filesystem>

#include "controls/console_view.h"
#include "controls/live_line_edit.h"
#include "controls/qt_text.h"
#include "disassembler/line_decoder.h"
#include "shell/breakpoint_page.h"
#include "shell/code_page.h"
#include "shell/config_page.h"
#include "shell/emulator_page.h"
#include "shell/main_window.h"
#include "shell/profile_page.h"
#include "shell/stimulation_page.h"
#include "workspace/code_listing.h"
#include "workspace/cpm_drive.h"
#include "workspace/profile_report.h"

namespace quor::ui {

// Creates the emulator panel, then adds the emulator, profile, stimulation and Debugging pages to
// the tabs in that order. The Debugging tab starts hidden until ShowDebugPage. The memory windows
// come last and share HexData with the hex views.
void TMainWindow::BuildEmulatorPages() {
  EmuPanel = new TEmulatorPanel;
  EmuPage = new TEmulatorPage(Work->BreakpointTabs);
  Pages->addTab(EmuPage, QStringLiteral("Emulator"));
  Profile = new TProfilePage;
  Pages->addTab(Profile, QStringLiteral("Profile Data"));
  Stimulus = new TStimulationPage(Stimulation, Services.Prompts);
  Pages->addTab(Stimulus, QStringLiteral("Stimulation"));
  DebugMemo = new QPlainTextEdit;
  DebugMemo->setObjectName(QStringLiteral("mDebug"));
  DebugMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  Pages->addTab(DebugMemo, QStringLiteral("Debugging"));
  Pages->setTabVisible(Pages->indexOf(DebugMemo), false);
  MemoryForms = std::make_unique<TMemoryWindows>(*this, HexData);
}

// Hooks the emulator host's callbacks and the panel, page and breakpoint signals to the window. It
// must run after BuildEmulatorPages, since these lambdas reach EmuPage, EmuPanel and Profile.
void TMainWindow::ConnectEmulator() {
  EmulatorHost.OnHalted = [this] { Run->EmuUpdateUI(); };
  EmulatorHost.OnMessage = [this](const std::string& Text) { EmulationMsg(Text); };
  EmulatorHost.OnPlaceText = [this](uint16_t Address) { return PlaceTextForStop(Address); };
  EmulatorHost.OnConsole = [this](uint8_t Ch) {
    // The engine itself follows a carriage return with a line feed.
    EmuPage->Terminal().WriteChar(Ch);
    // One repaint for all the characters of a run, once it has returned.
    if (bTerminalRefreshQueued) return;
    // The flag is set before posting and cleared inside the posted call before Refresh. A
    // character written after that point therefore posts a new repaint instead of being missed.
    bTerminalRefreshQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          bTerminalRefreshQueued = false;
          EmuPage->TerminalView().Refresh();
        },
        Qt::QueuedConnection);
  };
  EmulatorHost.OnCodePanel = [this](int Panel, uint16_t Address) { HexPanelSetBaseAddr(Panel, Address); };
  // What is typed while the terminal has the focus is for the emulated program alone.
  EmuPage->Terminal().OnKey = [this](int Code) { Work->Machine.EmuQueueKey(Code); };

  connect(EmuPanel, &TEmulatorPanel::RegisterEntered, this, &TMainWindow::EnterRegister);
  connect(EmuPanel, &TEmulatorPanel::ResetClicked, this, &TMainWindow::ResetProcessor);
  connect(EmuPanel, &TEmulatorPanel::StepClicked, this, &TMainWindow::StepEmulation);
  connect(EmuPanel, &TEmulatorPanel::RunClicked, this, &TMainWindow::RunEmulation);
  connect(EmuPanel, &TEmulatorPanel::DebugClicked, this, &TMainWindow::ShowDebugPage);
  connect(EmuPanel, &TEmulatorPanel::NormalSpeedClicked, this, [this] { Run->NormalSpeed(); });
  connect(EmuPanel, &TEmulatorPanel::SpeedChanged, this, [this](int Position) { Run->SetSpeedPosition(Position); });
  connect(EmuPanel, &TEmulatorPanel::OptionChanged, this, &TMainWindow::ApplyEmulatorOption);
  connect(EmuPanel, &TEmulatorPanel::ProcessorChosen, this, &TMainWindow::SetCPUType);
  connect(EmuPanel, &TEmulatorPanel::MachineChosen, this, &TMainWindow::ChangeMachine);

  connect(EmuPage, &TEmulatorPage::PlaceClicked, this, &TMainWindow::OpenSourceAt);
  connect(EmuPage, &TEmulatorPage::MessagesCleared, StatusLabel, &QLabel::clear);
  connect(EmuPage, &TEmulatorPage::CreateCPMDrivesClicked, this, &TMainWindow::CreateCPMDrives);
  // The slider value goes straight to the run controller as the update rate.
  connect(&EmuPage->UpdateRate(), &QSlider::valueChanged, this, [this](int Rate) { Run->SetUpdateRate(Rate); });
  // A new persistence value redraws the hex views at once instead of waiting for the next run
  // tick.
  connect(&EmuPage->Persistence(), &QSpinBox::valueChanged, this, [this](int Value) {
    HexData.SetPersistence(Value);
    UpdateMemoryWindowContents();
  });
  TBreakpointPage& Breakpoints = EmuPage->Breakpoints();
  // An edited tab's text goes to the workspace as Latin-1, and the report is redrawn from the new
  // state.
  connect(&Breakpoints, &TBreakpointPage::TextEdited, this, [this](int Tab, const QString& Text) {
    Work->SetADataBreakpointText(Tab, ToLatin1(Text));
    EmuPage->Breakpoints().ShowReport();
  });
  // New output names are stored first, so the reopened debug output files use them.
  connect(&Breakpoints, &TBreakpointPage::OutputNamesEdited, this, [this] {
    Work->DebugOutputNames = EmuPage->Breakpoints().OutputNames();
    Run->ReopenDebugOutputFiles();
  });
  connect(Profile, &TProfilePage::ExportClicked, this, &TMainWindow::ExportProfileData);
  connect(Pages, &QTabWidget::currentChanged, this, [this](int) {
    if (Pages->currentWidget() == Profile) ShowProfileFields();
    // The register panel and the instruction at PC are written only while the page shows.
    if (Pages->currentWidget() == EmuPage && !RunView->RunTimerActive()) ShowRegisters(false);
  });
}

// Fills the run view's callbacks, so it can drive the status label, registers, profile fields, run
// line and page switch without knowing the window.
void TMainWindow::ConnectRunView() {
  // "WAIT" shows Emulating. Any other caption clears the label only while it still reads
  // Emulating.
  RunView->OnCaption = [this](std::string_view Caption) {
    const QString Running = QStringLiteral("Emulating");
    if (Caption == "WAIT") StatusLabel->setText(Running);
    else if (StatusLabel->text() == Running) StatusLabel->clear();  // a stop message stays
  };
  RunView->OnShowRegisters = [this](bool bMarkRunLine) { ShowRegisters(bMarkRunLine); };
  RunView->OnDrawRegisterPanelFrame = [this] { DrawRegisterPanelFrame(); };
  RunView->OnShowProfileFields = [this] { ShowProfileFields(); };
  RunView->OnRebuildLineFields = [this] { UpdateUserFields(); };
  RunView->OnClearRunLine = [this] { SourceTabs->SetRunLine(-1, 0); };
  RunView->OnEmulatorPageShowing = [this] { return Pages->currentWidget() == EmuPage; };
  RunView->OnShowEmulatorPage = [this] { ShowEmulatorPage(); };
}

void TMainWindow::ShowEmulatorPage() { Pages->setCurrentWidget(EmuPage); }

// The register panel is always updated. The instruction at PC, the register memory lines and the
// register view are updated only while the emulator page is current. bLive picks the live or
// settled style for the instruction line. The run line is marked only on request, and the hex
// views are refreshed in every case.
void TMainWindow::ShowRegisters(bool bMarkRunLine) {
  const TRegisters& R = Work->Machine.Registers;
  // While the run timer runs, the next tick changes the fields again.
  const bool bLive = RunView->RunTimerActive();
  EmuPanel->ShowRegisters(R, Work->CPU(), bLive);
  if (Pages->currentWidget() == EmuPage) {
    const QString Instruction = ToQString(DisassembleLine(Work->Memory, R.PC, Work->CPU(), R.DP, &Work->Sources));
    if (bLive) EmuPage->EmuLine().ShowLive(Instruction);
    else EmuPage->EmuLine().ShowSettled(Instruction);
    WriteRegisterMemoryLines(EmuPage->RegisterConsole(), Work->Memory, R);
    EmuPage->RegisterView().Refresh();
  }
  if (bMarkRunLine) ShowRunLine(bFollowExecution);
  UpdateMemoryWindowContents();
}

void TMainWindow::DrawRegisterPanelFrame() {
  quor::DrawRegisterPanelFrame(EmuPage->RegisterConsole());
  EmuPage->RegisterView().Refresh();
}

// The panel's totals are always written. The page's report and timers are written only while the
// profile page is current.
void TMainWindow::ShowProfileFields() {
  const TMachine& Machine = Work->Machine;
  EmuPanel->ShowProfileFields(Machine.ProfileTotal, Machine.TStates);
  // The report walks the whole image: only for a page that shows it.
  if (Pages->currentWidget() != Profile) return;
  Profile->ShowReport(BuildProfileReport(Work->Memory, Work->CPU(), Machine.Registers.DP));
  Profile->ShowTimers(Machine.Timers);
}

// Looks up the source slot and line recorded for the byte at PC and marks that line, passing
// bFollow through.
void TMainWindow::ShowRunLine(bool bFollow) {
  const uint16_t PC = Work->Machine.Registers.PC;
  SourceTabs->SetRunLine(Work->Memory.SourceIndex[PC], Work->Memory.Line[PC], bFollow);
}

void TMainWindow::UpdateMemoryWindowContents() {
  CodeView->Refresh();
  MemoryForms->Refresh();
}

void TMainWindow::HexPanelSetBaseAddr(int PaneID, uint32_t Value) { CodeView->SetBaseAddr(PaneID, Value); }

// The run view is told of the run before the engine takes the step.
void TMainWindow::StepEmulation() {
  RunView->NoteRun();
  Run->EmuStep();
}

void TMainWindow::RunEmulation() {
  RunView->NoteRun();
  Run->EmuRun();
}

// Shows the emulator page and takes the focus from whichever widget holds it before the reset. The
// registers are then redrawn from the reset state.
void TMainWindow::ResetProcessor() {
  ShowEmulatorPage();
  if (QWidget* Focused = QApplication::focusWidget()) Focused->clearFocus();
  Run->ResetProcessor();
  ShowRegisters(false);
}

void TMainWindow::EnterRegister(TRegisterField Field, const QString& Text) {
  // The value written is LeadingHexValue of the typed text read as Latin-1.
  SetRegisterField(Work->Machine.Registers, Field, LeadingHexValue(ToLatin1(Text)));
  ShowRegisters(false);
}

// Index 1 selects the 6309 and any other index the 6809, and the setting stores 1 or 0 to match.
// The workspace is switched before the panel, configuration page and source tabs, which read the
// new type, and the registers are redrawn last.
void TMainWindow::SetCPUType(int Index) {
  const TCPU_Type CPU = Index == 1 ? ct6309 : ct6809;
  AppSettings.combCPUType = Index == 1 ? 1 : 0;
  Work->SelectProcessor(CPU);
  EmuPanel->ShowProcessor(CPU);
  ConfigPage->Reload();
  SourceTabs->Rescan();
  ShowRegisters(false);
}

void TMainWindow::ChangeMachine() {
  // The timer state is read before EmuStop ends the run, so only a machine that was running is
  // restarted after the reset.
  const bool bWasRunning = RunView->RunTimerActive();
  Run->EmuStop();
  // "Generic" is the only model: nothing more to select.
  ResetProcessor();
  if (bWasRunning) Run->StartEmulation();
}

// Fills the Debugging page from DebugSetMemLines, one line per entry, then unhides its tab and
// switches to it.
void TMainWindow::ShowDebugPage() {
  QString Text;
  for (const std::string& Line : DebugSetMemLines(Work->Memory)) Text += ToQString(Line) + QLatin1Char('\n');
  DebugMemo->setPlainText(Text);
  Pages->setTabVisible(Pages->indexOf(DebugMemo), true);
  Pages->setCurrentWidget(DebugMemo);
}

void TMainWindow::ToggleEmulatorPanel() { EmuPanel->setVisible(!EmuPanel->isVisible()); }

void TMainWindow::EmulatorToggleFollow() { SetFollowExecution(!bFollowExecution); }

// Keeps the window flag, the stored setting and the panel's check box in step. F4 and the panel
// option both end here.
void TMainWindow::SetFollowExecution(bool bFollow) {
  bFollowExecution = bFollow;
  AppSettings.bFollowExecution = bFollow;
  EmuPanel->ShowOption(TEmulatorOption::eoFollowExecution, bFollow);
}

// Each option updates the stored setting. Where it affects the machine, the machine's own settings
// change too. For data breakpoints, the page's output names are copied into the workspace before
// breakpoints are switched.
void TMainWindow::ApplyEmulatorOption(TEmulatorOption Option, bool bOn) {
  switch (Option) {
    case TEmulatorOption::eoTrapOnError:
      AppSettings.bEmulateTrapping = bOn;
      Work->Machine.Settings.bTrapOnError = bOn;
      break;
    case TEmulatorOption::eoFast: Run->SetFast(bOn); break;
    case TEmulatorOption::eoFollowExecution: SetFollowExecution(bOn); break;
    case TEmulatorOption::eoTStates:
      AppSettings.bUseTStates = bOn;
      Work->Machine.Settings.bTStates = bOn;
      break;
    case TEmulatorOption::eoReplayLocked: AppSettings.bReplayLocked = bOn; break;
    case TEmulatorOption::eoEnableReplay: AppSettings.bReplayEnabled = bOn; break;
    case TEmulatorOption::eoEnableDataBreakpoints:
      AppSettings.bEnableDataBreakpoints = bOn;
      Work->DebugOutputNames = EmuPage->Breakpoints().OutputNames();
      Work->SetDataBreakpointsEnabled(bOn);
      EmuPage->Breakpoints().ShowReport();
      break;
  }
}

// Ticks the panel option, then applies it the same way a click on the panel would.
void TMainWindow::SetDataBreakpointsOption(bool bEnabled) {
  EmuPanel->ShowOption(TEmulatorOption::eoEnableDataBreakpoints, bEnabled);
  ApplyEmulatorOption(TEmulatorOption::eoEnableDataBreakpoints, bEnabled);
}

void TMainWindow::ApplyBreakpointTabs() { EmuPage->Breakpoints().ShowTexts(); }

// Runs when the emulator stops at an address. Away from the emulator page, the address's line is
// marked when its source index is 0 or more. The returned text always comes from the workspace.
std::string TMainWindow::PlaceTextForStop(uint16_t Address) {
  // A stop away from the emulator page shows its line in the sources.
  if (Pages->currentWidget() != EmuPage) {
    const int32_t cSource = Work->Memory.SourceIndex[Address];
    if (cSource >= 0) SourceTabs->SetRunLine(cSource, Work->Memory.Line[Address], bFollowExecution);
  }
  return Work->SourcePlaceText(Address);
}

// A message always goes to the emulator page's list and the status label. It is copied into the
// assembler report only while that page is current.
void TMainWindow::EmulationMsg(const std::string& Text) {
  EmuPage->AddMessage(Text);
  StatusLabel->setText(ToQString(Text));
  if (Pages->currentWidget() == AssemblerPage) ReportMemo->AppendLine(Text);
}

// Finds the source tab by its short name and shows the line. When no page comes back for the name,
// nothing happens.
void TMainWindow::OpenSourceAt(const QString& ShortName, int Line) {
  const int cSlot = Work->Sources.FindSourceTabName(ToLatin1(ShortName));
  if (TSourcePage* Page = SourceTabs->Page(cSlot)) {
    Page->Editor().ShowLine(Line);
    EditorLineFound(&Page->Editor());
  }
}

// Jumps from a memory address to a source line. With no modifier, the line that produced the byte
// itself is shown. With Shift or Control, the recorded read or write stamp is used as an address
// instead. Its source and line come from the same tables. Shift wins when both are held.
void TMainWindow::OpenPlantingLine(uint32_t Address, Qt::KeyboardModifiers Modifiers) {
  const uint32_t Cell = TMemoryImage::CellIndex(Address);
  const TMemoryImage& Memory = Work->Memory;
  uint32_t Source = Cell;
  // With Shift the instruction that last read the byte, with Ctrl the one that last wrote it;
  // a byte the program never read (wrote) has no such instruction.
  if (Modifiers & Qt::ShiftModifier) {
    if (!(Memory.Flags[Cell] & mfRead)) return;
    Source = Memory.ReadStamp[Cell];
  } else if (Modifiers & Qt::ControlModifier) {
    if (!(Memory.Flags[Cell] & mfWritten)) return;
    Source = Memory.WriteStamp[Cell];
  }
  // The stamp is mapped to a cell again before the source and line tables are indexed.
  const int32_t cSource = Memory.SourceIndex[TMemoryImage::CellIndex(Source)];
  TSourcePage* Page = SourceTabs->Page(cSource);
  if (!Page) return;
  Page->Editor().ShowLine(Memory.Line[TMemoryImage::CellIndex(Source)]);
  EditorLineFound(&Page->Editor());
}

// The report is built before the name is asked, and a cancelled dialog returns. A name with no
// extension gets ProfileExportDefaultExtension, so "run" becomes "run." plus that extension. A
// failed write shows its error text.
void TMainWindow::ExportProfileData() {
  const std::vector<std::string> Lines =
      BuildProfileReport(Work->Memory, Work->CPU(), Work->Machine.Registers.DP);
  const QString Name = Services.Prompts.SaveFileName(this, QStringLiteral("Profile data (*.csv)"),
                                                     QStringLiteral("profile.csv"));
  if (Name.isEmpty()) return;
  std::string FileName = ToFileName(Name);
  if (std::filesystem::path(FileName).extension().empty()) FileName += "." + std::string(ProfileExportDefaultExtension);
  std::string Error;
  if (!quor::ExportProfileData(Lines, FileName, Error)) Services.Prompts.Warn(this, ToQString(Error));
}

void TMainWindow::CreateCPMDrives() {
  const std::string Path = ToFileName(EmuPage->CPMPath().text());
  // The path is stored before the attempt, so it is remembered even when creation fails.
  AppSettings.eCPM_Path = Path;
  std::string Error;
  switch (CreateCPMDrive(Path, Error)) {
    case TCPMDriveOutcome::cdCreated: StatusLabel->setText(QStringLiteral("Created ") + FromFileName(Path)); break;
    case TCPMDriveOutcome::cdExists: StatusLabel->setText(FromFileName(Path) + QStringLiteral(" exists already")); break;
    case TCPMDriveOutcome::cdFailed: Services.Prompts.Warn(this, FromFileName("Could not create " + Path + ": " + Error)); break;
  }
}

// True only for widgets whose top-level window is this main window. Keys in other top-level
// windows pass through.
bool TMainWindow::InsideWindow(QObject* Watched) const {
  const auto* Widget = qobject_cast<const QWidget*>(Watched);
  return Widget && Widget->window() == this;
}

// Handles F4, F7, F8 and F9 and returns true for them. Any other key returns false.
bool TMainWindow::FunctionKey(int Key) {
  switch (Key) {
    case Qt::Key_F4: EmulatorToggleFollow(); return true;
    case Qt::Key_F7: StepEmulation(); return true;
    case Qt::Key_F8: RunEmulation(); return true;
    case Qt::Key_F9: Run->EmuStop(); return true;
    default: return false;
  }
}

bool TMainWindow::eventFilter(QObject* Watched, QEvent* Event) {
  // The function keys come before any control, the editors' key map included.
  if (Event->type() == QEvent::ShortcutOverride && InsideWindow(Watched)) {
    const int Key = static_cast<QKeyEvent*>(Event)->key();
    if (Key == Qt::Key_F4 || Key == Qt::Key_F7 || Key == Qt::Key_F8 || Key == Qt::Key_F9) {
      // Accepting the override keeps the key from being used as a shortcut. Returning false lets
      // it go on, so it comes back here as a KeyPress.
      Event->accept();
      return false;
    }
  }
  // Anything other than a key press inside this window goes to the base filter unchanged.
  if (Event->type() != QEvent::KeyPress || !InsideWindow(Watched)) return QMainWindow::eventFilter(Watched, Event);
  const auto* Key = static_cast<QKeyEvent*>(Event);
  // Only unmodified keys count, so Shift+F7, for example, goes on as an ordinary key.
  if (Key->modifiers() == Qt::NoModifier && FunctionKey(Key->key())) return true;
  // While the machine runs on the emulator page, keys reach nothing but the terminal.
  if (RunView->RunTimerActive() && Pages->currentWidget() == EmuPage && Watched != &EmuPage->TerminalView()) return true;
  return QMainWindow::eventFilter(Watched, Event);
}

}  // namespace quor::ui
