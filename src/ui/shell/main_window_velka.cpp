// The main window's Velka page: Disassemble, CopyToQuor, New, Open, Save and Save As of
// definition files with their save question, the page's visibility and the syntax help.
#include <QCheckBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/qt_text.h"
#include "shell/main_window.h"
#include "shell/velka_help.h"
#include "shell/velka_page.h"

namespace quor::ui {

namespace {

const QString OpenDefinitionFilter = QStringLiteral("Definitions (*.def);;All Files (*)");
const QString SaveDefinitionFilter = QStringLiteral("Definition files (*.def);;All Files (*)");

}  // namespace

// The host's callback refreshes the memory windows when a run loads memory; the page starts under
// the new-file name.
void TMainWindow::BuildVelkaPage() {
  Velka = new TVelkaPage(Work->Velka);
  Pages->addTab(Velka, QStringLiteral("Velka (disassembler)"));
  auto Host = std::make_unique<TQtVelkaHost>();
  Host->OnMemoryLoaded = [this] { UpdateMemoryWindowContents(); };
  VelkaHost = std::move(Host);
  connect(Velka, &TVelkaPage::DisassembleClicked, this, &TMainWindow::VelkaDisassemble);
  connect(Velka, &TVelkaPage::CopyToQuorClicked, this, &TMainWindow::VelkaCopyToQuor);
  SetVelkaFileName(std::string(TVelka::NewFileName));
}

void TMainWindow::ApplyVelkaVisibility() { Pages->setTabVisible(Pages->indexOf(Velka), AppSettings.bEnableVelka); }

// The main window's title follows the Velka title only while the Velka page is current.
void TMainWindow::SetVelkaFileName(const std::string& FileName) {
  Work->Velka.FileName = FileName;
  Velka->setWindowTitle(QStringLiteral("Velka [") + FromFileName(FileName) + QLatin1Char(']'));
  if (Pages->currentWidget() == Velka) setWindowTitle(Velka->windowTitle());
}

void TMainWindow::VelkaDisassemble() {
  // The edited definition is taken into the workspace before the run, and the button stays
  // disabled until the run returns.
  Velka->TakeDefinition();
  Velka->DisassembleButton().setEnabled(false);
  Work->Velka.VelkaRun(*VelkaHost);
  Velka->DisassembleButton().setEnabled(true);
  Velka->ShowOutput();
}

void TMainWindow::VelkaCopyToQuor() {
  // CheckSave guards the sources that StartNewMain replaces; the Velka output then becomes main
  // source 0 under NewSourceName.
  if (!CheckSave()) return;
  StartNewMain();
  TPNXEditor& Main = SourceTabs->Page(0)->Editor();
  Main.LoadTextStrings(Work->Velka.Output);
  Work->Sources.SetMainText(std::string(NewSourceName), SourceTabs->Page(0)->Lines());
  SourceTabs->UpdateTabName(0);
  SetMainCaption();
}

// Answers saYes when nothing is modified; otherwise the page is made visible and current so the
// question is asked next to the definition.
TSaveAnswer TMainWindow::VelkaCheckSave() {
  if (!Velka->bModified()) return TSaveAnswer::saYes;
  Pages->setTabVisible(Pages->indexOf(Velka), true);
  Pages->setCurrentWidget(Velka);
  const std::string& Name = Work->Velka.FileName;
  // An empty name and the new-file name both count as unnamed.
  const bool bNamed = !Name.empty() && Name != TVelka::NewFileName;
  const QString Question = !bNamed ? QStringLiteral("(Velka) Save the new definition?")
                                        : QStringLiteral("(Velka) Save changes to ") + FromFileName(Name) +
                                              QStringLiteral(" ?");
  const TSaveAnswer Answer = Services.Prompts.AskYesNoCancel(this, Question);
  // A save that fails or is cancelled keeps the definition: the operation stops.
  if (Answer == TSaveAnswer::saYes && !VelkaSave(false)) return TSaveAnswer::saCancel;
  return Answer;
}

void TMainWindow::VelkaNew() {
  if (VelkaCheckSave() == TSaveAnswer::saCancel) return;
  Work->Velka.Definition.clear();
  Velka->ShowDefinition();
  SetVelkaFileName(std::string(TVelka::NewFileName));
}

void TMainWindow::VelkaOpen() {
  if (VelkaCheckSave() == TSaveAnswer::saCancel) return;
  const QString Name = Services.Prompts.OpenFileName(this, OpenDefinitionFilter);
  if (Name.isEmpty()) return;
  std::string Error;
  // On a failed load the warning shows the error, and the page keeps its previous definition and
  // name.
  if (!Work->Velka.LoadDefinition(ToFileName(Name), Error)) {
    Services.Prompts.Warn(this, QStringLiteral("Could not open ") + Name + QStringLiteral(": ") + ToQString(Error));
    return;
  }
  Velka->ShowDefinition();
  SetVelkaFileName(ToFileName(Name));
}

// Asks for a name on Save As or when the definition has no real name, and returns false without
// saving if the dialog is cancelled; true comes only after a successful save, which also clears
// the modified flag.
bool TMainWindow::VelkaSave(bool bSaveAs) {
  std::string FileName = Work->Velka.FileName;
  if (bSaveAs || FileName == TVelka::NewFileName || FileName.empty()) {
    const QString Chosen = Services.Prompts.SaveFileName(this, SaveDefinitionFilter, FromFileName(FileName));
    if (Chosen.isEmpty()) return false;
    FileName = ToFileName(Chosen);
  }
  Velka->TakeDefinition();
  std::string Error;
  if (!Work->Velka.SaveDefinition(FileName, Error)) {
    Services.Prompts.Warn(this, FromFileName("Could not save " + FileName + ": " + Error));
    return false;
  }
  Velka->SetModified(false);
  SetVelkaFileName(FileName);
  return true;
}

void TMainWindow::ShowVelkaHelp() {
  // The help window is made once and kept; later calls only show and raise it.
  if (!VelkaHelp) VelkaHelp = NewVelkaHelpWindow(this);
  VelkaHelp->show();
  VelkaHelp->raise();
}

}  // namespace quor::ui
