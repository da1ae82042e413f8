// The main window's settings: read when it is created, written when it closes, and the
// changes the Configuration page makes.
#include <QCheckBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <algorithm>

#include "controls/qt_text.h"
#include "shell/config_page.h"
#include "shell/main_window.h"

namespace quor::ui {

namespace {

constexpr int MinimumSide = 400;

}  // namespace

void TMainWindow::ReadSettings(const std::string& FileArgument) {
  const TLayeredSettings Layered(Services.Settings);
  ReadAppSettings(Layered, AppSettings);
  bHeavenOrHell = ReadHeavenOrHell(Layered);
  RestoreGeometry();
  ConfigPage->Reload();
  {
    const QSignalBlocker Quiet(ShowCodeFlagsBox);
    ShowCodeFlagsBox->setChecked(AppSettings.bShowCodeFlags);
  }
  NotesMemo->setPlainText(ToQString(AppSettings.mUserNotes));
  ApplyEditorFont();
  SelectProcessor(AppSettings.combCPUType == 1 ? 1 : 0);
  SourceTabs->SetStringEscapes(AppSettings.bSupportStringEscapes);
  ApplyUserColumn();
  for (size_t c = 0; c < RunView.OutputNames.size(); ++c) RunView.OutputNames[c] = AppSettings.eBP_Output_FN[c];
  const std::string Startup = StartupSourceFile(AppSettings.InitialFile, FileArgument);
  if (!Startup.empty()) LoadMainSource(Startup, false);  // a last source that has gone is no error
}

void TMainWindow::WriteSettings() {
  const QRect Geometry = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
  AppSettings.FormLeft = Geometry.x();
  AppSettings.FormTop = Geometry.y();
  AppSettings.FormWidth = Geometry.width();
  AppSettings.FormHeight = Geometry.height();
  AppSettings.pcQuorHeight = SourceSplitter->sizes().value(0);
  const std::string& Main = Work->Sources.Slot(0).FileName;
  AppSettings.InitialFile = Main.empty() ? std::string(NewSourceName) : Main;
  AppSettings.mUserNotes = ToLatin1(NotesMemo->toPlainText());
  AppSettings.combCPUType = Work->CPU() == ct6309 ? 1 : 0;
  TLayeredSettings Layered(Services.Settings);
  WriteAppSettings(Layered, AppSettings);
  Recent.Save(Services.SupportFiles);
}

void TMainWindow::RestoreGeometry() {
  setMinimumSize(MinimumSide, MinimumSide);
  if (AppSettings.FormWidth <= 0 || AppSettings.FormHeight <= 0) {
    resize(1100, 760);
    return;
  }
  const int Width = std::max<int>(static_cast<int>(AppSettings.FormWidth), MinimumSide);
  const int Height = std::max<int>(static_cast<int>(AppSettings.FormHeight), MinimumSide);
  QRect Wanted(static_cast<int>(AppSettings.FormLeft), static_cast<int>(AppSettings.FormTop), Width, Height);
  const QList<QScreen*> Screens = QGuiApplication::screens();
  const bool bOnAScreen = std::any_of(Screens.begin(), Screens.end(),
                                      [&](QScreen* Screen) { return Screen->geometry().intersects(Wanted); });
  if (!bOnAScreen && QGuiApplication::primaryScreen()) {
    const QRect Screen = QGuiApplication::primaryScreen()->geometry();
    Wanted.moveTo(Screen.x() + (Screen.width() - Width) / 2, Screen.y() + (Screen.height() - Height) / 2);
  }
  resize(Width, Height);
  move(Wanted.topLeft());
  if (AppSettings.pcQuorHeight > 0) {
    const int Sources = static_cast<int>(AppSettings.pcQuorHeight);
    SourceSplitter->setSizes({Sources, std::max(Height - 100 - Sources, 60)});
  }
}

void TMainWindow::Rescale() {
  const int Height = std::max(height(), MinimumSide);
  const int Sources = (Height - 100) / 4 * 3;
  const QList<int> Sizes = SourceSplitter->sizes();
  const int Total = Sizes.value(0) + Sizes.value(1);
  SourceSplitter->setSizes({Sources, std::max(Total - Sources, 60)});
}

void TMainWindow::ApplyFlag(bool TAppSettings::*Flag) {
  if (Flag == &TAppSettings::ShowAssemblyData || Flag == &TAppSettings::ShowProfileData) {
    ConfigPage->Reload();
    ApplyUserColumn();
    if (bAssembledOK) UpdateUserFields();
  } else if (Flag == &TAppSettings::bSupportStringEscapes) {
    SourceTabs->SetStringEscapes(AppSettings.bSupportStringEscapes);
  }
  // The assembler options are read when the next assembly starts.
}

void TMainWindow::SelectProcessor(int Index) {
  AppSettings.combCPUType = Index;
  Work->SelectProcessor(Index == 1 ? ct6309 : ct6809);
  SourceTabs->Rescan();
}

}  // namespace quor::ui
