#include "shell/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/qt_text.h"
#include "editor/files/support_files.h"
#include "shell/code_page.h"
#include "shell/config_page.h"
#include "shell/emulator_page.h"
#include "shell/find_dialog.h"

namespace quor::ui {

namespace {

// The status text and the idle work (caret position, symbol overlay) are refreshed this often.
constexpr int IdleInterval = 100;

QPlainTextEdit* NewMemo(const QString& Name, bool bReadOnly) {
  auto* Memo = new QPlainTextEdit;
  Memo->setObjectName(Name);
  Memo->setReadOnly(bReadOnly);
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  return Memo;
}

}  // namespace

TMainWindow::TMainWindow(const TMainWindowServices& Services, const std::string& FileArgument)
    : Services(Services),
      ReportMemo(new TReportMemo),
      StatusLabel(new QLabel),
      PositionLabel(new QLabel),
      OptionsPageWidget(new QWidget),
      PanelOptionsWidget(new QWidget),
      ReportSink(*ReportMemo),
      Activity(*StatusLabel),
      Options(*OptionsPageWidget, *PanelOptionsWidget),
      Work(std::make_unique<TWorkspace>(TAssemblyHosts{ReportSink, Activity, Options, Stimulation, Environment},
                                        EmulatorHost)),
      HexData(Work->Machine) {
  // Nothing is compiled before the window has started up: the tabs' texts come first.
  Work->BreakpointTabs.bStartUpComplete = false;
  WriteMissingSupportFiles(Services.SupportFiles);
  Recent.Load(Services.SupportFiles);
  BuildPages();
  RunView = std::make_unique<TQtRunControlView>(*EmuPanel, EmuPage->Breakpoints());
  Run = std::make_unique<TRunControl>(Work->Machine, Work->DebugOutput, *RunView);
  RunView->Attach(*Run);
  ConnectRunView();
  BuildStatusBar();
  BuildMenus();
  ConnectHosts();
  SourceTabs->OpenEditor(0);
  StartNewMain();
  Work->Memory.Reset();
  ReadSettings(FileArgument);
  Work->BreakpointTabs.bStartUpComplete = true;
  Work->CompileAllBreakpointTabs();
  ApplyBreakpointTabs();
  ShowAssemblerPage();
  qApp->installEventFilter(this);
  IdleTimer.setInterval(IdleInterval);
  connect(&IdleTimer, &QTimer::timeout, this, &TMainWindow::Idle);
  IdleTimer.start();
}

TMainWindow::~TMainWindow() {
  qApp->removeEventFilter(this);
  IdleTimer.stop();
  Run->EmuStop();
  MemoryForms.reset();
  // The editors refer to the workspace and the editor services: they go first.
  delete Pages;
  Pages = nullptr;
}

void TMainWindow::BuildPages() {
  Pages = new QTabWidget(this);
  Pages->setObjectName(QStringLiteral("pcMainApp"));

  // The assembler page: the assembly panel, the source tabs and the report under them.
  AssemblerPage = new QWidget;
  AssembleBtn = new QPushButton(QStringLiteral("Assemble"));
  AssembleBtn->setObjectName(QStringLiteral("btnAssemble"));
  connect(AssembleBtn, &QPushButton::clicked, this, [this] { Assemble(false); });
  AssembleEmulateBtn = new QPushButton(QStringLiteral("Assemble then Emulate"));
  connect(AssembleEmulateBtn, &QPushButton::clicked, this, [this] { Assemble(true); });
  auto* Panel = new QHBoxLayout;
  Panel->addWidget(AssembleBtn);
  Panel->addWidget(AssembleEmulateBtn);
  static const char* const CountNames[3] = {"Errors", "Undefined", "Redefined"};
  for (int c = 0; c < 3; ++c) {
    CountLabels[c] = new QLabel;
    CountLabels[c]->setObjectName(QString::fromLatin1(CountNames[c]));
    Panel->addSpacing(12);
    Panel->addWidget(new QLabel(QString::fromLatin1(CountNames[c]) + QLatin1Char(':')));
    Panel->addWidget(CountLabels[c]);
  }
  Panel->addSpacing(12);
  Panel->addWidget(PanelOptionsWidget, 1);
  ShowCounts(true);

  const TSourceEditorSetup Setup{{Clipboard, Clock, Modes}, Work->KeywordColouring(), Services.SupportFiles};
  SourceTabs = new TSourceTabs(Work->Sources, Setup);
  connect(SourceTabs, &TSourceTabs::EditorCreated, this, &TMainWindow::EditorCreated);
  ReportSink.AttachSources(*SourceTabs);
  connect(ReportMemo, &TReportMemo::PlaceClicked, this, [this](const QString& ShortName, int Line) {
    const int cSlot = Work->Sources.FindSourceTabName(ToLatin1(ShortName));
    if (TSourcePage* Page = SourceTabs->Page(cSlot)) {
      Page->Editor().ShowLine(Line);
      EditorLineFound(&Page->Editor());
    }
  });
  SourceSplitter = new QSplitter(Qt::Vertical);
  SourceSplitter->setObjectName(QStringLiteral("pcQuorSplitter"));
  SourceSplitter->addWidget(SourceTabs);
  SourceSplitter->addWidget(ReportMemo);
  SourceSplitter->setStretchFactor(0, 3);
  SourceSplitter->setStretchFactor(1, 1);
  SourceSplitter->setChildrenCollapsible(false);
  auto* AssemblerLayout = new QVBoxLayout(AssemblerPage);
  AssemblerLayout->setContentsMargins(4, 4, 4, 4);
  AssemblerLayout->addLayout(Panel);
  AssemblerLayout->addWidget(SourceSplitter, 1);
  Pages->addTab(AssemblerPage, QStringLiteral("Quor"));

  SymbolMemo = NewMemo(QStringLiteral("mSymbols"), true);
  Pages->addTab(SymbolMemo, QStringLiteral("Symbols"));

  BuildCodePage();
  BuildEmulatorPages();
  BuildTandorPage();

  OptionsPageWidget->setObjectName(QStringLiteral("tsOptions"));
  Pages->addTab(OptionsPageWidget, QStringLiteral("Options"));
  Pages->setTabVisible(Pages->indexOf(OptionsPageWidget), false);
  Options.OnPageShown = [this](bool bShown) { Pages->setTabVisible(Pages->indexOf(OptionsPageWidget), bShown); };
  Options.Font = QFontDatabase::systemFont(QFontDatabase::FixedFont);

  ConfigPage = new TConfigPage(AppSettings);
  connect(ConfigPage, &TConfigPage::FlagChanged, this, &TMainWindow::ApplyFlag);
  connect(ConfigPage, &TConfigPage::ProcessorChanged, this, &TMainWindow::SelectProcessor);
  connect(ConfigPage, &TConfigPage::SetFontRequested, this, &TMainWindow::ChooseEditorFont);
  connect(ConfigPage, &TConfigPage::DeleteEditorDefFilesRequested, this,
          [this] { DeleteEditorDefFiles(this->Services.SupportFiles); });
  Pages->addTab(ConfigPage, QStringLiteral("Configuration"));

  NotesMemo = NewMemo(QStringLiteral("mUserNotes"), false);
  NotesMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Pages->addTab(NotesMemo, QStringLiteral("Notes"));
  BuildVelkaPage();

  // The emulator side panel stands at the right of the pages; the corner button hides it.
  MainArea = new QWidget;
  auto* MainLayout = new QHBoxLayout(MainArea);
  MainLayout->setContentsMargins(0, 0, 0, 0);
  MainLayout->addWidget(Pages, 1);
  MainLayout->addWidget(EmuPanel);
  TogglePanelBtn = new QPushButton(QStringLiteral("Show/Hide EmulatorPanel ->"));
  TogglePanelBtn->setObjectName(QStringLiteral("btnToggleEmulatorPanel"));
  TogglePanelBtn->setFlat(true);
  connect(TogglePanelBtn, &QPushButton::clicked, this, &TMainWindow::ToggleEmulatorPanel);
  Pages->setCornerWidget(TogglePanelBtn, Qt::TopRightCorner);
  setCentralWidget(MainArea);
}

void TMainWindow::BuildCodePage() {
  CodeView = new TCodePage;
  CodeView->SetDataProvider(HexData);
  connect(&CodeView->ShowFlagsBox(), &QCheckBox::toggled, this, [this](bool bOn) {
    AppSettings.bShowCodeFlags = bOn;
    RefreshCodePage();
  });
  connect(CodeView, &TCodePage::UpdateClicked, this, &TMainWindow::RefreshCodePage);
  connect(CodeView, &TCodePage::LayoutChanged, this, [this](int PaneID, const TCodePanelLayout& Layout) {
    (PaneID == 0 ? AppSettings.HexPanelLHS_BPL : AppSettings.HexPanelRHS_BPL) = Layout.BytesPerLine;
    (PaneID == 0 ? AppSettings.HexPanelLHS_Address : AppSettings.HexPanelRHS_Address) = Layout.bShowAddr;
    (PaneID == 0 ? AppSettings.HexPanelLHS_Text : AppSettings.HexPanelRHS_Text) = Layout.bShowText;
  });
  connect(CodeView, &TCodePage::ByteDoubleClicked, this, &TMainWindow::OpenPlantingLine);
  Pages->addTab(CodeView, QStringLiteral("Code"));
  connect(Pages, &QTabWidget::currentChanged, this, [this](int) {
    if (Pages->currentWidget() == CodeView) RefreshCodePage();
  });
}

void TMainWindow::BuildStatusBar() {
  PositionLabel->setMinimumWidth(PositionLabel->fontMetrics().horizontalAdvance(QStringLiteral("00000:0000")));
  statusBar()->addWidget(PositionLabel);
  statusBar()->addWidget(StatusLabel, 1);
}

void TMainWindow::ConnectHosts() {
  Environment.OnProcessor = [this](TCPU_Type CPU) {
    AppSettings.combCPUType = CPU == ct6309 ? 1 : 0;
    ConfigPage->Reload();
  };
  Environment.OnColour = [this](int32_t Slot, uint32_t Colour, bool bBold) { ApplyColour(Slot, Colour, bBold); };
  Environment.OnSymbols = [this](const std::vector<std::string>& Lines) {
    QString Text;
    for (const std::string& Line : Lines) Text += ToQString(Line) + QLatin1Char('\n');
    SymbolMemo->setPlainText(Text);
  };
  ConnectEmulator();
  ConnectLink();
}

void TMainWindow::ShowAssemblerPage() { Pages->setCurrentWidget(AssemblerPage); }

void TMainWindow::Idle() {
  ServiceLink();
  if (Pages->currentWidget() == AssemblerPage) {
    const TPNXEditor& Editor = ActiveSource().Editor();
    PositionLabel->setText(QStringLiteral("%1:%2").arg(Editor.CurrentLine()).arg(Editor.CaretColumn()));
    if (!bAssembling) UpdateOverlay();
  } else if (auto* Memo = qobject_cast<QPlainTextEdit*>(Pages->currentWidget())) {
    const QTextCursor Cursor = Memo->textCursor();
    PositionLabel->setText(QStringLiteral("%1:%2").arg(Cursor.blockNumber() + 1).arg(Cursor.positionInBlock() + 1));
  } else {
    PositionLabel->clear();
  }
}

void TMainWindow::closeEvent(QCloseEvent* Event) {
  if (bAssembling) {
    // The assembly runs inside this window's event handling: stop it, then close.
    bCloseAfterAssembly = true;
    Activity.RequestAbort();
    Event->ignore();
    return;
  }
  const bool bClose = CheckSave();
  WriteSettings();  // whatever the answer
  if (!bClose) {
    Event->ignore();
    return;
  }
  Run->EmuStop();
  Event->accept();
}

}  // namespace quor::ui
