/*
 * Edits the stimulation input in a plain text box with Load and Save buttons. Every edit is copied
 * into Input.Data as Latin-1. Reload copies Input.Data back into the box. Load reads a file into
 * Input through LoadStimulation and then reloads the box. Save writes Input.Data to the chosen
 * file.
 */
#include "shell/stimulation_page.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/file_io.h"
#include "controls/qt_text.h"
#include "shell/user_prompts.h"

namespace quor::ui {

namespace {

const QString TextFilter = QStringLiteral("Text files (*.txt);;All files (*)");

}  // namespace

TStimulationPage::TStimulationPage(TMemoryStimulation& Stimulation, TUserPrompts& Prompts, QWidget* Parent)
    : QWidget(Parent), Input(Stimulation), Prompts(Prompts), Text(new QPlainTextEdit) {
  setObjectName(QStringLiteral("tsStimulation"));
  Text->setObjectName(QStringLiteral("mStimulation"));
  Text->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Runs on every edit, so Input.Data always follows the box. Reload blocks this signal while it
  // sets the text, which keeps the copy from running back.
  connect(Text, &QPlainTextEdit::textChanged, this, [this] { Input.Data = ToLatin1(Text->toPlainText()); });
  auto* LoadButton = new QPushButton(QStringLiteral("Load..."));
  connect(LoadButton, &QPushButton::clicked, this, &TStimulationPage::Load);
  auto* SaveButton = new QPushButton(QStringLiteral("Save..."));
  connect(SaveButton, &QPushButton::clicked, this, &TStimulationPage::Save);
  auto* Bar = new QHBoxLayout;
  Bar->addWidget(LoadButton);
  Bar->addWidget(SaveButton);
  Bar->addStretch(1);
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(4, 4, 4, 4);
  Layout->addLayout(Bar);
  Layout->addWidget(Text, 1);
}

void TStimulationPage::Reload() {
  const QString Shown = ToQString(Input.Data);
  // Skipped when the box already shows the same text, so an unchanged box keeps its caret and undo
  // history.
  if (Text->toPlainText() == Shown) return;
  const QSignalBlocker Quiet(Text);
  Text->setPlainText(Shown);
}

void TStimulationPage::Load() {
  const QString Name = Prompts.OpenFileName(this, TextFilter);
  // An empty name ends the load with nothing changed.
  if (Name.isEmpty()) return;
  if (!Input.LoadStimulation(ToFileName(Name))) {
    Prompts.Warn(this, QStringLiteral("Could not read ") + Name);
    return;
  }
  Reload();
}

void TStimulationPage::Save() {
  const QString Name = Prompts.SaveFileName(this, TextFilter, QStringLiteral("stimulation.txt"));
  if (Name.isEmpty()) return;
  std::string Error;
  // Nothing is shown on success. A failed write shows the error text it returned.
  if (!WriteFileAtomically(ToFileName(Name), Input.Data, Error)) Prompts.Warn(this, ToQString(Error));
}

}  // namespace quor::ui
