// The main window's settings: read when it is created, written when it closes, and the
// changes the Configuration page makes.
#include <QCheckBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QSlider>
#include <QSpinBox>
#include <QLineEdit>
#include <algorithm>
#include <filesystem>

#include "controls/qt_text.h"
#include "shell/breakpoint_page.h"
#include "shell/code_page.h"
#include "shell/config_page.h"
#include "shell/emulator_page.h"
#include "shell/tandor_page.h"
#include "shell/velka_page.h"
#include "shell/main_window.h"

namespace quor::ui {

namespace {

// Smallest width and height, in pixels, the window takes; saved sizes below it are raised to it.
constexpr int MinimumSide = 400;

}  // namespace

// AppSettings is filled first because every later step reads from it; the startup source is loaded
// last, after the processor, the string escapes and the user column have been set.
void TMainWindow::ReadSettings(const std::string& FileArgument) {
  const TLayeredSettings Layered(Services.Settings);
  ReadAppSettings(Layered, AppSettings);
  bHeavenOrHell = ReadHeavenOrHell(Layered);
  RestoreGeometry();
  ConfigPage->Reload();
  {
    // The blocker keeps setChecked from emitting the box's signals, so restoring the stored value
    // does not run the handlers a user's click would.
    const QSignalBlocker Quiet(&CodeView->ShowFlagsBox());
    CodeView->ShowFlagsBox().setChecked(AppSettings.bShowCodeFlags);
  }
  NotesMemo->setPlainText(ToQString(AppSettings.mUserNotes));
  ApplyEditorFont();
  // Any stored CPU value but 1 selects index 0.
  SelectProcessor(AppSettings.combCPUType == 1 ? 1 : 0);
  SourceTabs->SetStringEscapes(AppSettings.bSupportStringEscapes);
  ApplyUserColumn();
  ReadEmulatorSettings();
  ReadTandorSettings();
  const std::string Startup = StartupSourceFile(AppSettings.InitialFile, FileArgument);
  if (!Startup.empty()) LoadMainSource(Startup, false);  // a last source that has gone is no error
}

// Gathers the window's state into AppSettings, then writes it through a layered settings object
// together with the memory window places and the recent-file list.
void TMainWindow::WriteSettings() {
  // A maximized or full-screen window stores its normal geometry, so the next start restores the
  // unmaximized size rather than the whole screen.
  const QRect Geometry = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
  AppSettings.FormLeft = Geometry.x();
  AppSettings.FormTop = Geometry.y();
  AppSettings.FormWidth = Geometry.width();
  AppSettings.FormHeight = Geometry.height();
  // value(0) gives 0 when the splitter has no panes, and RestoreGeometry ignores a stored height
  // of 0.
  AppSettings.pcQuorHeight = SourceSplitter->sizes().value(0);
  const std::string& Main = Work->Sources.Slot(0).FileName;
  // An unnamed main source is stored under NewSourceName.
  AppSettings.InitialFile = Main.empty() ? std::string(NewSourceName) : Main;
  AppSettings.mUserNotes = ToLatin1(NotesMemo->toPlainText());
  // The inverse of the read side: 1 for ct6309, 0 for any other processor.
  AppSettings.combCPUType = Work->CPU() == ct6309 ? 1 : 0;
  WriteEmulatorSettings();
  TandorView->KeepTerminal(AppSettings);
  TLayeredSettings Layered(Services.Settings);
  WriteAppSettings(Layered, AppSettings);
  // CurrentPlaces first records the places of the forms that are open; closed slots keep the place
  // last recorded for them.
  const TExtraFormPlaces& Places = MemoryForms->CurrentPlaces();
  for (int Slot = 0; Slot < ExtraFormSlots; ++Slot) WriteExtraFormPlace(Layered, Slot, Places[static_cast<size_t>(Slot)]);
  Recent.Save(Services.SupportFiles);
}

// A stored width or height of zero or less means no saved geometry, and the window takes a fixed
// 1100 by 760 at the position the system gives it.
void TMainWindow::RestoreGeometry() {
  setMinimumSize(MinimumSide, MinimumSide);
  if (AppSettings.FormWidth <= 0 || AppSettings.FormHeight <= 0) {
    resize(1100, 760);
    return;
  }
  const int Width = std::max<int>(static_cast<int>(AppSettings.FormWidth), MinimumSide);
  const int Height = std::max<int>(static_cast<int>(AppSettings.FormHeight), MinimumSide);
  // Example: a stored 300 by 500 window at (5000, 0) becomes 400 by 500; if no screen's rectangle
  // intersects it, it is centred on the primary screen.
  QRect Wanted(static_cast<int>(AppSettings.FormLeft), static_cast<int>(AppSettings.FormTop), Width, Height);
  const QList<QScreen*> Screens = QGuiApplication::screens();
  const bool bOnAScreen = std::any_of(Screens.begin(), Screens.end(),
                                      [&](QScreen* Screen) { return Screen->geometry().intersects(Wanted); });
  // With no primary screen the stored position is used as it is.
  if (!bOnAScreen && QGuiApplication::primaryScreen()) {
    const QRect Screen = QGuiApplication::primaryScreen()->geometry();
    Wanted.moveTo(Screen.x() + (Screen.width() - Width) / 2, Screen.y() + (Screen.height() - Height) / 2);
  }
  resize(Width, Height);
  move(Wanted.topLeft());
  if (AppSettings.pcQuorHeight > 0) {
    const int Sources = static_cast<int>(AppSettings.pcQuorHeight);
    // The lower pane gets the height left after the sources and 100 pixels, but at least 60: a
    // height of 760 with sources of 500 gives 160.
    SourceSplitter->setSizes({Sources, std::max(Height - 100 - Sources, 60)});
  }
}

// Gives the sources three quarters of the height less 100, divided by four before multiplying:
// height 760 gives 660 / 4 * 3 = 495; the rest of the splitter's current total goes to the second
// pane, at least 60.
void TMainWindow::Rescale() {
  const int Height = std::max(height(), MinimumSide);
  const int Sources = (Height - 100) / 4 * 3;
  const QList<int> Sizes = SourceSplitter->sizes();
  const int Total = Sizes.value(0) + Sizes.value(1);
  SourceSplitter->setSizes({Sources, std::max(Total - Sources, 60)});
}

// Compares the member pointer with the flags that need an immediate effect; every other flag
// passes through here without action.
void TMainWindow::ApplyFlag(bool TAppSettings::*Flag) {
  if (Flag == &TAppSettings::ShowAssemblyData || Flag == &TAppSettings::ShowProfileData) {
    ConfigPage->Reload();
    ApplyUserColumn();
    // User fields are refreshed only when the last assembly succeeded.
    if (bAssembledOK) UpdateUserFields();
  } else if (Flag == &TAppSettings::bEnableVelka) {
    ApplyVelkaVisibility();
  } else if (Flag == &TAppSettings::bSupportStringEscapes) {
    SourceTabs->SetStringEscapes(AppSettings.bSupportStringEscapes);
  }
  // The assembler options are read when the next assembly starts.
}

void TMainWindow::SelectProcessor(int Index) { SetCPUType(Index); }

}  // namespace quor::ui

