// The emulator controller's frame: the side panel and the pages over the workspace, run control
// with its timers, the wiring of the panel's and the page's controls, the menus, start-up and
// shut-down.
#include "shell/emulator/emulator_controller.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include "controls/console_view.h"
#include "controls/qt_text.h"
#include "shell/breakpoint_page.h"
#include "shell/command_registry.h"
#include "shell/emulator_page.h"
#include "shell/profile_page.h"
#include "shell/stimulation_page.h"

namespace quor::ui {

// The run timer repeats every RunTimerMilliseconds with precise timing. The start timer fires
// once, EmulateAfterAssemblyMilliseconds after it is started; this constructor starts neither.
TEmulatorController::TEmulatorController(const TShellContext& Context) : Context(Context) {
  RunTimer.setInterval(RunTimerMilliseconds);
  RunTimer.setTimerType(Qt::PreciseTimer);
  StartTimer.setSingleShot(true);
  StartTimer.setInterval(EmulateAfterAssemblyMilliseconds);
}

TEmulatorController::~TEmulatorController() = default;

// Must run before any other member: every other method dereferences the workspace and peer
// pointers set here. The order matters. HexData comes before BuildPages, which hands it to the
// memory windows. Run control comes before the timer and control connections, whose lambdas call
// it.
void TEmulatorController::Attach(TWorkspace& Workspace, const TEmulatorPeers& Peers) {
  Work = &Workspace;
  Navigator = &Peers.Navigator;
  Sources = &Peers.Sources;
  AssemblyPages = &Peers.AssemblyPages;
  HexData = std::make_unique<THexMemoryData>(Work->Machine);
  BuildPages();
  // Run control gets this controller as its view, so it drives the display through the
  // TRunControlView overrides.
  Run = std::make_unique<TRunControl>(Work->Machine, Work->DebugOutput, *this);
  // Both timers only forward their ticks to run control.
  connect(&RunTimer, &QTimer::timeout, this, [this] { Run->RunTimerTimer(); });
  connect(&StartTimer, &QTimer::timeout, this, [this] { Run->EmulateAfterAssemblyTimer(); });
  ConnectPanel();
  ConnectPage();
}

// The panel and the pages are created without parents; AddPages and SidePanel place them in the
// window later.
void TEmulatorController::BuildPages() {
  EmuPanel = new TEmulatorPanel;
  EmuPage = new TEmulatorPage(Work->BreakpointTabs);
  Profile = new TProfilePage;
  Stimulus = new TStimulationPage(StimulationInput, Context.Services.Prompts);
  DebugMemo = new QPlainTextEdit;
  DebugMemo->setObjectName(QStringLiteral("mDebug"));
  DebugMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoryForms = std::make_unique<TMemoryWindows>(Context.Window, *HexData);
  TogglePanelBtn = new QPushButton(QStringLiteral("Show/Hide EmulatorPanel ->"));
  TogglePanelBtn->setObjectName(QStringLiteral("btnToggleEmulatorPanel"));
  TogglePanelBtn->setFlat(true);
  connect(TogglePanelBtn, &QPushButton::clicked, this, &TEmulatorController::TogglePanel);
}

// Each panel signal goes straight to a controller command or to run control.
void TEmulatorController::ConnectPanel() {
  connect(EmuPanel, &TEmulatorPanel::RegisterEntered, this, &TEmulatorController::EnterRegister);
  connect(EmuPanel, &TEmulatorPanel::ResetClicked, this, &TEmulatorController::ResetProcessor);
  connect(EmuPanel, &TEmulatorPanel::StepClicked, this, &TEmulatorController::StepEmulation);
  connect(EmuPanel, &TEmulatorPanel::RunClicked, this, &TEmulatorController::RunEmulation);
  connect(EmuPanel, &TEmulatorPanel::DebugClicked, this, &TEmulatorController::ShowDebugPage);
  connect(EmuPanel, &TEmulatorPanel::NormalSpeedClicked, this, [this] { Run->NormalSpeed(); });
  connect(EmuPanel, &TEmulatorPanel::SpeedChanged, this, [this](int Position) { Run->SetSpeedPosition(Position); });
  connect(EmuPanel, &TEmulatorPanel::OptionChanged, this, &TEmulatorController::ApplyEmulatorOption);
  connect(EmuPanel, &TEmulatorPanel::ProcessorChosen, this, &TEmulatorController::SetCPUType);
  connect(EmuPanel, &TEmulatorPanel::MachineChosen, this, &TEmulatorController::ChangeMachine);
}

void TEmulatorController::ConnectPage() {
  // What is typed while the terminal has the focus is for the emulated program alone.
  EmuPage->Terminal().OnKey = [this](int Code) { Work->Machine.EmuQueueKey(Code); };
  connect(EmuPage, &TEmulatorPage::PlaceClicked, this,
          [this](const QString& ShortName, int Line) { Navigator->ShowPlace(ShortName, Line); });
  connect(EmuPage, &TEmulatorPage::MessagesCleared, this, [this] { Context.Status.Clear(); });
  connect(EmuPage, &TEmulatorPage::CreateCPMDrivesClicked, this, &TEmulatorController::CreateCPMDrives);
  // The update-rate slider goes to run control. A change in persistence repaints every memory view
  // at once.
  connect(&EmuPage->UpdateRate(), &QSlider::valueChanged, this, [this](int Rate) { Run->SetUpdateRate(Rate); });
  connect(&EmuPage->Persistence(), &QSpinBox::valueChanged, this, [this](int Value) {
    HexData->SetPersistence(Value);
    RefreshMemoryViews();
  });
  TBreakpointPage& Breakpoints = EmuPage->Breakpoints();
  // An edit stores that tab's text in the workspace and then refreshes the report.
  connect(&Breakpoints, &TBreakpointPage::TextEdited, this, [this](int Tab, const QString& Text) {
    Work->SetADataBreakpointText(Tab, ToLatin1(Text));
    EmuPage->Breakpoints().ShowReport();
  });
  // New output names are copied into the workspace before the debug output files are reopened with
  // them.
  connect(&Breakpoints, &TBreakpointPage::OutputNamesEdited, this, [this] {
    Work->DebugOutputNames = EmuPage->Breakpoints().OutputNames();
    Run->ReopenDebugOutputFiles();
  });
  connect(Profile, &TProfilePage::ExportClicked, this, &TEmulatorController::ExportProfileData);
  // Runs on every page switch. Showing Profile Data refreshes its fields.
  connect(&Context.Pages.Tabs(), &QTabWidget::currentChanged, this, [this](int) {
    if (Context.Pages.Shows(Profile)) ShowProfileFields();
    // The register panel and the instruction at PC are written only while the page shows.
    if (Context.Pages.Shows(EmuPage) && !RunTimer.isActive()) ShowMachine(false);
  });
}

// Debugging is added hidden, and ShowDebugPage reveals it. The panel's toggle button sits in the
// top-right corner of the page row.
void TEmulatorController::AddPages() {
  TPageRow& Pages = Context.Pages;
  Pages.Add(EmuPage, QStringLiteral("Emulator"));
  Pages.Add(Profile, QStringLiteral("Profile Data"));
  Pages.Add(Stimulus, QStringLiteral("Stimulation"));
  Pages.Add(DebugMemo, QStringLiteral("Debugging"));
  Pages.SetVisible(DebugMemo, false);
  Pages.Tabs().setCornerWidget(TogglePanelBtn, Qt::TopRightCorner);
}

QWidget& TEmulatorController::SidePanel() { return *EmuPanel; }

// Stop Emulation goes under Assemble. The labels only name F4, F7 and F8; the keys themselves are
// handled by FunctionKey through the event filter.
void TEmulatorController::RegisterCommands(TCommandRegistry& Commands) {
  using enum TMenu;
  Commands.Add(mnAssemble, "actStopEmulation", QStringLiteral("&Stop Emulation"), this,
               &TEmulatorController::StopEmulation);
  Commands.Add(mnEmulator, "actStep", QStringLiteral("&Step (F7)"), this, &TEmulatorController::StepEmulation);
  Commands.Add(mnEmulator, "actRun", QStringLiteral("&Run / Stop (F8)"), this, &TEmulatorController::RunEmulation);
  Commands.Add(mnEmulator, "actFollow", QStringLiteral("&Follow Execution (F4)"), this,
               &TEmulatorController::ToggleFollow);
  Commands.Add(mnEmulator, "mnuToggleEmulatorPanel", QStringLiteral("Toggle &Emulator Panel"), this,
               &TEmulatorController::TogglePanel);
  Commands.Add(mnEmulator, "mnuExportProfile", QStringLiteral("Export &profile data"), this,
               &TEmulatorController::ExportProfileData);
  Commands.Add(mnEmulator, "mnuResetMemoryWindows", QStringLiteral("Reset memory window positions"), this,
               [this] { MemoryForms->ResetExtraFormsPositions(); });
  Commands.Add(mnDataBreakpoints, "mnuDisableAllDBP", QStringLiteral("&Disable All"), this,
               [this] { SetDataBreakpointsOption(false); });
  Commands.Add(mnDataBreakpoints, "mnuEnableAllDBP", QStringLiteral("&Enable All"), this,
               [this] { SetDataBreakpointsOption(true); });
  // Erase All clears every tab in the workspace and then shows the emptied tabs.
  Commands.Add(mnDataBreakpoints, "mnuEraseAllDBP", QStringLiteral("Erase &All"), this, [this] {
    Work->BreakpointTabs.EraseAll();
    ApplyBreakpointTabs();
  });
}

// The tabs are marked as started up before all of them are compiled and shown. The filter on the
// whole application lets the function keys reach eventFilter before any widget.
void TEmulatorController::CompleteStartUp() {
  Work->BreakpointTabs.bStartUpComplete = true;
  Work->CompileAllBreakpointTabs();
  ApplyBreakpointTabs();
  qApp->installEventFilter(this);
}

// The filter goes first so no function key reaches a stopping run. The run then stops, and the
// memory windows are destroyed while the main window still exists.
void TEmulatorController::ShutDown() {
  qApp->removeEventFilter(this);
  Run->EmuStop();
  MemoryForms.reset();
}

}  // namespace quor::ui
