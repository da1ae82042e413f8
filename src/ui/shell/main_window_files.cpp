// The main window's sources: New, New Generic, Open, the recent files, Save, Save As, Save All,
// the save questions and the backups.
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <algorithm>
#include <filesystem>

#include "common/file_io.h"
#include "common/text.h"
#include "controls/qt_text.h"
#include "editor/files/editor_files.h"
#include "shell/code_page.h"
#include "shell/config_page.h"
#include "shell/velka_page.h"
#include "shell/main_window.h"
#include "workspace/backups.h"
#include "workspace/generic_template.h"

namespace quor::ui {

namespace {

// Filters for the source and symbol dialogs. The first entry of each is the one the dialog starts
// with.
const QString SourceFilter = QStringLiteral("Sources (*.asm);;Formatted sources (*.pnf);;All Files (*)");
const QString SymbolFilter = QStringLiteral("Symbols (*.sym);;Source (*.asm);;All Files (*)");

}  // namespace

// The caption names the main source file, or NewSourceName while it has no file.
void TMainWindow::SetMainCaption() {
  const std::string& FileName = Work->Sources.Slot(0).FileName;
  setWindowTitle(QStringLiteral("Quor-ish [") + FromFileName(FileName.empty() ? std::string(NewSourceName) : FileName) +
                 QLatin1Char(']'));
}

// Resets everything the last assembly left: the report, the status label, every count label to 0,
// the run line, the run view's record of the run and bAssembledOK.
void TMainWindow::ForgetAssembly() {
  // The report, the counts and the run line spoke of the sources that are gone.
  ReportMemo->clear();
  StatusLabel->clear();
  for (QLabel* Count : CountLabels) Count->setText(QStringLiteral("0"));
  SourceTabs->SetRunLine(-1, 0);
  RunView->ForgetRun();
  bAssembledOK = false;
}

// Closes the included pages, resets the main slot to no file and no lines, and empties its editor.
// Changes are also cleared after CloseDocument, so the empty document starts unchanged.
void TMainWindow::StartNewMain() {
  ForgetAssembly();
  SourceTabs->CloseIncluded();
  Work->Sources.OpenMain({}, {});
  TPNXEditor& Main = SourceTabs->Page(0)->Editor();
  Main.ClearChanges();  // the save question came first
  Main.CloseDocument();
  Main.ClearChanges();
  SourceTabs->UpdateTabName(0);
  SetMainCaption();
}

// On the Velka page, New goes to Velka. Elsewhere the emulator stops and the save question runs
// first. Cancel, or a save that fails, leaves the sources as they were.
void TMainWindow::NewSource() {
  if (Pages->currentWidget() == Velka) {
    VelkaNew();
    return;
  }
  Run->EmuStop();
  if (!CheckSave()) return;
  StartNewMain();
}

// Loads the generic template into a fresh main source. Changes are cleared afterwards, so the
// template counts as unchanged until edited.
void TMainWindow::NewGeneric() {
  Run->EmuStop();
  if (!CheckSave()) return;
  StartNewMain();
  TPNXEditor& Main = SourceTabs->Page(0)->Editor();
  Main.LoadTextStrings(GenericTemplateLines());
  Main.ClearChanges();
}

void TMainWindow::OpenSource() {
  if (Pages->currentWidget() == Velka) {
    VelkaOpen();
    return;
  }
  Run->EmuStop();
  if (!CheckSave()) return;
  const QString FileName = Services.Prompts.OpenFileName(this, SourceFilter);
  if (!FileName.isEmpty()) LoadMainSource(ToFileName(FileName));
}

void TMainWindow::OpenRecent(const QString& FileName) {
  Run->EmuStop();
  if (!CheckSave()) return;
  LoadMainSource(ToFileName(FileName));
}

// The file is checked before anything is cleared, so a bad path leaves the open sources intact and
// drops the path from the recent list. After the check the old assembly and included pages are
// gone, so a load that still fails falls back to an empty main source. On success the file is
// added to the recent list, which is saved at once.
bool TMainWindow::LoadMainSource(const std::string& FileName, bool bWarn) {
  std::string Error;
  if (!CheckRegularFile(FileName, Error)) {
    if (bWarn) Services.Prompts.Warn(this, FromFileName("Could not open " + FileName + ": " + Error));
    Recent.Remove(FileName);
    RefillRecentMenu();
    return false;
  }
  ForgetAssembly();
  SourceTabs->CloseIncluded();
  TSourcePage& Main = *SourceTabs->Page(0);
  Main.Editor().ClearChanges();
  const TFileLoad Load = LoadEditorFile(Main.Editor(), FileName);
  Main.Editor().ClearChanges();
  if (!Load.bLoaded) {
    if (bWarn) Services.Prompts.Warn(this, FromFileName("Could not open " + FileName + ": " + Load.Error));
    StartNewMain();
    return false;
  }
  Work->Sources.OpenMain(FileName, Main.Lines());
  std::error_code Ignored;
  // The working directory becomes the main file's folder. A failure is ignored and leaves the
  // directory unchanged.
  std::filesystem::current_path(std::filesystem::path(Work->Sources.Slot(0).FileName).parent_path(), Ignored);
  SourceTabs->UpdateTabName(0);
  SourceTabs->ShowSlot(0);
  SetMainCaption();
  Recent.Add(Work->Sources.Slot(0).FileName);
  Recent.Save(Services.SupportFiles);
  RefillRecentMenu();
  return true;
}

// Saves one slot. bSilent skips the dialog only when the slot already has a file name, so a new
// source always asks. On success the slot takes the chosen name. For slot 0 the caption and recent
// list follow. Returns false on cancel or a write error.
bool TMainWindow::SaveSlot(int cSlot, bool bSilent) {
  TSourcePage* Page = SourceTabs->Page(cSlot);
  if (!Page) return false;
  std::string FileName = Work->Sources.Slot(cSlot).FileName;
  if (!bSilent || FileName.empty()) {
    const QString Chosen = Services.Prompts.SaveFileName(
        this, SourceFilter, FromFileName(FileName.empty() ? std::string(NewSourceName) : FileName));
    if (Chosen.isEmpty()) return false;
    FileName = ToFileName(Chosen);
  }
  std::string Error;
  if (!SaveEditorFile(Page->Editor(), FileName, Error)) {
    Services.Prompts.Warn(this, FromFileName("Could not save " + FileName + ": " + Error));
    return false;
  }
  Work->Sources.SetSlotFile(cSlot, FileName);
  SourceTabs->UpdateTabName(cSlot);
  if (cSlot == 0) {
    SetMainCaption();
    Recent.Add(Work->Sources.Slot(0).FileName);
    Recent.Save(Services.SupportFiles);
    RefillRecentMenu();
  }
  return true;
}

// Walks the changed pages in order, showing each and asking Yes, No or Cancel. Yes saves without a
// dialog when the page has a file, and through the dialog when it is new. Returns true only when
// every changed page was saved or declined.
bool TMainWindow::CheckSave() {
  for (TSourcePage* Page : SourceTabs->Pages()) {
    if (!Page->Editor().Document.FDocChanged) continue;
    ShowAssemblerPage();
    SourceTabs->ShowSlot(Page->Slot());
    const std::string& FileName = Work->Sources.Slot(Page->Slot()).FileName;
    const std::string Question =
        FileName.empty() ? std::string("(Quor) Save the new source ?") : "(Quor) Save changes to " + FileName + " ?";
    switch (Services.Prompts.AskYesNoCancel(this, ToQString(Question))) {
      case TSaveAnswer::saYes:
        // A save that fails or is cancelled keeps the window as it is: nothing is lost.
        if (!SaveSlot(Page->Slot(), !FileName.empty())) return false;
        break;
      case TSaveAnswer::saNo:
        break;
      case TSaveAnswer::saCancel:
        return false;
    }
  }
  return true;
}

// What Save does depends on the current page. The assembler page saves the active source, with a
// dialog when bSaveAs is set, and returns that result. The symbol memo saves symbols and Velka has
// its own save. Every other page only shows a message and returns false.
bool TMainWindow::SaveSource(bool bSaveAs) {
  QWidget* Shown = Pages->currentWidget();
  if (Shown == AssemblerPage) return SaveSlot(ActiveSource().Slot(), !bSaveAs);
  if (Shown == SymbolMemo) {
    SaveSymbols();
    return true;
  }
  if (Shown == Velka) return VelkaSave(bSaveAs);
  if (Shown == CodeView) {
    Services.Prompts.Warn(
        this, QStringLiteral("The monkey didn't teach me how to save this, sorry... Looks like binary? Try adding "
                             "'output_bin \"c:\\fred\",0,$FFFF' in the source..."));
  } else if (Shown == ConfigPage) {
    Services.Prompts.Warn(this, QStringLiteral("The monkey didn't teach me how to save this, sorry... Looks like "
                                               "configurations - I'll save them when you leave."));
  } else if (Shown == NotesMemo && !bSaveAs) {
    Services.Prompts.Warn(this, QStringLiteral("The notes here are saved on exit in the registry. You can copy and "
                                               "paste them into something else..."));
  } else {
    Services.Prompts.Warn(
        this, QStringLiteral("The monkey didn't teach me how to save this, sorry... Looks worth saving. Pity..."));
  }
  return false;
}

// Does nothing unless some page changed. Backups of all named files are made before the changed
// pages are saved, and a page with no name still opens the dialog.
void TMainWindow::SaveAll() {
  const std::vector<TSourcePage*> Open = SourceTabs->Pages();
  const bool bAnyChanged =
      std::any_of(Open.begin(), Open.end(), [](TSourcePage* Page) { return Page->Editor().Document.FDocChanged; });
  if (!bAnyChanged) return;
  SaveBackups();
  for (TSourcePage* Page : Open) {
    if (Page->Editor().Document.FDocChanged) SaveSlot(Page->Slot(), true);
  }
}

void TMainWindow::SaveBackups() {
  // A count below 1 turns backups off.
  if (AppSettings.BackupFileCount < 1) return;
  const TBackupLayout Layout = AppSettings.bBackupSeparateDirs ? TBackupLayout::SeparateDirs : TBackupLayout::Flat;
  for (TSourcePage* Page : SourceTabs->Pages()) {
    const std::string& FileName = Work->Sources.Slot(Page->Slot()).FileName;
    if (!FileName.empty()) MakeBackup(FileName, static_cast<int>(AppSettings.BackupFileCount), Layout);
  }
}

// Removes the QuorBak folder beside each named source, ignoring errors. A count below 1 leaves the
// folders alone.
void TMainWindow::CleanBackups() {
  if (AppSettings.BackupFileCount < 1) return;
  for (TSourcePage* Page : SourceTabs->Pages()) {
    const std::string& FileName = Work->Sources.Slot(Page->Slot()).FileName;
    if (FileName.empty()) continue;
    std::error_code Ignored;
    std::filesystem::remove_all(std::filesystem::path(FileName).parent_path() / "QuorBak", Ignored);
  }
}

// Suggests the main file's name with .sym, or NewSourceName with .sym while the main source has no
// file. The memo's lines are written with CR LF endings through WriteFileAtomically.
void TMainWindow::SaveSymbols() {
  const std::string& Main = Work->Sources.Slot(0).FileName;
  const std::string Suggested =
      std::filesystem::path(Main.empty() ? std::string(NewSourceName) : Main).replace_extension(".sym").string();
  const QString FileName = Services.Prompts.SaveFileName(this, SymbolFilter, FromFileName(Suggested));
  if (FileName.isEmpty()) return;
  std::string Text = ToLatin1(SymbolMemo->toPlainText());
  std::string Lines;
  ForEachLine(Text, [&](std::string_view Line) { (Lines += Line) += "\r\n"; });
  std::string Error;
  if (!WriteFileAtomically(ToFileName(FileName), Lines, Error)) {
    Services.Prompts.Warn(this, FromFileName("Could not save " + ToFileName(FileName) + ": " + Error));
  }
}

}  // namespace quor::ui
