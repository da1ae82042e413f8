// The Assemble command: the multipass loop with its abort, what is refreshed after an
// assembly, and the headless run of "Assemble then Emulate".
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "controls/qt_text.h"
#include "shell/code_page.h"
#include "shell/stimulation_page.h"
#include "shell/main_window.h"
#include "workspace/assembler_options.h"
#include "workspace/code_listing.h"

namespace quor::ui {

namespace {

// True for no lines or for exactly one empty line; {""} gives true, {"", ""} gives false.
bool HasNoText(const TSourceSlot& Main) {
  return Main.Lines.empty() || (Main.Lines.size() == 1 && Main.Lines[0].empty());
}

// A main source that asks this question opens the hidden page.
bool AsksTheMeaningOfLife(const TSourceSlot& Main) {
  // Exact comparison of the first line: case, spacing and punctuation must match.
  return !Main.Lines.empty() && Main.Lines.front() == "What is the meaning of life?";
}

}  // namespace

// Before the empty-text check, the old run is forgotten, sources may be saved, and error marks and
// the marked line are cleared, so these happen even when nothing is assembled. SyncSourceLines
// comes before the check so that it sees the editors' current text.
void TMainWindow::Assemble(bool bThenEmulate) {
  if (bAssembling) {
    // The press came from the event processing inside the running assembly: stop it.
    Activity.RequestAbort();
    AssembleBtn->setText(QStringLiteral("Assemble"));
    return;
  }
  RunView->ForgetRun();
  Run->AssembleRequested(bThenEmulate);
  if (AppSettings.AutoSave) SaveAll();
  SourceTabs->ClearErrorMarks();
  SourceTabs->SetMarkedLine(-1, 0);
  SourceTabs->SyncSourceLines();
  if (HasNoText(Work->Sources.Slot(0))) return;
  if (AsksTheMeaningOfLife(Work->Sources.Slot(0))) ShowHistoryPage();
  RunAssembly();
}

// bAssembling is set and the commands are disabled before processEvents, so a click during the
// assembly takes the abort path in Assemble instead of starting a second run.
void TMainWindow::RunAssembly() {
  ApplyAssemblerSettings();
  bAssembling = true;
  SetCommandsEnabled(false);
  Activity.ClearAbort();
  AssembleBtn->setText(QStringLiteral("ABORT!"));
  ReportMemo->clear();
  Activity.BeforeEvents = [this] {
    const int32_t nRun = Work->Assembler.MultipassRun();
    // Shows the pass number, e.g. "Assemble (2)" on pass 2. It skips this once an abort has reset
    // the caption to "Assemble", so the abort's caption is not overwritten.
    if (nRun >= 1 && AssembleBtn->text() != QStringLiteral("Assemble")) {
      AssembleBtn->setText(QStringLiteral("Assemble (%1)").arg(nRun));
    }
  };
  // Lets the "ABORT!" caption and the cleared report paint before AssembleProject blocks.
  QCoreApplication::processEvents();
  const TAssemblyOutcome Outcome = Work->AssembleProject().Outcome;
  // Cleared so the caption callback no longer runs once the assembly is over.
  Activity.BeforeEvents = nullptr;
  AfterAssembly(Outcome);
}

void TMainWindow::AfterAssembly(TAssemblyOutcome Outcome) {
  bAssembling = false;
  SetCommandsEnabled(true);
  AssembleBtn->setText(QStringLiteral("Assemble"));
  const bool bAborted = Outcome == TAssemblyOutcome::aoAborted;
  // After an abort the three counts show "?" because the last assembly's counts are not known.
  ShowCounts(!bAborted);
  bAssembledOK = Outcome == TAssemblyOutcome::aoSucceeded;
  SourceTabs->Rescan();  // a source may have selected the other processor
  RefreshCodePage();
  Stimulus->Reload();
  ApplyBreakpointTabs();
  if (bAssembledOK) {
    const QFont Font = EditorFont();
    MemoryForms->UpdateExtraFormsList(Work->LastAssembly().MemoryWindows,
                                      AppSettings.bUseEditorFontInMemoryPanels ? &Font : nullptr);
    UpdateUserFields();
    if (Work->LastAssembly().ComparisonImage) {
      ReportMemo->AppendLine(std::to_string(Work->LineFields.nDifferingLines()) +
                             " source lines generate bytes that differ");
    }
    StatusLabel->setText(QStringLiteral("Assembled"));
    Run->EmuAssembled();
  } else {
    StatusLabel->setText(bAborted ? QStringLiteral("ABORTED!") : QStringLiteral("Assembly failed"));
  }
  ActiveSource().View().setFocus();
  if (bCloseAfterAssembly) {
    // The flag is reset before close() because close runs closeEvent again, which must not find
    // the request still pending.
    bCloseAfterAssembly = false;
    close();
  }
}

void TMainWindow::ApplyAssemblerSettings() {
  TAssemblerSettings& Settings = Work->Assembler.Settings();
  ApplyAssemblerOptions(AppSettings, Settings);
  Settings.bHeavenOrHell = bHeavenOrHell;
  Settings.ProgramDirectory = ToLatin1(QCoreApplication::applicationDirPath());
}

void TMainWindow::ShowCounts(bool bKnown) {
  const TAssemblyCounts& Last = Work->LastAssembly().Counts;
  // The order errors, undefined, redefined is the order of CountLabels.
  const int32_t Counts[3] = {Last.nErrors, Last.nUndef, Last.nRedef};
  for (int c = 0; c < 3; ++c) CountLabels[c]->setText(bKnown ? QString::number(Counts[c]) : QStringLiteral("?"));
}

void TMainWindow::UpdateUserFields() {
  // When both flags are on, profile data is chosen here.
  const TUserColumn Column = AppSettings.ShowProfileData    ? TUserColumn::ucProfileData
                             : AppSettings.ShowAssemblyData ? TUserColumn::ucAssemblyData
                                                            : TUserColumn::ucHidden;
  Work->UpdateUserFields(Column);
  for (TSourcePage* Page : SourceTabs->Pages()) {
    TEditorDocument& Document = Page->Editor().Document;
    // Clearing first removes old text from lines that get no fields this time.
    Document.ClearUser();
    for (const TLineFields& Fields : Work->LineFields.Lines(Page->Slot())) {
      // Fields for line numbers the document no longer has are skipped.
      if (!Document.IsValidLine(Fields.Line)) continue;
      Document.SetUserStr(Fields.Line, Fields.UserMsg);
      Document.SetUserStr2(Fields.Line, Fields.UserMsg2);
    }
    Page->View().update();
  }
}

void TMainWindow::ApplyUserColumn() {
  TEditorAppearance Look = SourceTabs->Look();
  // When both flags are on, the column width follows assembly data.
  const TUserColumn Width = AppSettings.ShowAssemblyData  ? TUserColumn::ucAssemblyData
                            : AppSettings.ShowProfileData ? TUserColumn::ucProfileData
                                                          : TUserColumn::ucHidden;
  if (Width == TUserColumn::ucHidden) {
    Look.FVisibleFields.Exclude(vfUser);
  } else {
    Look.FVisibleFields.Include(vfUser);
    Look.FUserWidthChars = UserColumnWidth(Width);
  }
  SourceTabs->SetLook(Look);
}

void TMainWindow::RefreshCodePage() {
  if (!AppSettings.bShowCodeFlags) {
    CodeView->Memo().clear();
    return;
  }
  QString Text;
  for (const std::string& Line : CodeFlagsListing(Work->Memory)) Text += ToQString(Line) + QLatin1Char('\n');
  CodeView->Memo().setPlainText(Text);
  CodeView->Refresh();
}

void TMainWindow::StopEmulation() {
  // Does nothing unless the run timer is active. PC is shown as four uppercase hex digits; PC
  // 0x1a2 gives "$01A2".
  if (!RunView->RunTimerActive()) return;
  Run->EmuStop();
  StatusLabel->setText(QStringLiteral("Emulation stopped at $") +
                       QStringLiteral("%1").arg(Work->Machine.Registers.PC, 4, 16, QLatin1Char('0')).toUpper());
}

}  // namespace quor::ui
