// The assembly controller's pages: the assembler page with its panel, sources and report, the
// Symbols memo, the Code page and the Options page; their commands and settings.
#include "shell/assembly/assembly_controller.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "common/file_io.h"
#include "common/text.h"
#include "controls/qt_text.h"
#include "shell/code_page.h"
#include "shell/command_registry.h"
#include "workspace/code_listing.h"

namespace quor::ui {

namespace {

// Used by SaveSymbols' dialog; the first filter matches the .sym name it suggests.
const QString SymbolFilter = QStringLiteral("Symbols (*.sym);;Source (*.asm);;All Files (*)");

// Read-only and unwrapped so that listings keep their columns; the memo is created without a
// parent.
QPlainTextEdit* NewMemo(const QString& Name) {
  auto* Memo = new QPlainTextEdit;
  Memo->setObjectName(Name);
  Memo->setReadOnly(true);
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  return Memo;
}

}  // namespace

// Options receives references to the two widgets made just before it, so those members must come
// earlier in the declaration order for the references to be valid.
TAssemblyController::TAssemblyController(const TShellContext& Context)
    : Context(Context),
      ReportMemo(new TReportMemo),
      OptionsPageWidget(new QWidget),
      PanelOptionsWidget(new QWidget),
      Options(*OptionsPageWidget, *PanelOptionsWidget, Context.Pages) {
  OptionsPageWidget->setObjectName(QStringLiteral("tsOptions"));
  Options.Font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

// Attach must run before the pages are added and before any command runs. It stores the peers that
// the assembly, report and code handlers dereference, and it builds the widgets that
// AddAssemblerPages hands to the tabs.
void TAssemblyController::Attach(TWorkspace& Workspace, const TAssemblyPeers& Peers) {
  Work = &Workspace;
  Navigator = &Peers.Navigator;
  Sources = &Peers.Sources;
  Machine = &Peers.Machine;
  BuildAssemblerPage(Peers.SourceArea);
  SymbolMemo = NewMemo(QStringLiteral("mSymbols"));
  BuildCodePage(Peers.MemoryData);
}

void TAssemblyController::BuildAssemblerPage(QWidget& SourceArea) {
  // The assembly panel, the source tabs and the report under them.
  AssemblerPage = new QWidget;
  AssembleBtn = new QPushButton(QStringLiteral("Assemble"));
  AssembleBtn->setObjectName(QStringLiteral("btnAssemble"));
  // The button and the menu command both call Assemble; the flag says whether emulation follows.
  connect(AssembleBtn, &QPushButton::clicked, this, [this] { Assemble(false); });
  AssembleEmulateBtn = new QPushButton(QStringLiteral("Assemble then Emulate"));
  connect(AssembleEmulateBtn, &QPushButton::clicked, this, [this] { Assemble(true); });
  auto* Panel = new QHBoxLayout;
  Panel->addWidget(AssembleBtn);
  Panel->addWidget(AssembleEmulateBtn);
  // The three counters sit in CountLabels in this order, each placed after its own caption.
  static const char* const CountNames[3] = {"Errors", "Undefined", "Redefined"};
  for (int c = 0; c < 3; ++c) {
    CountLabels[c] = new QLabel;
    CountLabels[c]->setObjectName(QString::fromLatin1(CountNames[c]));
    Panel->addSpacing(12);
    Panel->addWidget(new QLabel(QString::fromLatin1(CountNames[c]) + QLatin1Char(':')));
    Panel->addWidget(CountLabels[c]);
  }
  Panel->addSpacing(12);
  // The options strip takes the rest of the panel's width.
  Panel->addWidget(PanelOptionsWidget, 1);
  ShowCounts(true);

  // A click on a place in the report opens that source at that line.
  connect(ReportMemo, &TReportMemo::PlaceClicked, this,
          [this](const QString& ShortName, int Line) { Navigator->ShowPlace(ShortName, Line); });
  SourceSplitter = new QSplitter(Qt::Vertical);
  SourceSplitter->setObjectName(QStringLiteral("pcQuorSplitter"));
  SourceSplitter->addWidget(&SourceArea);
  SourceSplitter->addWidget(ReportMemo);
  // The sources get three parts of any extra height for the report's one. Because collapsing is
  // off, neither pane can be dragged down to nothing.
  SourceSplitter->setStretchFactor(0, 3);
  SourceSplitter->setStretchFactor(1, 1);
  SourceSplitter->setChildrenCollapsible(false);
  auto* AssemblerLayout = new QVBoxLayout(AssemblerPage);
  AssemblerLayout->setContentsMargins(4, 4, 4, 4);
  AssemblerLayout->addLayout(Panel);
  AssemblerLayout->addWidget(SourceSplitter, 1);
}

void TAssemblyController::BuildCodePage(THexDataProvider& MemoryData) {
  TAppSettings& Settings = Context.Settings;
  CodeView = new TCodePage;
  CodeView->SetDataProvider(MemoryData);
  // The setting is stored before the refresh because RefreshCodePage reads bShowCodeFlags to
  // decide whether to list or clear.
  connect(&CodeView->ShowFlagsBox(), &QCheckBox::toggled, this, [this](bool bOn) {
    Context.Settings.bShowCodeFlags = bOn;
    RefreshCodePage();
  });
  connect(CodeView, &TCodePage::UpdateClicked, this, &TAssemblyController::RefreshCodePage);
  // Pane 0 writes the left panel's settings and any other pane writes the right's. The lambda
  // holds a reference to the settings, which must outlive the page.
  connect(CodeView, &TCodePage::LayoutChanged, this, [&Settings](int PaneID, const TCodePanelLayout& Layout) {
    (PaneID == 0 ? Settings.HexPanelLHS_BPL : Settings.HexPanelRHS_BPL) = Layout.BytesPerLine;
    (PaneID == 0 ? Settings.HexPanelLHS_Address : Settings.HexPanelRHS_Address) = Layout.bShowAddr;
    (PaneID == 0 ? Settings.HexPanelLHS_Text : Settings.HexPanelRHS_Text) = Layout.bShowText;
  });
  connect(CodeView, &TCodePage::ByteDoubleClicked, this, &TAssemblyController::OpenPlantingLine);
  // The listing is rebuilt on any tab switch that leaves the Code page showing, so it is current
  // each time the page is opened.
  connect(&Context.Pages.Tabs(), &QTabWidget::currentChanged, this, [this](int) {
    if (Context.Pages.Shows(CodeView)) RefreshCodePage();
  });
}

void TAssemblyController::AddAssemblerPages() {
  Context.Pages.Add(AssemblerPage, QStringLiteral("Quor"));
  Context.Pages.Add(SymbolMemo, QStringLiteral("Symbols"), this);
  Context.Pages.Add(CodeView, QStringLiteral("Code"), this);
}

void TAssemblyController::AddOptionsPage() {
  Context.Pages.Add(OptionsPageWidget, QStringLiteral("Options"));
  // The Options page is added but starts hidden.
  Context.Pages.SetVisible(OptionsPageWidget, false);
}

void TAssemblyController::RegisterCommands(TCommandRegistry& Commands) {
  Commands.Add(TMenu::mnAssemble, "actAssemble", QStringLiteral("&Assemble"), this, [this] { Assemble(false); });
  AssembleEmulateAction = Commands.Add(
      TMenu::mnAssemble, "actAssembleEmulate", QStringLiteral("Assemble then Emulate"), this,
      [this] { Assemble(true); }, QKeySequence(Qt::CTRL | Qt::Key_F9));
  Commands.Add(TMenu::mnView, "actRescale", QStringLiteral("&Rescale"), this, &TAssemblyController::Rescale);
}

void TAssemblyController::ShowAssemblerPage() { Context.Pages.Show(AssemblerPage); }

// Nothing is restored until a height has been stored. The report gets what is left after 100
// pixels and the sources, but at least 60: with a height of 800 and 500 stored, it gets 200.
void TAssemblyController::RestoreSplit(int Height) {
  if (Context.Settings.pcQuorHeight <= 0) return;
  const int SourcesHeight = static_cast<int>(Context.Settings.pcQuorHeight);
  SourceSplitter->setSizes({SourcesHeight, std::max(Height - 100 - SourcesHeight, 60)});
}

void TAssemblyController::Rescale() {
  // The window height counts as at least MinimumWindowSide. For a height of 900 the sources get
  // (900-100)/4*3 = 600, and the report gets the splitter's current total less 600, but at least
  // 60.
  const int Height = std::max(Context.Window.height(), MinimumWindowSide);
  const int SourcesHeight = (Height - 100) / 4 * 3;
  const QList<int> Sizes = SourceSplitter->sizes();
  const int Total = Sizes.value(0) + Sizes.value(1);
  SourceSplitter->setSizes({SourcesHeight, std::max(Total - SourcesHeight, 60)});
}

void TAssemblyController::SetMemoFont(const QFont& Font) {
  // The report memo is cast so that all three memos share one type in the initializer list.
  for (QPlainTextEdit* Memo : {static_cast<QPlainTextEdit*>(ReportMemo), SymbolMemo, &CodeView->Memo()}) {
    Memo->setFont(Font);
  }
}

void TAssemblyController::RefreshCodePage() {
  // With the flags off, the memo is emptied and the hex panels are not refreshed.
  if (!Context.Settings.bShowCodeFlags) {
    CodeView->Memo().clear();
    return;
  }
  QString Text;
  // Every listing line, the last one included, ends in a newline.
  for (const std::string& Line : CodeFlagsListing(Work->Memory)) Text += ToQString(Line) + QLatin1Char('\n');
  CodeView->Memo().setPlainText(Text);
  CodeView->Refresh();
}

void TAssemblyController::RefreshCodePanels() { CodeView->Refresh(); }

void TAssemblyController::SetCodePanelAddress(int Panel, uint32_t Address) { CodeView->SetBaseAddr(Panel, Address); }

void TAssemblyController::ReportRunMessage(const std::string& Text) {
  // Run messages are dropped unless the assembler page is the one showing.
  if (Context.Pages.Shows(AssemblerPage)) ReportMemo->AppendLine(Text);
}

// Without Shift or Ctrl the byte itself is the source, and Shift wins when both are held. The
// chosen address is mapped to its cell, and that cell's source index and line are what the
// navigator opens.
void TAssemblyController::OpenPlantingLine(uint32_t Address, Qt::KeyboardModifiers Modifiers) {
  const uint32_t Cell = TMemoryImage::CellIndex(Address);
  const TMemoryImage& Memory = Work->Memory;
  uint32_t Source = Cell;
  // With Shift the instruction that last read the byte, with Ctrl the one that last wrote it;
  // a byte the program never read (wrote) has no such instruction.
  if (Modifiers & Qt::ShiftModifier) {
    if (!(Memory.Flags[Cell] & mfRead)) return;
    Source = Memory.ReadStamp[Cell];
  } else if (Modifiers & Qt::ControlModifier) {
    if (!(Memory.Flags[Cell] & mfWritten)) return;
    Source = Memory.WriteStamp[Cell];
  }
  const uint32_t SourceCell = TMemoryImage::CellIndex(Source);
  Navigator->ShowLine(Memory.SourceIndex[SourceCell], Memory.Line[SourceCell]);
}

// Returns true when the page was saved here and false when saving was refused with a warning. It
// returns nullopt for a page that is not this controller's. The flag argument is ignored.
std::optional<bool> TAssemblyController::SaveOnPage(QWidget& Page, bool) {
  if (&Page == SymbolMemo) {
    SaveSymbols();
    return true;
  }
  if (&Page == CodeView) {
    Context.Services.Prompts.Warn(
        &Context.Window,
        QStringLiteral("The monkey didn't teach me how to save this, sorry... Looks like binary? Try adding "
                       "'output_bin \"c:\\fred\",0,$FFFF' in the source..."));
    return false;
  }
  return std::nullopt;
}

QPlainTextEdit* TAssemblyController::FindMemoOnPage(QWidget& Page) {
  if (&Page == SymbolMemo) return SymbolMemo;
  if (&Page == CodeView) return &CodeView->Memo();
  return nullptr;
}

void TAssemblyController::SaveSymbols() {
  TUserPrompts& Prompts = Context.Services.Prompts;
  // The suggested name is the main source's name with a .sym extension, or NewSourceName's when
  // the main source has no name.
  const std::string& Main = Work->Sources.Slot(0).FileName;
  const std::string Suggested =
      std::filesystem::path(Main.empty() ? std::string(NewSourceName) : Main).replace_extension(".sym").string();
  const QString FileName = Prompts.SaveFileName(&Context.Window, SymbolFilter, FromFileName(Suggested));
  // An empty name means the dialog was cancelled, so nothing is written.
  if (FileName.isEmpty()) return;
  std::string Text = ToLatin1(SymbolMemo->toPlainText());
  std::string Lines;
  // Each line that ForEachLine yields is written with a CR LF ending.
  ForEachLine(Text, [&](std::string_view Line) { (Lines += Line) += "\r\n"; });
  std::string Error;
  // WriteFileAtomically fills Error on failure, and the warning names both the file and that
  // error.
  if (!WriteFileAtomically(ToFileName(FileName), Lines, Error)) {
    Prompts.Warn(&Context.Window, FromFileName("Could not save " + ToFileName(FileName) + ": " + Error));
  }
}

void TAssemblyController::ShowSettings(const TLayeredSettings& Stored) {
  const TAppSettings& Settings = Context.Settings;
  bHeavenOrHell = ReadHeavenOrHell(Stored);
  {
    // The box is set with its signals blocked, so restoring the setting neither writes it back nor
    // rebuilds the listing.
    const QSignalBlocker Quiet(&CodeView->ShowFlagsBox());
    CodeView->ShowFlagsBox().setChecked(Settings.bShowCodeFlags);
  }
  // Pane 0 is the left panel and pane 1 the right; the bytes per line is narrowed to int for the
  // layout.
  CodeView->ApplyLayout(
      0, {static_cast<int>(Settings.HexPanelLHS_BPL), Settings.HexPanelLHS_Address, Settings.HexPanelLHS_Text});
  CodeView->ApplyLayout(
      1, {static_cast<int>(Settings.HexPanelRHS_BPL), Settings.HexPanelRHS_Address, Settings.HexPanelRHS_Text});
}

void TAssemblyController::KeepSettings(TLayeredSettings&) {
  // Only the sources pane's height is kept; RestoreSplit works out the report's height from the
  // window height.
  Context.Settings.pcQuorHeight = SourceSplitter->sizes().value(0);
}

}  // namespace quor::ui
