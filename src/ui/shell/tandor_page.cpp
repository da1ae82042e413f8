/*
 * Builds the Tandor page. It holds two console models, each drawn by a TConsoleView, and
 * LayOutConsolePage places them with the control column made by BuildControls. The link writes
 * through TerminalOut and TraceOut, whose OnWritten hooks queue a repaint of the matching view.
 * The controls only emit signals; the controller acts on them and calls back ShowSettings,
 * ShowPortState and ShowProgress. ShowSettings and KeepTerminal move the terminal's rows and caret
 * between the console and the settings. The port list is filled once at construction and again
 * each time the page is shown.
 */
#include "shell/tandor_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/cell_painter.h"
#include "controls/console_view.h"
#include "controls/qt_text.h"
#include "shell/console_page_layout.h"
#include "shell/qt_serial_port.h"

namespace quor::ui {

namespace {

QPushButton* NewButton(const QString& Caption, const QString& Name) {
  auto* Button = new QPushButton(Caption);
  Button->setObjectName(Name);
  return Button;
}

}  // namespace

TTandorPage::TTandorPage(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("tsTandor"));
  // Each model gets its columns and rows before its view is built on it below.
  TerminalModel.SetcWidth(TerminalColumns);
  TerminalModel.SetcHeight(TandorTermRows);
  TraceModel.SetcWidth(TraceColumns);
  TraceModel.SetcHeight(TraceRows);
  // One repaint for everything the link writes while handling one event.
  TerminalOut.OnWritten = [this] { TerminalCon->QueueRefresh(); };
  TraceOut.OnWritten = [this] { TraceCon->QueueRefresh(); };

  TerminalCon = new TConsoleView(TerminalModel);
  TerminalCon->setObjectName(QStringLiteral("pnxcTandorTerminal"));
  TerminalCon->SetConsoleFont(ConsoleFont(15));
  TerminalCon->setFocusPolicy(Qt::StrongFocus);
  // The key itself is not passed on. The signal only lets the controller service the link after
  // the link has taken the key.
  connect(TerminalCon, &TConsoleView::KeyTyped, this, [this] { emit TerminalKeyTyped(); });
  TraceCon = new TConsoleView(TraceModel);
  TraceCon->setObjectName(QStringLiteral("pnxcTandorTrace"));
  TraceCon->SetConsoleFont(ConsoleFont(11));
  // The trace is only read: its keys are not echoed.
  TraceModel.OnKey = [](int) {};

  auto* Consoles = new QWidget;
  auto* ConsoleLayout = new QVBoxLayout(Consoles);
  ConsoleLayout->setContentsMargins(0, 0, 0, 0);
  ConsoleLayout->addWidget(TerminalCon, 0, Qt::AlignLeft);
  ConsoleLayout->addWidget(TraceCon, 0, Qt::AlignLeft);
  ConsoleLayout->addStretch(1);
  // BuildControls creates PortBox, which RefillPorts on the next line needs.
  LayOutConsolePage(*this, Consoles, BuildControls());
  // Filled here so the selector has entries before the page is first shown.
  RefillPorts();
}

TTandorPage::~TTandorPage() = default;

QWidget* TTandorPage::BuildControls() {
  auto* Controls = new QWidget;
  auto* Layout = new QVBoxLayout(Controls);

  auto* Options = new QGroupBox(QStringLiteral("Tandor Options"));
  Options->setObjectName(QStringLiteral("gbTandorOptions"));
  auto* Form = new QFormLayout(Options);
  PortBox = new QComboBox;
  PortBox->setObjectName(QStringLiteral("cbTandorPort"));
  PortBox->setEditable(true);  // a device path may be typed, such as a pseudo-terminal's
  // NoInsert keeps typed paths out of the list, so the list holds only what RefillPorts found.
  PortBox->setInsertPolicy(QComboBox::NoInsert);
  PortBox->setMinimumContentsLength(14);
  PortBox->setToolTip(QStringLiteral("A serial device, or a device path typed in; empty or 0 closes the port"));
  Form->addRow(QStringLiteral("Port:"), PortBox);
  OpenBtn = NewButton(QStringLiteral("Open Port"), QStringLiteral("btnTandorOpenPort"));
  // The text is trimmed, so a selector holding only spaces becomes empty and closes the port, and
  // spaces around a device name are dropped.
  connect(OpenBtn, &QPushButton::clicked, this, [this] { emit OpenPortClicked(PortBox->currentText().trimmed()); });
  Form->addRow(OpenBtn);
  PortStateLabel = new QLabel(QStringLiteral("Port closed"));
  PortStateLabel->setObjectName(QStringLiteral("lblTandorPortState"));
  PortStateLabel->setWordWrap(true);
  Form->addRow(PortStateLabel);
  EnableTandorBox =
      NewOption(QStringLiteral("Enable Tandor"), QStringLiteral("cbEnableTandor"), &TTandorPage::EnableChanged);
  Form->addRow(EnableTandorBox);
  EmulateBox = NewOption(QStringLiteral("Emulated"), QStringLiteral("cbEmulateTandor"), &TTandorPage::EmulatedChanged);
  Form->addRow(EmulateBox);
  Layout->addWidget(Options);

  auto* Traces = new QGroupBox(QStringLiteral("Trace"));
  auto* TraceLayout = new QVBoxLayout(Traces);
  ShowCommsBox = NewOption(QStringLiteral("Show Comms Bytes"), QStringLiteral("cbShowCommsBytes"),
                           &TTandorPage::ShowCommsBytesChanged);
  TraceLayout->addWidget(ShowCommsBox);
  ShowEveryByteBox = NewOption(QStringLiteral("Show All"), QStringLiteral("cbShowAll"), &TTandorPage::ShowAllChanged);
  TraceLayout->addWidget(ShowEveryByteBox);
  Layout->addWidget(Traces);

  ProgressBar = new QProgressBar;
  ProgressBar->setObjectName(QStringLiteral("pbTandor"));
  // This is only a starting range; ShowProgress replaces it with each transfer's own.
  ProgressBar->setRange(0, 0x10000);
  ProgressBar->setValue(0);
  Layout->addWidget(ProgressBar);
  SendCodeBtn = NewButton(QStringLiteral("Send Code To Tandor"), QStringLiteral("btnSendCodeToTandor"));
  // Both send buttons emit the same signal, so the controller treats them alike.
  connect(SendCodeBtn, &QPushButton::clicked, this, &TTandorPage::SendBlocksClicked);
  Layout->addWidget(SendCodeBtn);
  SendAssembledBtn = NewButton(QStringLiteral("Send Assembled Code"), QStringLiteral("btnSendAssembledCode"));
  connect(SendAssembledBtn, &QPushButton::clicked, this, &TTandorPage::SendBlocksClicked);
  Layout->addWidget(SendAssembledBtn);
  Layout->addStretch(1);
  return Controls;
}

