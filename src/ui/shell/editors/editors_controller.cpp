// The editors controller's frame: the source tabs over the workspace, each new editor's signals,
// found lines, tool events, the busy state, what the other controllers ask of the sources, and
// the editors' part of the settings.
#include "shell/editors/editors_controller.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>

#include "controls/qt_text.h"
#include "editor/files/support_files.h"
#include "shell/command_registry.h"
#include "shell/find_dialog.h"

namespace quor::ui {

TEditorsController::TEditorsController(const TShellContext& Context) : Context(Context) {}

TEditorsController::~TEditorsController() = default;

// Work must be set before Setup reads its keyword colouring, and the missing support files are
// written before Recent reads from them. EditorCreated is connected before Start opens editor 0,
// so that editor and every later one go through EditorCreatedHere.
void TEditorsController::Attach(TWorkspace& Workspace) {
  Work = &Workspace;
  WriteMissingSupportFiles(Context.Services.SupportFiles);
  Recent.Load(Context.Services.SupportFiles);
  const TSourceEditorSetup Setup{{Clipboard, Clock, Modes}, Work->KeywordColouring(), Context.Services.SupportFiles};
  SourceTabs = new TSourceTabs(Work->Sources, Setup);
  connect(SourceTabs, &TSourceTabs::EditorCreated, this, &TEditorsController::EditorCreatedHere);
}

void TEditorsController::RegisterCommands(TCommandRegistry& Commands) {
  RegisterFileCommands(Commands);
  RegisterEditCommands(Commands);
  Commands.Add(TMenu::mnView, "actGamble", QStringLiteral("&Gamble"), this, &TEditorsController::Gamble);
}

// Needs Attach to have run first, because SourceTabs is still null until then.
void TEditorsController::Start() {
  SourceTabs->OpenEditor(0);
  StartNewMain();
}

// An empty result loads nothing, and bWarn is false, so a missing file gives no warning.
void TEditorsController::OpenStartupSource(const std::string& FileArgument) {
  const std::string Startup = StartupSourceFile(Context.Settings.InitialFile, FileArgument);
  if (!Startup.empty()) LoadMainSource(Startup, false);  // a last source that has gone is no error
}

// The sources' page shows the editor's line and column and updates the overlay unless busy.
// Another page with a plain text memo shows its cursor, and any other page clears the position.
void TEditorsController::Idle() {
  QWidget* Shown = Context.Pages.Current();
  if (Shown && Shown == SourcesPage()) {
    const TPNXEditor& Editor = ActiveSource().Editor();
    Context.Status.ShowPosition(Editor.CurrentLine(), Editor.CaretColumn());
    if (!bBusy) UpdateOverlay();
  } else if (auto* Memo = qobject_cast<QPlainTextEdit*>(Shown)) {
    const QTextCursor Cursor = Memo->textCursor();
    Context.Status.ShowPosition(Cursor.blockNumber() + 1, Cursor.positionInBlock() + 1);
  } else {
    Context.Status.ClearPosition();
  }
}

QWidget& TEditorsController::SourceArea() { return *SourceTabs; }

QWidget* TEditorsController::SourcesPage() const { return Context.Pages.PageOf(*SourceTabs); }

// When no page is current, the page of slot 0 is used.
TSourcePage& TEditorsController::ActiveSource() {
  TSourcePage* Shown = SourceTabs->CurrentPage();
  return Shown ? *Shown : *SourceTabs->Page(0);
}

// Finder is a QPointer, so it reads as null again once the dialog is destroyed, and the next call
// makes a new one parented to the main window.
TFindDialog& TEditorsController::FindDialog() {
  if (!Finder) Finder = new TFindDialog(&Context.Window);
  return *Finder;
}

void TEditorsController::EditorCreatedHere(TSourcePage* Page) {
  TEditorSignals& Signals = Page->View().Signals();
  ConnectFind(Signals);
  connect(&Signals, &TEditorSignals::LineFound, this, [this](TPNXEditor* E, int) { EditorLineFound(E); });
  // Tool events may assemble: they run after the key that asked for them has been handled.
  connect(
      &Signals, &TEditorSignals::ToolEvent, this, [this](TPNXEditor*, int N) { EditorToolEvent(N); },
      Qt::QueuedConnection);
  emit EditorCreated(Page);
  // A new editor takes the last find, so Find Next works in it without the dialog being opened
  // again.
  if (!LastFind.Text.empty()) ApplyFindRequest(Page->Editor().Finder, LastFind);
}

// Found lines are ignored while busy, and so are those of an editor that belongs to no source tab.
void TEditorsController::EditorLineFound(TPNXEditor* Editor) {
  if (bBusy) return;
  TSourcePage* Found = SourceTabs->PageOf(Editor);
  if (!Found) return;
  ShowSources();
  SourceTabs->setCurrentWidget(Found);
  Found->View().setFocus();
}

// Codes 9 and 11 to 36 ask for an assembly alone and 10 for an assembly followed by emulation. 46
// toggles insert mode, 47 forces it on, and 48 and 49 step one tab left or right; any other code
// does nothing.
void TEditorsController::EditorToolEvent(int N) {
  if (N == 9 || (N >= 11 && N <= 36)) emit AssembleRequested(false);
  else if (N == 10) emit AssembleRequested(true);
  else if (N == 46) Modes.bInsertMode = !Modes.bInsertMode;
  else if (N == 47) Modes.bInsertMode = true;
  else if (N == 48) StepSourceTab(-1);
  else if (N == 49) StepSourceTab(1);
}

// There is no wrapping: from tab 0 a step of -1 leaves the current tab unchanged.
void TEditorsController::StepSourceTab(int Step) {
  const int Index = SourceTabs->currentIndex() + Step;
  if (Index < 0 || Index >= SourceTabs->count()) return;
  SourceTabs->setCurrentIndex(Index);
  ActiveSource().View().setFocus();
}

void TEditorsController::SetBusy(bool bBusyNow) {
  bBusy = bBusyNow;
  // While an assembly runs inside the window's event handling, nothing may replace the sources.
  for (QAction* Command : SourceCommands) Command->setEnabled(!bBusy);
  // The recent menu also stays off while the recent list is empty.
  RecentMenu->setEnabled(!bBusy && !Recent.Files().empty());
}

// A slot with no page does nothing. Otherwise the line is shown in the editor, but the tab is
// brought forward only when not busy.
void TEditorsController::ShowLine(int cSlot, int32_t Line) {
  if (TSourcePage* Page = SourceTabs->Page(cSlot)) {
    Page->Editor().ShowLine(Line);
    EditorLineFound(&Page->Editor());
  }
}

void TEditorsController::ShowPlace(const QString& ShortName, int Line) {
  ShowLine(Work->Sources.FindSourceTabName(ToLatin1(ShortName)), Line);
}

void TEditorsController::SetRunLine(int cSlot, int32_t Line, bool bFollow) {
  SourceTabs->SetRunLine(cSlot, Line, bFollow);
}

void TEditorsController::ShowSources() { Context.Pages.Show(SourcesPage()); }

void TEditorsController::FocusActiveSource() { ActiveSource().View().setFocus(); }

// Clears old error marks and the marked line (slot -1) before the sources' lines are synced for
// the assembler.
void TEditorsController::PrepareAssembly() {
  SourceTabs->ClearErrorMarks();
  SourceTabs->SetMarkedLine(-1, 0);
  SourceTabs->SyncSourceLines();
}

void TEditorsController::MarkLine(int cSlot, int32_t Line, std::string_view Text) {
  SourceTabs->MarkLine(cSlot, Line, Text);
}

void TEditorsController::ClearErrorMarks() { SourceTabs->ClearErrorMarks(); }

void TEditorsController::Rescan() { SourceTabs->Rescan(); }

// bAssembled lets ApplyFlag refresh the user fields later; a failed assembly leaves the fields of
// the previous assembly in the documents.
void TEditorsController::AssemblyFinished(bool bSucceeded) {
  bAssembled = bSucceeded;
  if (bSucceeded) RefreshUserFields();
}

void TEditorsController::ShowSettings(const TLayeredSettings&) {
  ApplyEditorFont();
  SourceTabs->SetStringEscapes(Context.Settings.bSupportStringEscapes);
  ApplyUserColumn();
}

// An unsaved main source (empty name) is stored as NewSourceName, so the next start opens a new
// source.
void TEditorsController::KeepSettings(TLayeredSettings&) {
  const std::string& Main = Work->Sources.Slot(0).FileName;
  Context.Settings.InitialFile = Main.empty() ? std::string(NewSourceName) : Main;
  Recent.Save(Context.Services.SupportFiles);
}

}  // namespace quor::ui
