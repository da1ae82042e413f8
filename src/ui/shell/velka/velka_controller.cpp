/*
 * Drives the Velka disassembler page. Attach builds the page over the workspace's TVelka and wires
 * its buttons, and AddPages and RegisterCommands put it among the window's pages and into the
 * Velka menu. Disassemble copies the memo's lines into the TVelka, runs it with this object as
 * host and shows the output, which CopyToSources hands to the main source. New, Open and Save pass
 * through CheckSave and the injected prompts, while SetFileName keeps the workspace's file name,
 * the page title and the window title in step. Attach must run before every other method, because
 * they dereference Work, Sources or Velka.
 */
#include "shell/velka/velka_controller.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>

#include "controls/qt_text.h"
#include "shell/command_registry.h"
#include "shell/velka_help.h"
#include "shell/velka_page.h"

namespace quor::ui {

namespace {

const QString OpenDefinitionFilter = QStringLiteral("Definitions (*.def);;All Files (*)");
const QString SaveDefinitionFilter = QStringLiteral("Definition files (*.def);;All Files (*)");

}  // namespace

// The context is kept by value in the Context member for the controller's whole life.
TVelkaController::TVelkaController(const TShellContext& Context) : Context(Context) {}

void TVelkaController::Attach(TWorkspace& Workspace, TMainSource& MainSource) {
  Work = &Workspace;
  Sources = &MainSource;
  // The page is created without a parent and is a view over Work->Velka, so the workspace must
  // outlive it.
  Velka = new TVelkaPage(Work->Velka);
  connect(Velka, &TVelkaPage::DisassembleClicked, this, &TVelkaController::Disassemble);
  connect(Velka, &TVelkaPage::CopyToQuorClicked, this, &TVelkaController::CopyToSources);
  // The file name starts as the new-file name, so the title reads "Velka [...]" before any file is
  // opened.
  SetFileName(std::string(TVelka::NewFileName));
}

void TVelkaController::AddPages() { Context.Pages.Add(Velka, QStringLiteral("Velka (disassembler)"), this); }

void TVelkaController::RegisterCommands(TCommandRegistry& Commands) {
  // The menu entry calls the same slot as the page's Disassemble button.
  Commands.Add(TMenu::mnVelka, "mnuDisassemble", QStringLiteral("&Disassemble"), this, &TVelkaController::Disassemble);
  Commands.Add(TMenu::mnVelka, "mnuVelkaHelp", QStringLiteral("Velka Syntax"), this, &TVelkaController::ShowHelp);
}

// The page is shown or hidden purely according to bEnableVelka.
void TVelkaController::ApplyVisibility() { Context.Pages.SetVisible(Velka, Context.Settings.bEnableVelka); }

void TVelkaController::ApplyFlag(TAppFlag Flag) {
  // Flags are compared as members of TAppSettings; every flag other than bEnableVelka is ignored
  // here.
  if (Flag == &TAppSettings::bEnableVelka) ApplyVisibility();
}

void TVelkaController::SetMemoFont(const QFont& Font) {
  Velka->Definition().setFont(Font);
  Velka->OutputMemo().setFont(Font);
}

void TVelkaController::SetFileName(const std::string& FileName) {
  Work->Velka.FileName = FileName;
  // The page title is always updated; the main window takes it only while the Velka page is the
  // one shown, so another page's title is not overwritten.
  Velka->setWindowTitle(QStringLiteral("Velka [") + FromFileName(FileName) + QLatin1Char(']'));
  if (Context.Pages.Shows(Velka)) Context.Window.setWindowTitle(Velka->windowTitle());
}

bool TVelkaController::ProcessEvents() {
  // Handles pending events so the window repaints and takes input during a run; it always returns
  // false.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return false;
}

void TVelkaController::Disassemble() {
  // The memo's text is taken first, so a run uses what is on screen even if it was never saved.
  Velka->TakeDefinition();
  // ProcessEvents lets clicks through during the run, so the disabled button keeps it from
  // starting a second run inside the first.
  Velka->DisassembleButton().setEnabled(false);
  Work->Velka.VelkaRun(*this);
  Velka->DisassembleButton().setEnabled(true);
  Velka->ShowOutput();
}

void TVelkaController::CopyToSources() { Sources->ReplaceMainSource(Work->Velka.Output); }

TSaveAnswer TVelkaController::CheckSave() {
  // An unmodified definition may go without asking.
  if (!Velka->bModified()) return TSaveAnswer::saYes;
  // The page is made visible and brought forward before the question, so the user sees which
  // definition is meant.
  Context.Pages.SetVisible(Velka, true);
  Context.Pages.Show(Velka);
  const std::string& Name = Work->Velka.FileName;
  // An empty name or the new-file name counts as unnamed, e.g. after New the question is "Save the
  // new definition?".
  const bool bNamed = !Name.empty() && Name != TVelka::NewFileName;
  const QString Question = !bNamed
                               ? QStringLiteral("(Velka) Save the new definition?")
                               : QStringLiteral("(Velka) Save changes to ") + FromFileName(Name) + QStringLiteral(" ?");
  const TSaveAnswer Answer = Context.Services.Prompts.AskYesNoCancel(&Context.Window, Question);
  // A save that fails or is cancelled keeps the definition: the operation stops.
  if (Answer == TSaveAnswer::saYes && !SaveDefinition(false)) return TSaveAnswer::saCancel;
  return Answer;
}

void TVelkaController::NewDefinition() {
  // Clearing the definition and showing it also marks the memo unmodified, and the name returns to
  // the new-file name.
  if (CheckSave() == TSaveAnswer::saCancel) return;
  Work->Velka.Definition.clear();
  Velka->ShowDefinition();
  SetFileName(std::string(TVelka::NewFileName));
}

void TVelkaController::OpenDefinition() {
  if (CheckSave() == TSaveAnswer::saCancel) return;
  TUserPrompts& Prompts = Context.Services.Prompts;
  const QString Name = Prompts.OpenFileName(&Context.Window, OpenDefinitionFilter);
  // An empty name means the user cancelled the dialog.
  if (Name.isEmpty()) return;
  std::string Error;
  // When loading fails the user is warned, and the memo and the file name stay as they were.
  if (!Work->Velka.LoadDefinition(ToFileName(Name), Error)) {
    Prompts.Warn(&Context.Window, QStringLiteral("Could not open ") + Name + QStringLiteral(": ") + ToQString(Error));
    return;
  }
  Velka->ShowDefinition();
  SetFileName(ToFileName(Name));
}

bool TVelkaController::SaveDefinition(bool bSaveAs) {
  TUserPrompts& Prompts = Context.Services.Prompts;
  std::string FileName = Work->Velka.FileName;
  // A name is asked for on Save As, or when there is no real name yet; the current name is offered
  // as the suggestion, and cancelling returns false.
  if (bSaveAs || FileName == TVelka::NewFileName || FileName.empty()) {
    const QString Chosen = Prompts.SaveFileName(&Context.Window, SaveDefinitionFilter, FromFileName(FileName));
    if (Chosen.isEmpty()) return false;
    FileName = ToFileName(Chosen);
  }
  // The memo's lines go into Velka before writing, so what is saved is what is on screen.
  Velka->TakeDefinition();
  std::string Error;
  if (!Work->Velka.SaveDefinition(FileName, Error)) {
    Prompts.Warn(&Context.Window, FromFileName("Could not save " + FileName + ": " + Error));
    return false;
  }
  // The modified flag is cleared and the new name adopted only after the write succeeded.
  Velka->SetModified(false);
  SetFileName(FileName);
  return true;
}

void TVelkaController::ShowHelp() {
  // Help is a QPointer, so the window is built once and reused; if the window has been destroyed
  // the pointer is null and a new one is built.
  if (!Help) Help = NewVelkaHelpWindow(&Context.Window);
  Help->show();
  Help->raise();
}

bool TVelkaController::NewOnPage(QWidget&) {
  // Always returns true, whether or not the user went ahead.
  NewDefinition();
  return true;
}

bool TVelkaController::OpenOnPage(QWidget&) {
  OpenDefinition();
  return true;
}

// The optional always holds a value here: SaveDefinition's result.
std::optional<bool> TVelkaController::SaveOnPage(QWidget&, bool bSaveAs) { return SaveDefinition(bSaveAs); }

// Searches work in the definition memo, never in the output memo.
QPlainTextEdit* TVelkaController::FindMemoOnPage(QWidget&) { return &Velka->Definition(); }

// Reads Context.Settings rather than Stored. Checking the boxes reaches the disassembler through
// the page's toggled handlers.
void TVelkaController::ShowSettings(const TLayeredSettings&) {
  const TAppSettings& Settings = Context.Settings;
  Velka->CommentAddrBox().setChecked(Settings.bCommentAddr);
  Velka->PlantOffsetsBox().setChecked(Settings.bPlantOffsets);
  ApplyVisibility();
  const std::string& Definition = Settings.InitialVelkaFile;
  std::error_code Ignored;
  // The non-throwing is_regular_file overload means a missing or odd path simply skips loading; a
  // failed load is silent and leaves the definition as it was.
  if (Definition != TVelka::NewFileName && std::filesystem::is_regular_file(Definition, Ignored)) {
    std::string Error;
    if (Work->Velka.LoadDefinition(Definition, Error)) {
      Velka->ShowDefinition();
      SetFileName(Definition);
    }
  }
}

void TVelkaController::KeepSettings(TLayeredSettings&) {
  TAppSettings& Settings = Context.Settings;
  // The new-file name is stored as well, and ShowSettings skips that name on the next start.
  Settings.InitialVelkaFile = Work->Velka.FileName;
  Settings.bCommentAddr = Velka->CommentAddrBox().isChecked();
  Settings.bPlantOffsets = Velka->PlantOffsetsBox().isChecked();
}

}  // namespace quor::ui
