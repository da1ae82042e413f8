/*
 * Builds the window's File, Edit, Assemble and View menus and the Reopen submenu. AddAction gives
 * every command an object name, and Action and SetCommandsEnabled find commands by that name.
 * Commands that need an argument are added with no slot and then connected to a lambda.
 * RefillRecentMenu rebuilds Reopen from Recent. SetCommandsEnabled switches off the commands that
 * would replace the sources while an assembly runs.
 */
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "controls/qt_text.h"
#include "shell/main_window.h"

namespace quor::ui {

// Sets the shortcut only when one is given. Connects Slot only when it is not null; callers pass
// nullptr and connect a lambda for slots that take arguments.
QAction* TMainWindow::AddAction(QMenu* Menu, const QString& Name, const QString& Text, const QKeySequence& Shortcut,
                                void (TMainWindow::*Slot)()) {
  QAction* Added = Menu->addAction(Text);
  Added->setObjectName(Name);
  if (!Shortcut.isEmpty()) Added->setShortcut(Shortcut);
  if (Slot) connect(Added, &QAction::triggered, this, Slot);
  return Added;
}

// findChild searches all descendants and returns the first match or nullptr, so object names must
// be unique within the window.
QAction* TMainWindow::Action(const QString& ObjectName) const { return findChild<QAction*>(ObjectName); }

void TMainWindow::BuildMenus() {
  QMenu* File = menuBar()->addMenu(QStringLiteral("&File"));
  AddAction(File, QStringLiteral("actNew"), QStringLiteral("&New"), QKeySequence::New, &TMainWindow::NewSource);
  AddAction(File, QStringLiteral("actNewGeneric"), QStringLiteral("New &Generic"), {}, &TMainWindow::NewGeneric);
  AddAction(File, QStringLiteral("actOpen"), QStringLiteral("&Open..."), QKeySequence::Open, &TMainWindow::OpenSource);
  // RecentMenu must be set before RefillRecentMenu, which clears and fills it.
  RecentMenu = File->addMenu(QStringLiteral("&Reopen"));
  RecentMenu->setObjectName(QStringLiteral("mnuReopen"));
  RefillRecentMenu();
  File->addSeparator();
  QAction* Save = AddAction(File, QStringLiteral("actSave"), QStringLiteral("&Save"), QKeySequence::Save, nullptr);
  connect(Save, &QAction::triggered, this, [this] { SaveSource(false); });
  QAction* SaveAs =
      AddAction(File, QStringLiteral("actSaveAs"), QStringLiteral("Save &As..."), QKeySequence::SaveAs, nullptr);
  connect(SaveAs, &QAction::triggered, this, [this] { SaveSource(true); });
  AddAction(File, QStringLiteral("actSaveAll"), QStringLiteral("Save A&ll"), {}, &TMainWindow::SaveAll);
  QMenu* Backups = File->addMenu(QStringLiteral("&Backups"));
  AddAction(Backups, QStringLiteral("actCleanBackups"), QStringLiteral("&Clean"), {}, &TMainWindow::CleanBackups);
  File->addSeparator();
  QAction* Exit = AddAction(File, QStringLiteral("actExit"), QStringLiteral("E&xit"), QKeySequence::Quit, nullptr);
  connect(Exit, &QAction::triggered, this, &QWidget::close);

  // The editors take their own keys through the key map; the menu's shortcuts avoid them.
  QMenu* Edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  AddAction(Edit, QStringLiteral("actFind"), QStringLiteral("&Find..."), {}, &TMainWindow::FindInSources);
  QAction* FindNextAction =
      AddAction(Edit, QStringLiteral("actFindNext"), QStringLiteral("Find &Next"), QKeySequence(Qt::Key_F3), nullptr);
  connect(FindNextAction, &QAction::triggered, this, [this] { this->FindNext(true); });
  QAction* FindPrevAction = AddAction(Edit, QStringLiteral("actFindPrevious"), QStringLiteral("Find &Previous"),
                                      QKeySequence(Qt::SHIFT | Qt::Key_F3), nullptr);
  connect(FindPrevAction, &QAction::triggered, this, [this] { this->FindNext(false); });
  // Starts hidden, with no shortcut; the pointer is kept in GotoDefinitionAction.
  GotoDefinitionAction = AddAction(Edit, QStringLiteral("mnuGotoSymbol"), QStringLiteral("&GotoDefinition"), {},
                                   &TMainWindow::GotoDefinition);
  GotoDefinitionAction->setVisible(false);
  Edit->addSeparator();
  AddAction(Edit, QStringLiteral("actFacebookCopy"), QStringLiteral("&Facebook Copy"), {},
            &TMainWindow::CopyForWebPost);
  QAction* Tidy = AddAction(Edit, QStringLiteral("mnuTextTidy"), QStringLiteral("TextTidy"), {}, nullptr);
  connect(Tidy, &QAction::triggered, this, [this] { TidySource(false); });
  QAction* Uglify = AddAction(Edit, QStringLiteral("mnuTidyTextTab"), QStringLiteral("TextUglify"), {}, nullptr);
  connect(Uglify, &QAction::triggered, this, [this] { TidySource(true); });
  Edit->addSeparator();
  AddAction(Edit, QStringLiteral("actSetFont"), QStringLiteral("Set Editor &Font..."), {},
            &TMainWindow::ChooseEditorFont);

  QMenu* Build = menuBar()->addMenu(QStringLiteral("&Assemble"));
  QAction* Assemble =
      AddAction(Build, QStringLiteral("actAssemble"), QStringLiteral("&Assemble"), QKeySequence(Qt::Key_F9), nullptr);
  connect(Assemble, &QAction::triggered, this, [this] { this->Assemble(false); });
  QAction* Emulate = AddAction(Build, QStringLiteral("actAssembleEmulate"), QStringLiteral("Assemble then Emulate"),
                               QKeySequence(Qt::CTRL | Qt::Key_F9), nullptr);
  connect(Emulate, &QAction::triggered, this, [this] { this->Assemble(true); });
  AddAction(Build, QStringLiteral("actStopEmulation"), QStringLiteral("&Stop Emulation"), {},
            &TMainWindow::StopEmulation);

  QMenu* View = menuBar()->addMenu(QStringLiteral("&View"));
  QAction* ToggleCode = AddAction(View, QStringLiteral("actToggleCode"), QStringLiteral("Toggle &Code"), {}, nullptr);
  // Switching assembly data on also clears profile data, so both are never on after this toggle;
  // switching it off leaves profile data off. Example: both off, first press gives assembly on and
  // profile off, second press gives both off.
  connect(ToggleCode, &QAction::triggered, this, [this] {
    AppSettings.ShowAssemblyData = !AppSettings.ShowAssemblyData;
    if (AppSettings.ShowAssemblyData) AppSettings.ShowProfileData = false;
    ApplyFlag(&TAppSettings::ShowAssemblyData);
  });
  AddAction(View, QStringLiteral("actRescale"), QStringLiteral("&Rescale"), {}, &TMainWindow::Rescale);
  AddAction(View, QStringLiteral("actGamble"), QStringLiteral("&Gamble"), {}, &TMainWindow::Gamble);
}

// Each entry shows only the file name, with the full path as tooltip and data. The lambda copies
// Name, so an entry keeps opening its own path. The submenu is disabled when the list is empty.
void TMainWindow::RefillRecentMenu() {
  RecentMenu->clear();
  for (const std::string& FileName : Recent.Files()) {
    const QString Name = ToQString(FileName);
    QAction* Entry = RecentMenu->addAction(QFileInfo(Name).fileName());
    Entry->setToolTip(Name);
    Entry->setData(Name);
    connect(Entry, &QAction::triggered, this, [this, Name] { OpenRecent(Name); });
  }
  RecentMenu->setEnabled(!Recent.Files().empty());
}

void TMainWindow::SetCommandsEnabled(bool bEnabled) {
  // While an assembly runs inside the window's event handling, nothing may replace the sources.
  for (const char* Name : {"actNew", "actNewGeneric", "actOpen", "actSave", "actSaveAs", "actSaveAll",
                           "actCleanBackups", "mnuTextTidy", "mnuTidyTextTab", "actAssembleEmulate"}) {
    // Names that match no action are skipped. actAssemble is not in the list: pressed during an
    // assembly, Assemble requests the abort.
    if (QAction* Command = Action(QString::fromLatin1(Name))) Command->setEnabled(bEnabled);
  }
  // Re-enabling still leaves Reopen disabled when the recent list is empty, as RefillRecentMenu
  // does.
  RecentMenu->setEnabled(bEnabled && !Recent.Files().empty());
  AssembleEmulateBtn->setEnabled(bEnabled);
}

}  // namespace quor::ui
