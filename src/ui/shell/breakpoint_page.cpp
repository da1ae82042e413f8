/*
 * Builds the breakpoint code page: one memo tab per breakpoint program and an Output Files tab,
 * above a read-only report, all in a vertical splitter. The page never compiles anything. Edits
 * leave through TextEdited with a 1-based tab number, and the page reads compiled reports back
 * from the TBreakpointTabs it was given. ShowTexts loads the stored texts with the memos' signals
 * blocked, so loading does not come back as edits.
 */
#include "shell/breakpoint_page.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/qt_text.h"

namespace quor::ui {

TBreakpointPage::TBreakpointPage(const TBreakpointTabs& Tabs, QWidget* Parent)
    : QWidget(Parent), Programs(Tabs), TabRow(new QTabWidget), Report(new QPlainTextEdit) {
  const QFont Fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  TabRow->setObjectName(QStringLiteral("pcDataBreakpoints"));
  for (int Tab = 1; Tab <= BreakpointTabCount; ++Tab) {
    auto* Memo = new QPlainTextEdit;
    Memo->setObjectName(QStringLiteral("mDBP%1").arg(Tab));
    Memo->setFont(Fixed);
    // Tab and Memo are captured by value, so each memo reports its own 1-based tab number on every
    // unblocked text change, keystrokes and programmatic changes alike.
    connect(Memo, &QPlainTextEdit::textChanged, this, [this, Tab, Memo] { emit TextEdited(Tab, Memo->toPlainText()); });
    // Memos is indexed by tab minus one: tab 1 is slot 0.
    Memos[static_cast<size_t>(Tab - 1)] = Memo;
    TabRow->addTab(Memo, ToQString(BreakpointTabCaption(Tab)));
  }

  auto* Files = new QWidget;
  Files->setObjectName(QStringLiteral("tsOutputFiles"));
  auto* FileForm = new QFormLayout(Files);
  for (int n = 1; n <= TDebugOutputFiles::Count; ++n) {
    auto* Field = new QLineEdit;
    Field->setObjectName(QStringLiteral("eBP_Output_FN%1").arg(n));
    // Fires when Enter is pressed or focus leaves the field; the signal carries no names, so the
    // owner reads them back through OutputNames.
    connect(Field, &QLineEdit::editingFinished, this, &TBreakpointPage::OutputNamesEdited);
    OutputFields[static_cast<size_t>(n - 1)] = Field;
    // Field n is stored at slot n-1, the same order OutputNames and SetOutputNames walk.
    FileForm->addRow(QStringLiteral("Outputfilename %1:").arg(n), Field);
  }
  for (const char* Help :
       {"Use these with BP code like this \"output_hex(pc>=$5C00,1,af,bc,de,hl)\" to write the execution history out "
        "to a file.",
        "Where the \"1\" in there means write to the file Outputfilename 1...",
        "Be aware that outputting something on every instruction may be slow and will generate LARGE files ;)"}) {
    auto* Line = new QLabel(QString::fromLatin1(Help));
    Line->setWordWrap(true);
    FileForm->addRow(Line);
  }
  TabRow->addTab(Files, QStringLiteral("Output Files"));
  // Switching tabs refreshes the report for the newly shown tab; ShowReport ignores any index that
  // does not map to a valid breakpoint tab.
  connect(TabRow, &QTabWidget::currentChanged, this, [this] { ShowReport(); });

  Report->setObjectName(QStringLiteral("mDBPReport"));
  Report->setReadOnly(true);
  Report->setFont(Fixed);
  Report->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* Split = new QSplitter(Qt::Vertical);
  Split->addWidget(TabRow);
  Split->addWidget(Report);
  Split->setStretchFactor(0, 1);
  Split->setStretchFactor(1, 1);
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->addWidget(Split);
}

void TBreakpointPage::ShowTexts() {
  for (int Tab = 1; Tab <= BreakpointTabCount; ++Tab) {
    QPlainTextEdit* Memo = Memos[static_cast<size_t>(Tab - 1)];
    const QString Text = ToQString(Programs.Tab(Tab).Text);
    // A memo that already holds the text is skipped, so its cursor and undo history stay; the
    // others are set under a blocker so no TextEdited fires.
    if (Memo->toPlainText() == Text) continue;
    const QSignalBlocker Quiet(Memo);
    Memo->setPlainText(Text);
  }
  ShowReport();
}

void TBreakpointPage::ShowReport() {
  // Tab row index 0 is breakpoint tab 1; with no current tab the index is -1, which gives 0.
  const int Tab = TabRow->currentIndex() + 1;
  if (!TBreakpointTabs::ValidTab(Tab)) return;
  QString Text;
  // Every report line gets a newline, the last included; an empty report clears the box.
  for (const std::string& Line : Programs.Tab(Tab).Compiled.Report) Text += ToQString(Line) + QLatin1Char('\n');
  Report->setPlainText(Text);
}

void TBreakpointPage::SelectTab(int Tab) {
  if (TBreakpointTabs::ValidTab(Tab)) TabRow->setCurrentIndex(Tab - 1);
}

TDebugOutputFiles::TNames TBreakpointPage::OutputNames() const {
  TDebugOutputFiles::TNames Names;
  // Both arrays have TDebugOutputFiles::Count entries, so field c fills name c.
  for (size_t c = 0; c < Names.size(); ++c) Names[c] = ToFileName(OutputFields[c]->text());
  return Names;
}

void TBreakpointPage::SetOutputNames(const TDebugOutputFiles::TNames& Names) {
  for (size_t c = 0; c < Names.size(); ++c) OutputFields[c]->setText(FromFileName(Names[c]));
}

}  // namespace quor::ui
