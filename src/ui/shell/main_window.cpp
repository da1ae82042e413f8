#include "shell/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <algorithm>
#include <initializer_list>

namespace quor::ui {

namespace {

// The caret's place and the symbol overlay are refreshed this often, and the emulated target
// served.
constexpr int IdleInterval = 100;

}  // namespace

TMainWindow::TMainWindow(const TMainWindowServices& Services, const std::string& FileArgument)
    : Services(Services),
      Status(*statusBar()),
      Commands(*menuBar()),
      SettingsController(this->Services, *this, Pages),
      Context{this->Services, *this, Pages, Status, SettingsController.Values()},
      EditorsController(Context),
      AssemblyController(Context),
      EmulatorController(Context),
      VelkaController(Context),
      TandorController(Context),
      Work(std::make_unique<TWorkspace>(
          TAssemblyHosts{AssemblyController, AssemblyController, AssemblyController.OptionControls(),
                         EmulatorController.Stimulation(), AssemblyController},
          EmulatorController)) {
  // Nothing is compiled before the window has started up: the tabs' texts come first.
  Work->BreakpointTabs.bStartUpComplete = false;
  AttachControllers();
  AddPages();
  RegisterCommands();
  ConnectControllers();
  EditorsController.Start();
  Work->Memory.Reset();
  SettingsController.Read();
  EditorsController.OpenStartupSource(FileArgument);
  EmulatorController.CompleteStartUp();
  AssemblyController.ShowAssemblerPage();
  IdleTimer.setInterval(IdleInterval);
  connect(&IdleTimer, &QTimer::timeout, this, &TMainWindow::Idle);
  IdleTimer.start();
}

TMainWindow::~TMainWindow() {
  IdleTimer.stop();
  EmulatorController.ShutDown();
  // The editors refer to the workspace and the editor services: they go with the pages, first.
  Pages.DeletePages();
}

void TMainWindow::AttachControllers() {
  EditorsController.Attach(*Work);
  EmulatorController.Attach(*Work, {EditorsController, EditorsController, AssemblyController});
  AssemblyController.Attach(*Work, {EditorsController, EditorsController, EmulatorController,
                                    EditorsController.SourceArea(), EmulatorController.MemoryData()});
  VelkaController.Attach(*Work, EditorsController);
  TandorController.Attach(*Work, EditorsController);
}

void TMainWindow::AddPages() {
  // The emulator's side panel stands at the right of the pages.
  auto* MainArea = new QWidget;
  auto* MainLayout = new QHBoxLayout(MainArea);
  MainLayout->setContentsMargins(0, 0, 0, 0);
  MainLayout->addWidget(&Pages.Tabs(), 1);
  MainLayout->addWidget(&EmulatorController.SidePanel());
  setCentralWidget(MainArea);
  // The page row, in its order.
  AssemblyController.AddAssemblerPages();
  EmulatorController.AddPages();
  TandorController.AddPages();
  AssemblyController.AddOptionsPage();
  SettingsController.AddPages();
  VelkaController.AddPages();
}

void TMainWindow::RegisterCommands() {
  // Within a menu the entries stand in the order of these calls.
  SettingsController.RegisterCommands(Commands);
  AssemblyController.RegisterCommands(Commands);
  EmulatorController.RegisterCommands(Commands);
  VelkaController.RegisterCommands(Commands);
  EditorsController.RegisterCommands(Commands);
  Commands.AddSeparator(TMenu::mnFile);
  Commands.Add(TMenu::mnFile, "actExit", QStringLiteral("E&xit"), this, &QWidget::close, QKeySequence::Quit);
}

void TMainWindow::ConnectControllers() {
  // The parts of the settings, shown and asked in this order.
  for (TSettingsPart* Part : std::initializer_list<TSettingsPart*>{
           this, &AssemblyController, &EditorsController, &EmulatorController, &VelkaController, &TandorController}) {
    SettingsController.AddPart(*Part);
  }
  // What the settings change.
  connect(&SettingsController, &TSettingsController::FlagChanged, this, [this](TAppFlag Flag) {
    EditorsController.ApplyFlag(Flag);
    VelkaController.ApplyFlag(Flag);
  });
  connect(&SettingsController, &TSettingsController::ProcessorChosen, &EmulatorController,
          &TEmulatorController::SetCPUType);
  connect(&SettingsController, &TSettingsController::FontRequested, &EditorsController,
          &TEditorsController::ChooseEditorFont);
  // The processor the emulator panel or a source selected, shown with the settings.
  connect(&EmulatorController, &TEmulatorController::ProcessorChanged, &SettingsController,
          &TSettingsController::ShowProcessor);
  connect(&AssemblyController, &TAssemblyController::ProcessorSet, &SettingsController,
          &TSettingsController::ShowProcessor);
  // While an assembly runs, nothing replaces the sources; its colour requests reach the
  // memory windows and the editors.
  connect(&AssemblyController, &TAssemblyController::BusyChanged, &EditorsController, &TEditorsController::SetBusy);
  connect(&AssemblyController, &TAssemblyController::ColourRequested, this,
          [this](int32_t Slot, uint32_t Colour, bool bBold) {
            EmulatorController.SetMemoryPanelColour(Slot, Colour);
            EditorsController.ApplyColour(Slot, Colour, bBold);
          });
  // What the editors ask of the others.
  connect(&EditorsController, &TEditorsController::EditorCreated, &EmulatorController,
          &TEmulatorController::AttachMargin);
  connect(&EditorsController, &TEditorsController::AssembleRequested, &AssemblyController,
          &TAssemblyController::Assemble);
  connect(&EditorsController, &TEditorsController::StopRunRequested, &EmulatorController,
          &TEmulatorController::StopRun);
  connect(&EditorsController, &TEditorsController::SourcesReplaced, this, [this] {
    AssemblyController.ForgetAssembly();
    EmulatorController.ForgetRun();
  });
  // Every memo follows the editors' font.
  connect(&EditorsController, &TEditorsController::EditorFontChanged, this, [this](const QFont& Font) {
    AssemblyController.SetMemoFont(Font);
    SettingsController.SetMemoFont(Font);
    EmulatorController.SetMemoFont(Font);
    VelkaController.SetMemoFont(Font);
  });
  // A file Velka loads changes what the memory views show.
  connect(&VelkaController, &TVelkaController::MemoryChanged, &EmulatorController,
          &TEmulatorController::RefreshMemoryViews);
}

QAction* TMainWindow::Action(const QString& ObjectName) const { return findChild<QAction*>(ObjectName); }

void TMainWindow::Idle() {
  TandorController.Idle();
  EditorsController.Idle();
}

void TMainWindow::ShowSettings(const TLayeredSettings&) {
  const TAppSettings& Settings = SettingsController.Values();
  setMinimumSize(MinimumWindowSide, MinimumWindowSide);
  if (Settings.FormWidth <= 0 || Settings.FormHeight <= 0) {
    resize(1100, 760);
    return;
  }
  const int Width = std::max<int>(static_cast<int>(Settings.FormWidth), MinimumWindowSide);
  const int Height = std::max<int>(static_cast<int>(Settings.FormHeight), MinimumWindowSide);
  QRect Wanted(static_cast<int>(Settings.FormLeft), static_cast<int>(Settings.FormTop), Width, Height);
  const QList<QScreen*> Screens = QGuiApplication::screens();
  const bool bOnAScreen = std::any_of(Screens.begin(), Screens.end(),
                                      [&](QScreen* Screen) { return Screen->geometry().intersects(Wanted); });
  if (!bOnAScreen && QGuiApplication::primaryScreen()) {
    const QRect Screen = QGuiApplication::primaryScreen()->geometry();
    Wanted.moveTo(Screen.x() + (Screen.width() - Width) / 2, Screen.y() + (Screen.height() - Height) / 2);
  }
  resize(Width, Height);
  move(Wanted.topLeft());
  AssemblyController.RestoreSplit(Height);
}

void TMainWindow::KeepSettings(TLayeredSettings&) {
  TAppSettings& Settings = SettingsController.Values();
  const QRect Geometry = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
  Settings.FormLeft = Geometry.x();
  Settings.FormTop = Geometry.y();
  Settings.FormWidth = Geometry.width();
  Settings.FormHeight = Geometry.height();
}

void TMainWindow::closeEvent(QCloseEvent* Event) {
  // An assembly runs inside this window's event handling: it stops, then the window closes.
  if (AssemblyController.AbortForClose()) {
    Event->ignore();
    return;
  }
  const bool bClose = EditorsController.CheckSave();
  SettingsController.Write();  // whatever the answer
  if (!bClose) {
    Event->ignore();
    return;
  }
  EmulatorController.StopRun();
  Event->accept();
}

}  // namespace quor::ui
