/*
 * Builds the emulator page from a left panel and a side tab widget, placed side by side by
 * LayOutConsolePage. The left panel stacks the register console, the read-only instruction line
 * and the terminal console. The side holds the options, messages and breakpoint code pages. The
 * two TConsole models are members of the page, and each view is made over one of them after its
 * columns and rows are set. AddMessage brings the messages page to the front. A click on a message
 * that parses as a report place emits PlaceClicked, and a double click clears the list and emits
 * MessagesCleared.
 */
#include "shell/emulator_page.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/cell_painter.h"
#include "controls/console_view.h"
#include "controls/live_line_edit.h"
#include "controls/qt_text.h"
#include "emulator/hex_memory_data.h"
#include "emulator/register_display.h"
#include "emulator/run_control.h"
#include "shell/breakpoint_page.h"
#include "shell/console_page_layout.h"
#include "workspace/report_place.h"

namespace quor::ui {

TEmulatorPage::TEmulatorPage(const TBreakpointTabs& Tabs, QWidget* Parent)
    : QWidget(Parent),
      TerminalPanel(new QWidget),
      InstructionLine(new TLiveLineEdit),
      Side(new QTabWidget),
      BreakpointCode(new TBreakpointPage(Tabs)) {
  setObjectName(QStringLiteral("tsEmulator"));
  // The register model gets its size before the view that draws it is made.
  RegisterModel.SetcWidth(RegisterPanelColumns);
  RegisterModel.SetcHeight(RegisterPanelRows);
  TerminalModel.SetcWidth(TerminalColumns);
  TerminalModel.SetcHeight(TerminalRows);
  RegisterCon = new TConsoleView(RegisterModel);
  RegisterCon->setObjectName(QStringLiteral("pnxCon1"));
  // The register console uses a smaller font size than the terminal.
  RegisterCon->SetConsoleFont(ConsoleFont(11));
  TerminalCon = new TConsoleView(TerminalModel);
  TerminalCon->setObjectName(QStringLiteral("pnxcTerminal"));
  TerminalCon->SetConsoleFont(ConsoleFont(15));
  InstructionLine->setObjectName(QStringLiteral("EmuLine"));
  InstructionLine->setReadOnly(true);
  InstructionLine->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

  // The panel, not the terminal, takes the focus when the page shows: typing reaches the
  // emulated machine only after a click on the terminal.
  TerminalPanel->setObjectName(QStringLiteral("pnlTerminal"));
  // Without a strong focus policy the panel could not hold the focus that showEvent gives it.
  TerminalPanel->setFocusPolicy(Qt::StrongFocus);
  auto* TerminalLayout = new QVBoxLayout(TerminalPanel);
  TerminalLayout->setContentsMargins(0, 0, 0, 0);
  // Left alignment keeps each console at its own width instead of stretching it, and the trailing
  // stretch pushes the stack to the top.
  TerminalLayout->addWidget(RegisterCon, 0, Qt::AlignLeft);
  TerminalLayout->addWidget(InstructionLine);
  TerminalLayout->addWidget(TerminalCon, 0, Qt::AlignLeft);
  TerminalLayout->addStretch(1);

  Side->setObjectName(QStringLiteral("pcEmulatorSide"));
  Side->addTab(BuildOptionsPage(), QStringLiteral("NASCOM and CP/M Options"));
  Side->addTab(BuildMessagesPage(), QStringLiteral("Emulator"));
  Side->addTab(BreakpointCode, QStringLiteral("Breakpoint Code"));
  // Index 1 is the "Emulator" page with the message list, so that page shows first.
  Side->setCurrentIndex(1);

  LayOutConsolePage(*this, TerminalPanel, Side);
}

TEmulatorPage::~TEmulatorPage() = default;

QWidget* TEmulatorPage::BuildOptionsPage() {
  auto* Page = new QWidget;
  auto* Form = new QFormLayout(Page);
  // This is only the starting text; ShowSettings replaces it with the stored path.
  CPMPathField = new QLineEdit(QStringLiteral("cpm_drive.bin"));
  CPMPathField->setObjectName(QStringLiteral("eCPM_Path"));
  Form->addRow(QStringLiteral("CP/M drive file:"), CPMPathField);
  auto* Create = new QPushButton(QStringLiteral("Create CPM Drives"));
  Create->setObjectName(QStringLiteral("btnCreateCPMDrives"));
  connect(Create, &QPushButton::clicked, this, &TEmulatorPage::CreateCPMDrivesClicked);
  Form->addRow(Create);
  return Page;
}

QWidget* TEmulatorPage::BuildMessagesPage() {
  MessagesPage = new QWidget;
  auto* Layout = new QVBoxLayout(MessagesPage);
  auto* Form = new QFormLayout;
  UpdateRateBar = new QSlider(Qt::Horizontal);
  UpdateRateBar->setObjectName(QStringLiteral("tbUpdateRate"));
  // The slider starts at the default rate, and ShowSettings later sets it to the stored value.
  UpdateRateBar->setRange(MinUpdateRate, MaxUpdateRate);
  UpdateRateBar->setValue(DefaultUpdateRate);
  Form->addRow(QStringLiteral("Emulator debug update rate."), UpdateRateBar);
  PersistenceBox = new QSpinBox;
  PersistenceBox->setObjectName(QStringLiteral("sePhosphor"));
  PersistenceBox->setRange(MinPhosphorPersistence, MaxPhosphorPersistence);
  PersistenceBox->setValue(DefaultPhosphorPersistence);
  Form->addRow(QStringLiteral("Hex phosphor persistence:"), PersistenceBox);
  Layout->addLayout(Form);
  MessageList = new QListWidget;
  MessageList->setObjectName(QStringLiteral("lbEmuMessages"));
  MessageList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // A single click goes to MessageClicked; a double click goes to the lambda below, which empties
  // the whole list.
  connect(MessageList, &QListWidget::itemClicked, this, &TEmulatorPage::MessageClicked);
  connect(MessageList, &QListWidget::itemDoubleClicked, this, [this] {
    MessageList->clear();
    emit MessagesCleared();
  });
  Layout->addWidget(MessageList, 1);
  return MessagesPage;
}

// The side switches to the messages page for every message, even when the breakpoint code page was
// open.
void TEmulatorPage::AddMessage(const std::string& Text) {
  Side->setCurrentWidget(MessagesPage);
  MessageList->addItem(ToQString(Text));
  MessageList->scrollToBottom();
}

void TEmulatorPage::ShowBreakpointCode() { Side->setCurrentWidget(BreakpointCode); }

void TEmulatorPage::MessageClicked(QListWidgetItem* Item) {
  // The item text is converted to Latin-1 before parsing; for a line that names no place the
  // optional is empty and nothing is emitted.
  if (const std::optional<TReportPlace> Place = ReportLinePlace(ToLatin1(Item->text()))) {
    emit PlaceClicked(ToQString(Place->ShortName), Place->Line);
  }
}

// This runs on every show, so each return to this page puts the focus back on the panel.
void TEmulatorPage::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  TerminalPanel->setFocus(Qt::OtherFocusReason);
}

}  // namespace quor::ui
