// The sources' files: New, New Generic, Open, the recent files, Save, Save As, Save All, the
// save questions and the backups.
#include <QAction>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <algorithm>
#include <filesystem>

#include "common/file_io.h"
#include "controls/qt_text.h"
#include "editor/files/editor_files.h"
#include "shell/command_registry.h"
#include "shell/editors/editors_controller.h"
#include "workspace/backups.h"
#include "workspace/generic_template.h"

namespace quor::ui {

namespace {

// Filter for the Open and Save dialogs: each ";;" part is one choice in the type list, and the
// first part is the one shown first.
const QString SourceFilter = QStringLiteral("Sources (*.asm);;Formatted sources (*.pnf);;All Files (*)");

}  // namespace

// Adds the File menu's source commands in menu order. New, Open, Save and Save As get the
// platform's standard shortcuts; every action made here is also appended to SourceCommands.
void TEditorsController::RegisterFileCommands(TCommandRegistry& Commands) {
  using enum TMenu;
  QAction* New =
      Commands.Add(mnFile, "actNew", QStringLiteral("&New"), this, &TEditorsController::NewSource, QKeySequence::New);
  QAction* NewGenericAction =
      Commands.Add(mnFile, "actNewGeneric", QStringLiteral("New &Generic"), this, &TEditorsController::NewGeneric);
  QAction* Open = Commands.Add(mnFile, "actOpen", QStringLiteral("&Open..."), this, &TEditorsController::OpenSource,
                               QKeySequence::Open);
  // The Reopen submenu sits between Open and the separator. It is filled at once from the recent
  // list and refilled whenever that list changes.
  RecentMenu = Commands.Menu(mnFile).addMenu(QStringLiteral("&Reopen"));
  RecentMenu->setObjectName(QStringLiteral("mnuReopen"));
  RefillRecentMenu();
  Commands.AddSeparator(mnFile);
  QAction* Save = Commands.Add(
      mnFile, "actSave", QStringLiteral("&Save"), this, [this] { SaveSource(false); }, QKeySequence::Save);
  QAction* SaveAs = Commands.Add(
      mnFile, "actSaveAs", QStringLiteral("Save &As..."), this, [this] { SaveSource(true); }, QKeySequence::SaveAs);
  QAction* SaveAllAction =
      Commands.Add(mnFile, "actSaveAll", QStringLiteral("Save A&ll"), this, &TEditorsController::SaveAll);
  QMenu* Backups = Commands.Menu(mnFile).addMenu(QStringLiteral("&Backups"));
  // Add is given no handler for Clean, so it is connected by hand on the next line.
  QAction* Clean = Commands.Add(*Backups, "actCleanBackups", QStringLiteral("&Clean"));
  connect(Clean, &QAction::triggered, this, &TEditorsController::CleanBackups);
  SourceCommands.insert(SourceCommands.end(), {New, NewGenericAction, Open, Save, SaveAs, SaveAllAction, Clean});
}

// The caption follows slot 0, the main source, only. A main source with no file yet shows
// NewSourceName instead of empty brackets.
void TEditorsController::SetMainCaption() {
  const std::string& FileName = Work->Sources.Slot(0).FileName;
  Context.Window.setWindowTitle(QStringLiteral("Quor-ish [") +
                                FromFileName(FileName.empty() ? std::string(NewSourceName) : FileName) +
                                QLatin1Char(']'));
}

// Rebuilt from scratch each time: the old entries are cleared first. Each entry shows the file's
// base name, keeps the full path as tooltip and data, and captures its own copy of the path for
// the click.
void TEditorsController::RefillRecentMenu() {
  RecentMenu->clear();
  for (const std::string& FileName : Recent.Files()) {
    const QString Name = ToQString(FileName);
    QAction* Entry = RecentMenu->addAction(QFileInfo(Name).fileName());
    Entry->setToolTip(Name);
    Entry->setData(Name);
    connect(Entry, &QAction::triggered, this, [this, Name] { OpenRecent(Name); });
  }
  // An empty recent list leaves Reopen disabled rather than showing an empty submenu.
  RecentMenu->setEnabled(!Recent.Files().empty());
}

void TEditorsController::ForgetAssembly() {
  // The status and the run line spoke of the sources that are gone; so did the report and
  // the counts, which their owner clears.
  Context.Status.Clear();
  SourceTabs->SetRunLine(-1, 0);
  bAssembled = false;
  emit SourcesReplaced();
}

// Empties the main source once the save question is settled. Included tabs close, slot 0 is
// reopened with no file name and no lines, and the editor's document is closed.
void TEditorsController::StartNewMain() {
  ForgetAssembly();
  SourceTabs->CloseIncluded();
  Work->Sources.OpenMain({}, {});
  TPNXEditor& Main = SourceTabs->Page(0)->Editor();
  Main.ClearChanges();  // the save question came first
  Main.CloseDocument();
  // Cleared again after CloseDocument so the emptied editor does not count as modified and bring
  // up the save question next time.
  Main.ClearChanges();
  SourceTabs->UpdateTabName(0);
  SetMainCaption();
}

// Another page may take New for itself; when NewOnPage returns true nothing more happens.
// Otherwise any run stops before the save question, and a cancel leaves the sources untouched.
void TEditorsController::NewSource() {
  QWidget* Shown = Context.Pages.Current();
  if (TPageCommands* Commands = Context.Pages.CommandsOf(Shown); Commands && Commands->NewOnPage(*Shown)) return;
  emit StopRunRequested();
  if (!CheckSave()) return;
  StartNewMain();
}

// No other page can take this command over. The template is loaded after the reset and then marked
// unchanged, so a new generic source can be dropped without a save question.
void TEditorsController::NewGeneric() {
  emit StopRunRequested();
  if (!CheckSave()) return;
  StartNewMain();
  TPNXEditor& Main = SourceTabs->Page(0)->Editor();
  Main.LoadTextStrings(GenericTemplateLines());
  Main.ClearChanges();
}

// Routed like NewSource. An empty name from the dialog loads nothing, although the save question
// has already been asked and may have saved.
void TEditorsController::OpenSource() {
  QWidget* Shown = Context.Pages.Current();
  if (TPageCommands* Commands = Context.Pages.CommandsOf(Shown); Commands && Commands->OpenOnPage(*Shown)) return;
  emit StopRunRequested();
  if (!CheckSave()) return;
  const QString FileName = Context.Services.Prompts.OpenFileName(&Context.Window, SourceFilter);
  if (!FileName.isEmpty()) LoadMainSource(ToFileName(FileName));
}

// No dialog is shown: the path comes from the recent entry. A file that has gone is removed from
// the list by LoadMainSource.
void TEditorsController::OpenRecent(const QString& FileName) {
  emit StopRunRequested();
  if (!CheckSave()) return;
  LoadMainSource(ToFileName(FileName));
}

// When the path is not a regular file, this returns false before touching any editor and removes
// the path from the recent list; bWarn false keeps such failures silent. If reading fails after
// the reset, the main source is started anew so no partly loaded text remains.
bool TEditorsController::LoadMainSource(const std::string& FileName, bool bWarn) {
  TUserPrompts& Prompts = Context.Services.Prompts;
  std::string Error;
  if (!CheckRegularFile(FileName, Error)) {
    if (bWarn) Prompts.Warn(&Context.Window, FromFileName("Could not open " + FileName + ": " + Error));
    Recent.Remove(FileName);
    RefillRecentMenu();
    return false;
  }
  ForgetAssembly();
  SourceTabs->CloseIncluded();
  TSourcePage& Main = *SourceTabs->Page(0);
  // Changes are cleared on both sides of the load so the loaded text counts as unmodified.
  Main.Editor().ClearChanges();
  const TFileLoad Load = LoadEditorFile(Main.Editor(), FileName);
  Main.Editor().ClearChanges();
  if (!Load.bLoaded) {
    if (bWarn) Prompts.Warn(&Context.Window, FromFileName("Could not open " + FileName + ": " + Load.Error));
    StartNewMain();
    return false;
  }
  // Slot 0 takes the file name and lines only after a good load.
  Work->Sources.OpenMain(FileName, Main.Lines());
  // The working directory moves to the file's folder. This overload reports any failure through
  // the error_code instead of throwing, and the error is ignored.
  std::error_code Ignored;
  std::filesystem::current_path(std::filesystem::path(Work->Sources.Slot(0).FileName).parent_path(), Ignored);
  SourceTabs->UpdateTabName(0);
  SourceTabs->ShowSlot(0);
  SetMainCaption();
  // Added under the slot's stored name and written to the support files at once.
  Recent.Add(Work->Sources.Slot(0).FileName);
  Recent.Save(Context.Services.SupportFiles);
  RefillRecentMenu();
  return true;
}

// Lines become the main source's text under NewSourceName, with no file behind it. Returns false
// only when the save question was cancelled.
bool TEditorsController::ReplaceMainSource(const std::vector<std::string>& Lines) {
  if (!CheckSave()) return false;
  StartNewMain();
  TSourcePage& Main = *SourceTabs->Page(0);
  Main.Editor().LoadTextStrings(Lines);
  Work->Sources.SetMainText(std::string(NewSourceName), Main.Lines());
  SourceTabs->UpdateTabName(0);
  SetMainCaption();
  return true;
}

// With bSilent, a named slot is saved under its own name. Without bSilent, or when the slot has no
// name yet, the Save dialog proposes the current name or NewSourceName. Returns false for a slot
// with no page, a cancelled dialog or a failed write; in each of these cases the slot keeps its
// old name.
bool TEditorsController::SaveSlot(int cSlot, bool bSilent) {
  TSourcePage* Page = SourceTabs->Page(cSlot);
  if (!Page) return false;
  TUserPrompts& Prompts = Context.Services.Prompts;
  std::string FileName = Work->Sources.Slot(cSlot).FileName;
  if (!bSilent || FileName.empty()) {
    const QString Chosen = Prompts.SaveFileName(&Context.Window, SourceFilter,
                                                FromFileName(FileName.empty() ? std::string(NewSourceName) : FileName));
    if (Chosen.isEmpty()) return false;
    FileName = ToFileName(Chosen);
  }
  std::string Error;
  if (!SaveEditorFile(Page->Editor(), FileName, Error)) {
    Prompts.Warn(&Context.Window, FromFileName("Could not save " + FileName + ": " + Error));
    return false;
  }
  // The slot takes the new name only once the write has succeeded.
  Work->Sources.SetSlotFile(cSlot, FileName);
  SourceTabs->UpdateTabName(cSlot);
  // Only the main source updates the caption and the recent list; included sources are saved
  // without either.
  if (cSlot == 0) {
    SetMainCaption();
    Recent.Add(Work->Sources.Slot(0).FileName);
    Recent.Save(Context.Services.SupportFiles);
    RefillRecentMenu();
  }
  return true;
}

// Walks the pages in order and asks once for each modified page, bringing it to the front first.
// Yes saves it (with the dialog if it has no name) and No moves on. Cancel, or a save that fails
// or is cancelled, stops at once with false. True means every modified page was saved or declined,
// which includes the case of no pages.
bool TEditorsController::CheckSave() {
  for (TSourcePage* Page : SourceTabs->Pages()) {
    if (!Page->Editor().Document.FDocChanged) continue;
    ShowSources();
    SourceTabs->ShowSlot(Page->Slot());
    const std::string& FileName = Work->Sources.Slot(Page->Slot()).FileName;
    const std::string Question =
        FileName.empty() ? std::string("(Quor) Save the new source ?") : "(Quor) Save changes to " + FileName + " ?";
    switch (Context.Services.Prompts.AskYesNoCancel(&Context.Window, ToQString(Question))) {
      case TSaveAnswer::saYes:
        // A save that fails or is cancelled keeps the window as it is: nothing is lost.
        if (!SaveSlot(Page->Slot(), !FileName.empty())) return false;
        break;
      case TSaveAnswer::saNo: break;
      case TSaveAnswer::saCancel: return false;
    }
  }
  return true;
}

// On the sources' page the shown tab is saved, without the dialog unless this is Save As; a null
// Shown skips this branch. Another page may save itself; an empty optional means it did not handle
// the command, and the warning follows. True only for a completed save.
bool TEditorsController::SaveSource(bool bSaveAs) {
  QWidget* Shown = Context.Pages.Current();
  if (Shown && Shown == SourcesPage()) return SaveSlot(ActiveSource().Slot(), !bSaveAs);
  if (TPageCommands* Commands = Context.Pages.CommandsOf(Shown)) {
    if (const std::optional<bool> bSaved = Commands->SaveOnPage(*Shown, bSaveAs)) return *bSaved;
  }
  Context.Services.Prompts.Warn(
      &Context.Window,
      QStringLiteral("The monkey didn't teach me how to save this, sorry... Looks worth saving. Pity..."));
  return false;
}

// Returns at once when nothing is modified. Otherwise backups of every named source are made
// first, before any file is overwritten, and then each modified page is saved under its own name
// (an unnamed page gets the dialog). The result of each single save is not checked.
void TEditorsController::SaveAll() {
  const std::vector<TSourcePage*> Open = SourceTabs->Pages();
  const bool bAnyChanged =
      std::any_of(Open.begin(), Open.end(), [](TSourcePage* Page) { return Page->Editor().Document.FDocChanged; });
  if (!bAnyChanged) return;
  SaveBackups();
  for (TSourcePage* Page : Open) {
    if (Page->Editor().Document.FDocChanged) SaveSlot(Page->Slot(), true);
  }
}

// A BackupFileCount below 1 turns backups off; otherwise the count goes to MakeBackup. All pages
// are walked, so unchanged named sources are backed up too; unnamed ones are skipped.
void TEditorsController::SaveBackups() {
  const TAppSettings& Settings = Context.Settings;
  if (Settings.BackupFileCount < 1) return;
  const TBackupLayout Layout = Settings.bBackupSeparateDirs ? TBackupLayout::SeparateDirs : TBackupLayout::Flat;
  for (TSourcePage* Page : SourceTabs->Pages()) {
    const std::string& FileName = Work->Sources.Slot(Page->Slot()).FileName;
    if (!FileName.empty()) MakeBackup(FileName, static_cast<int>(Settings.BackupFileCount), Layout);
  }
}

// Removes the whole QuorBak folder beside each named source and ignores errors; nothing happens
// when backups are off. Sources that share a folder remove it once, and the later calls find
// nothing to remove.
void TEditorsController::CleanBackups() {
  if (Context.Settings.BackupFileCount < 1) return;
  for (TSourcePage* Page : SourceTabs->Pages()) {
    const std::string& FileName = Work->Sources.Slot(Page->Slot()).FileName;
    if (FileName.empty()) continue;
    std::error_code Ignored;
    std::filesystem::remove_all(std::filesystem::path(FileName).parent_path() / "QuorBak", Ignored);
  }
}

}  // namespace quor::ui
