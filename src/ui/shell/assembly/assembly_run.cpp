// The Assemble command: the multipass loop with its abort, the assembly's hosts (report,
// activity, environment), and what is refreshed after an assembly.
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>

#include "controls/qt_text.h"
#include "shell/assembly/assembly_controller.h"
#include "workspace/assembler_options.h"
#include "workspace/shell_command.h"

namespace quor::ui {

namespace {

bool HasNoText(const TSourceSlot& Main) {
  return Main.Lines.empty() || (Main.Lines.size() == 1 && Main.Lines[0].empty());
}

// A main source that asks this question opens the hidden page.
bool AsksTheMeaningOfLife(const TSourceSlot& Main) {
  return !Main.Lines.empty() && Main.Lines.front() == "What is the meaning of life?";
}

}  // namespace

void TAssemblyController::Assemble(bool bThenEmulate) {
  if (bAssembling) {
    // The press came from the event processing inside the running assembly: stop it.
    bAbortRequested = true;
    AssembleBtn->setText(QStringLiteral("Assemble"));
    return;
  }
  Machine->AssemblyRequested(bThenEmulate);
  if (Context.Settings.AutoSave) Sources->SaveAll();
  Sources->PrepareAssembly();
  if (HasNoText(Work->Sources.Slot(0))) return;
  if (AsksTheMeaningOfLife(Work->Sources.Slot(0))) ShowHistoryPage();
  RunAssembly();
}

bool TAssemblyController::AbortForClose() {
  if (!bAssembling) return false;
  // The assembly runs inside the window's event handling: it stops, then the window closes.
  bCloseAfterAssembly = true;
  bAbortRequested = true;
  return true;
}

void TAssemblyController::RunAssembly() {
  ApplyAssemblerSettings();
  bAssembling = true;
  SetBusy(true);
  bAbortRequested = false;
  AssembleBtn->setText(QStringLiteral("ABORT!"));
  ReportMemo->clear();
  QCoreApplication::processEvents();
  const TAssemblyOutcome Outcome = Work->AssembleProject().Outcome;
  AfterAssembly(Outcome);
}

void TAssemblyController::AfterAssembly(TAssemblyOutcome Outcome) {
  bAssembling = false;
  SetBusy(false);
  AssembleBtn->setText(QStringLiteral("Assemble"));
  const TAssemblyResult& Result = Work->LastAssembly();
  const bool bAborted = Outcome == TAssemblyOutcome::aoAborted;
  const bool bSucceeded = Outcome == TAssemblyOutcome::aoSucceeded;
  ShowCounts(!bAborted);
  Sources->Rescan();  // a source may have selected the other processor
  RefreshCodePage();
  Machine->AssemblyFinished(bSucceeded, Result.MemoryWindows);
  Sources->AssemblyFinished(bSucceeded);
  if (bSucceeded) {
    if (Result.ComparisonImage) {
      ReportMemo->AppendLine(std::to_string(Work->LineFields.nDifferingLines()) +
                             " source lines generate bytes that differ");
    }
    Context.Status.Show(QStringLiteral("Assembled"));
  } else {
    Context.Status.Show(bAborted ? QStringLiteral("ABORTED!") : QStringLiteral("Assembly failed"));
  }
  Navigator->FocusActiveSource();
  if (bCloseAfterAssembly) {
    bCloseAfterAssembly = false;
    Context.Window.close();
  }
}

void TAssemblyController::SetBusy(bool bBusy) {
  AssembleEmulateAction->setEnabled(!bBusy);
  AssembleEmulateBtn->setEnabled(!bBusy);
  emit BusyChanged(bBusy);
}

void TAssemblyController::ApplyAssemblerSettings() {
  TAssemblerSettings& Settings = Work->Assembler.Settings();
  ApplyAssemblerOptions(Context.Settings, Settings);
  Settings.bHeavenOrHell = bHeavenOrHell;
  Settings.ProgramDirectory = ToLatin1(QCoreApplication::applicationDirPath());
}

void TAssemblyController::ShowCounts(bool bKnown) {
  const TAssemblyCounts& Last = Work->LastAssembly().Counts;
  const int32_t Counts[3] = {Last.nErrors, Last.nUndef, Last.nRedef};
  for (int c = 0; c < 3; ++c) CountLabels[c]->setText(bKnown ? QString::number(Counts[c]) : QStringLiteral("?"));
}

void TAssemblyController::ForgetAssembly() {
  ReportMemo->clear();
  for (QLabel* Count : CountLabels) Count->setText(QStringLiteral("0"));
}

void TAssemblyController::MarkLine(int cSourceListPos, int32_t Line, std::string_view Text) {
  Sources->MarkLine(cSourceListPos, Line, Text);
}

void TAssemblyController::ClearErrorMarks() { Sources->ClearErrorMarks(); }

bool TAssemblyController::ProcessEvents() {
  // The button counts the runs of a multipass build.
  const int32_t nRun = Work->Assembler.MultipassRun();
  if (bAssembling && nRun >= 1 && AssembleBtn->text() != QStringLiteral("Assemble")) {
    AssembleBtn->setText(QStringLiteral("Assemble (%1)").arg(nRun));
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return bAbortRequested;
}

void TAssemblyController::ShowStatus(std::string_view Text) { Context.Status.Show(ToQString(Text)); }

void TAssemblyController::SetColour(int32_t Slot, int32_t Colour, bool bBold) {
  emit ColourRequested(Slot, static_cast<uint32_t>(Colour), bBold);
}

void TAssemblyController::ShowSymbolListing(const std::vector<std::string>& Lines) {
  QString Text;
  for (const std::string& Line : Lines) Text += ToQString(Line) + QLatin1Char('\n');
  SymbolMemo->setPlainText(Text);
}

void TAssemblyController::RunCommand(const std::string& Command, const std::string& Directory) {
  RunShellCommand(Command, Directory);
}

}  // namespace quor::ui
