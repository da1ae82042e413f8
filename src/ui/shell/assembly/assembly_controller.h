#pragma once
// Assembly: the assembler page (the Assemble buttons, the counts and the option controls a
// source puts on the panel, the sources above the report), the Symbols, Code and Options
// pages, the Assemble command with its busy state and its abort, and the hidden page. It is
// the assembly's report, activity and environment host. What callers read of an assembly's
// outcome (counts, abort, multipass run, memory windows, comparison) is read here.
#include <QFont>
#include <QObject>
#include <string>
#include <vector>

#include "assembler/assembly_host.h"
#include "emulator/hex_panel.h"
#include "shell/assembly/assembly_pages.h"
#include "shell/editors/source_services.h"
#include "shell/emulator/assembly_machine.h"
#include "shell/qt_option_controls.h"
#include "shell/report_memo.h"
#include "shell/settings/settings_part.h"
#include "shell/shell_context.h"
#include "workspace/workspace.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

namespace quor::ui {

class TCodePage;
class TCommandRegistry;

// The other controllers' parts an assembly uses.
struct TAssemblyPeers {
  TSourceNavigator& Navigator;
  TSourceBuild& Sources;
  TAssemblyMachine& Machine;
  // The source tabs, placed above the report.
  QWidget& SourceArea;
  // The bytes the code panels show.
  THexDataProvider& MemoryData;
};

class TAssemblyController final : public QObject,
                                  public TReportSink,
                                  public TActivityHost,
                                  public TEnvironmentHost,
                                  public TAssemblyPages,
                                  public TSettingsPart,
                                  private TPageCommands {
  Q_OBJECT

 public:
  // Makes what the hosts write to: the report and the option controls' areas.
  explicit TAssemblyController(const TShellContext& Context);

  // Builds the pages over the workspace (which outlives them).
  void Attach(TWorkspace& Workspace, const TAssemblyPeers& Peers);
  // Quor (the assembler page), Symbols and Code.
  void AddAssemblerPages();
  // Options, hidden until a source makes controls for it.
  void AddOptionsPage();
  // Assemble: Assemble and Assemble then Emulate; View: Rescale.
  void RegisterCommands(TCommandRegistry& Commands);

  // The Assemble command; with bThenEmulate the machine runs after a successful assembly. A
  // press while an assembly runs (from the events it lets through) stops it.
  void Assemble(bool bThenEmulate);
  bool Assembling() const { return bAssembling; }
  // True when an assembly runs: it is stopped, and the window closes once it has.
  bool AbortForClose();
  void ShowAssemblerPage();
  // The sources' share of the assembler page as the settings keep it, for a window Height high.
  void RestoreSplit(int Height);
  // A new main source: the report and the counts spoke of the old one.
  void ForgetAssembly();
  void SetMemoFont(const QFont& Font);

  QPushButton& AssembleButton() { return *AssembleBtn; }
  TReportMemo& Report() { return *ReportMemo; }
  QPlainTextEdit& SymbolsMemo() { return *SymbolMemo; }
  TCodePage& CodePage() { return *CodeView; }
  TQtOptionControls& OptionControls() { return Options; }

  // TReportSink
  void OutputLine(std::string_view Text) override { ReportMemo->AppendLine(Text); }
  void MarkLine(int cSourceListPos, int32_t Line, std::string_view Text) override;
  void ClearErrorMarks() override;
  // TActivityHost: the window works while an assembly runs; Abort asks it to stop.
  bool ProcessEvents() override;
  void ShowStatus(std::string_view Text) override;
  // TEnvironmentHost; commands run through the system's command interpreter.
  void ProcessorSelected(TCPU_Type CPU) override { emit ProcessorSet(CPU); }
  void MachineGeneric() override {}  // the generic model is the only one
  void SetColour(int32_t Slot, int32_t Colour, bool bBold) override;
  void ShowSymbolListing(const std::vector<std::string>& Lines) override;
  // The link's blocks and console reach the link through the workspace.
  void ClearLinkBlocks() override {}
  void AddLinkBlock(uint32_t, uint32_t) override {}
  void LinkConsoleLine() override {}
  void RunCommand(const std::string& Command, const std::string& Directory) override;
  // TAssemblyPages
  void RefreshCodePanels() override;
  void SetCodePanelAddress(int Panel, uint32_t Address) override;
  void ReportRunMessage(const std::string& Text) override;
  // TSettingsPart
  void ShowSettings(const TLayeredSettings& Stored) override;
  void KeepSettings(TLayeredSettings& Stored) override;

 signals:
  // An assembly starts (true) or has ended (false).
  void BusyChanged(bool bBusy);
  // A source selected the processor.
  void ProcessorSet(quor::TCPU_Type CPU);
  // A source's colour request ($BBGGRR).
  void ColourRequested(int32_t Slot, uint32_t Colour, bool bBold);

 private:
  // --- assembly_controller.cpp
  void BuildAssemblerPage(QWidget& SourceArea);
  void BuildCodePage(THexDataProvider& MemoryData);
  void RefreshCodePage();
  void OpenPlantingLine(uint32_t Address, Qt::KeyboardModifiers Modifiers);
  void SaveSymbols();
  void Rescale();
  std::optional<bool> SaveOnPage(QWidget& Page, bool bSaveAs) override;
  QPlainTextEdit* FindMemoOnPage(QWidget& Page) override;

  // --- assembly_run.cpp
  void RunAssembly();
  void AfterAssembly(TAssemblyOutcome Outcome);
  void SetBusy(bool bBusy);
  void ShowCounts(bool bKnown);
  void ApplyAssemblerSettings();

  // --- history_page.cpp
  void ShowHistoryPage();

  TShellContext Context;
  TWorkspace* Work = nullptr;
  TSourceNavigator* Navigator = nullptr;
  TSourceBuild* Sources = nullptr;
  TAssemblyMachine* Machine = nullptr;

  // The hosts' widgets exist before the hosts.
  TReportMemo* ReportMemo;
  QWidget* OptionsPageWidget;
  QWidget* PanelOptionsWidget;
  TQtOptionControls Options;

  // The assembler page: the panel's buttons and counts, the sources above the report.
  QWidget* AssemblerPage = nullptr;
  QPushButton* AssembleBtn = nullptr;
  QPushButton* AssembleEmulateBtn = nullptr;
  QLabel* CountLabels[3] = {};
  QSplitter* SourceSplitter = nullptr;
  // Off while an assembly runs, like its button.
  QAction* AssembleEmulateAction = nullptr;
  // The other pages; the hidden one is made when it is first asked for.
  QPlainTextEdit* SymbolMemo = nullptr;
  TCodePage* CodeView = nullptr;
  QPlainTextEdit* HistoryPage = nullptr;

  bool bHeavenOrHell = false;
  bool bAssembling = false;
  bool bAbortRequested = false;
  bool bCloseAfterAssembly = false;
};

}  // namespace quor::ui