// The changed signal is connected directly to the box's toggled signal, so the checked state
// becomes its argument. It fires for changes made in code as well as by the user.
QCheckBox* TTandorPage::NewOption(const QString& Caption, const QString& Name, void (TTandorPage::*Changed)(bool)) {
  auto* Box = new QCheckBox(Caption);
  Box->setObjectName(Name);
  connect(Box, &QCheckBox::toggled, this, Changed);
  return Box;
}

void TTandorPage::ShowSettings(const TAppSettings& Settings) {
  const std::pair<QCheckBox*, bool> Boxes[] = {{EnableTandorBox, Settings.bEnableTandor},
                                               {EmulateBox, Settings.bEmulateTandor},
                                               {ShowCommsBox, Settings.bShowCommsBytes},
                                               {ShowEveryByteBox, Settings.bShowAll}};
  for (const auto& [Box, bOn] : Boxes) {
    // Blocking each box keeps the stored values from echoing back through the changed signals into
    // the settings and the link.
    const QSignalBlocker Quiet(Box);
    Box->setChecked(bOn);
  }
  // Port 0 shows an empty selector whatever device name is stored, matching the closed state.
  PortBox->setEditText(Settings.TandorPort == 0 ? QString() : FromFileName(Settings.TandorPortName));
  for (int Row = 0; Row < TandorTermRows; ++Row) {
    TerminalModel.ClearLine(Row);
    // Each row is cleared before it is written, so a stored line shorter than the row leaves no
    // old characters behind.
    TerminalModel.WriteString(0, Row, TConsole::DefaultAttr, Settings.TandorTerm[static_cast<size_t>(Row)]);
  }
  // The caret saved by KeepTerminal is put back after the rows are rewritten.
  TerminalModel.GotoXY(static_cast<int>(Settings.TandorCaretX), static_cast<int>(Settings.TandorCaretY));
  TerminalCon->QueueRefresh();
}

void TTandorPage::KeepTerminal(TAppSettings& Settings) const {
  for (int Row = 0; Row < TandorTermRows; ++Row) {
    Settings.TandorTerm[static_cast<size_t>(Row)] = TerminalModel.ReadScreenLine(Row);
  }
  Settings.TandorCaretX = TerminalModel.CaretX();
  Settings.TandorCaretY = TerminalModel.CaretY();
}

void TTandorPage::ShowPortState(bool bOpen, int32_t Number, const std::string& Error) {
  // Number 0 is tested first, so a closed port shows "Port closed" even when an error is passed.
  if (Number == 0) PortStateLabel->setText(QStringLiteral("Port closed"));
  else if (bOpen) PortStateLabel->setText(QStringLiteral("Port open"));
  else PortStateLabel->setText(QStringLiteral("Port not open: ") + ToQString(Error));
}

void TTandorPage::RefillPorts() {
  // Saved before clear() and put back afterwards, so text typed into the selector survives the
  // refill.
  const QString Shown = PortBox->currentText();
  PortBox->clear();
  for (const std::string& Name : AvailableSerialPorts()) PortBox->addItem(FromFileName(Name));
  PortBox->setEditText(Shown);
}

void TTandorPage::ShowProgress(uint32_t Done, uint32_t Total) {
  // A transfer moves at most 16 MB, so the counts fit the bar's int; an empty range would
  // make the bar a busy indicator.
  const uint32_t Range = std::max<uint32_t>(Total, 1);
  ProgressBar->setRange(0, static_cast<int>(Range));
  ProgressBar->setValue(static_cast<int>(std::min(Done, Range)));
}

void TTandorPage::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  RefillPorts();  // an adapter may have been plugged in meanwhile
  // The terminal takes focus so typed keys go straight to the link's terminal.
  TerminalCon->setFocus(Qt::OtherFocusReason);
}

}  // namespace quor::ui