namespace quor::ui {

// Pushes the stored emulator options to the page's controls and to the machine and workspace, then
// restores the hex layouts, the memory form places and the last Velka definition.
void TMainWindow::ReadEmulatorSettings() {
  const std::pair<TEmulatorOption, bool> Shown[] = {
      {TEmulatorOption::eoTrapOnError, AppSettings.bEmulateTrapping},
      {TEmulatorOption::eoFollowExecution, AppSettings.bFollowExecution},
      {TEmulatorOption::eoTStates, AppSettings.bUseTStates},
      {TEmulatorOption::eoReplayLocked, AppSettings.bReplayLocked},
      {TEmulatorOption::eoEnableReplay, AppSettings.bReplayEnabled},
      {TEmulatorOption::eoEnableDataBreakpoints, AppSettings.bEnableDataBreakpoints}};
  for (const auto& [Option, bOn] : Shown) EmuPanel->ShowOption(Option, bOn);
  bFollowExecution = AppSettings.bFollowExecution;
  Work->Machine.Settings.bTrapOnError = AppSettings.bEmulateTrapping;
  Work->Machine.Settings.bTStates = AppSettings.bUseTStates;
  // The tabs are compiled once the window has started up.
  Work->BreakpointTabs.bEnableDataBreakpoints = AppSettings.bEnableDataBreakpoints;
  // Tabs are numbered from 1 and stored in mDBP from index 0, so tab 1 takes mDBP[0].
  for (int Tab = 1; Tab <= BreakpointTabCount; ++Tab) {
    Work->SetADataBreakpointText(Tab, AppSettings.mDBP[static_cast<size_t>(Tab - 1)]);
  }
  EmuPage->Breakpoints().SetOutputNames(AppSettings.eBP_Output_FN);
  Work->DebugOutputNames = AppSettings.eBP_Output_FN;
  EmuPage->UpdateRate().setValue(static_cast<int>(AppSettings.DisplayUpdateRate));
  EmuPage->Persistence().setValue(static_cast<int>(AppSettings.PhosphorPersistence));
  EmuPage->CPMPath().setText(FromFileName(AppSettings.eCPM_Path));
  CodeView->ApplyLayout(0, {static_cast<int>(AppSettings.HexPanelLHS_BPL), AppSettings.HexPanelLHS_Address,
                            AppSettings.HexPanelLHS_Text});
  CodeView->ApplyLayout(1, {static_cast<int>(AppSettings.HexPanelRHS_BPL), AppSettings.HexPanelRHS_Address,
                            AppSettings.HexPanelRHS_Text});
  // The memory form places are read straight from the settings, not from AppSettings.
  TExtraFormPlaces Places;
  ReadExtraFormPlaces(TLayeredSettings(Services.Settings), Places);
  MemoryForms->SetPlaces(Places);
  Velka->CommentAddrBox().setChecked(AppSettings.bCommentAddr);
  Velka->PlantOffsetsBox().setChecked(AppSettings.bPlantOffsets);
  ApplyVelkaVisibility();
  const std::string& Definition = AppSettings.InitialVelkaFile;
  std::error_code Ignored;
  // The definition is loaded only when its name is not the new-file name and names a regular file;
  // the error_code overload reports a failure without throwing.
  if (Definition != TVelka::NewFileName && std::filesystem::is_regular_file(Definition, Ignored)) {
    std::string Error;
    // A load that fails leaves the page and the file name as they were, and Error is dropped.
    if (Work->Velka.LoadDefinition(Definition, Error)) {
      Velka->ShowDefinition();
      SetVelkaFileName(Definition);
    }
  }
}

// The inverse of ReadEmulatorSettings for the values the user can change on the pages;
// WriteSettings calls it before the settings are written.
void TMainWindow::WriteEmulatorSettings() {
  for (int Tab = 1; Tab <= BreakpointTabCount; ++Tab) {
    AppSettings.mDBP[static_cast<size_t>(Tab - 1)] = Work->BreakpointTabs.Tab(Tab).Text;
  }
  AppSettings.eBP_Output_FN = EmuPage->Breakpoints().OutputNames();
  AppSettings.DisplayUpdateRate = EmuPage->UpdateRate().value();
  AppSettings.PhosphorPersistence = EmuPage->Persistence().value();
  AppSettings.eCPM_Path = ToFileName(EmuPage->CPMPath().text());
  AppSettings.InitialVelkaFile = Work->Velka.FileName;
  AppSettings.bCommentAddr = Velka->CommentAddrBox().isChecked();
  AppSettings.bPlantOffsets = Velka->PlantOffsetsBox().isChecked();
}

}  // namespace quor::ui
