#pragma once
// The main window: the page row (the assembler page with its source tabs and report, the
// Symbols, Code, Options, Configuration and Notes pages), the menus and the status bar. It owns
// the workspace and the adapters of the core's host interfaces, and wires the pages to them;
// what it shows comes from the core's models and what it does goes to them. Its members are
// grouped below by the file that defines them.
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "controls/qt_clipboard.h"
#include "editor/document/editor_clock.h"
#include "editor/commands/find_request.h"
#include "editor/files/support_files.h"
#include "settings/app_settings.h"
#include "emulator/hex_memory_data.h"
#include "emulator/register_display.h"
#include "shell/assembly_hosts.h"
#include "shell/emulator_panel.h"
#include "shell/memory_windows.h"
#include "shell/qt_one_shot_timer.h"
#include "shell/qt_option_controls.h"
#include "shell/qt_serial_port.h"
#include "shell/run_view.h"
#include "shell/source_tabs.h"
#include "shell/user_prompts.h"
#include "workspace/headless_hosts.h"
#include "workspace/recent_files.h"
#include "workspace/workspace.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;

namespace quor::ui {

class TCodePage;
class TConfigPage;
class TEmulatorPage;
class TFindDialog;
class TProfilePage;
class TStimulationPage;
class TTandorPage;
class TVelkaPage;

// What the window is given from outside: where settings and support files live, and who
// answers its questions. The program passes the real ones; the tests their own.
struct TMainWindowServices {
  TSettingsStore& Settings;
  TSupportFiles& SupportFiles;
  TUserPrompts& Prompts;
};

class TMainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Reads the settings and opens the startup source: FileArgument when it names an existing
  // file, else the last main source.
  TMainWindow(const TMainWindowServices& Services, const std::string& FileArgument = {});
  ~TMainWindow() override;

  // For the tests, the scenes and the benchmarks: the window's parts as a user sees them.
  TWorkspace& Workspace() { return *Work; }
  TSourceTabs& Sources() { return *SourceTabs; }
  TReportMemo& Report() { return *ReportMemo; }
  QPushButton& AssembleButton() { return *AssembleBtn; }
  QTabWidget& PageRow() { return *Pages; }
  TConfigPage& Configuration() { return *ConfigPage; }
  QPlainTextEdit& SymbolsMemo() { return *SymbolMemo; }
  TEmulatorPanel& EmulatorPanel() { return *EmuPanel; }
  TEmulatorPage& EmulatorPage() { return *EmuPage; }
  TCodePage& CodePage() { return *CodeView; }
  TProfilePage& ProfilePage() { return *Profile; }
  TStimulationPage& StimulationPage() { return *Stimulus; }
  QPlainTextEdit& DebuggingMemo() { return *DebugMemo; }
  TVelkaPage& VelkaPage() { return *Velka; }
  TTandorPage& TandorPage() { return *TandorView; }
  TMemoryWindows& MemoryWindows() { return *MemoryForms; }
  TRunControl& RunControl() { return *Run; }
  TQtOptionControls& OptionControls() { return Options; }
  TFindDialog& FindDialog();
  QLabel& StatusText() { return *StatusLabel; }
  QLabel& PositionText() { return *PositionLabel; }
  const TAppSettings& Settings() const { return AppSettings; }
  QAction* Action(const QString& ObjectName) const;
  bool Assembling() const { return bAssembling; }

  // --- main_window_files.cpp
  void NewSource();
  void NewGeneric();
  void OpenSource();
  // Opens a main source (QuorLoadMainSource); false when it cannot be read (with a warning
  // when bWarn).
  bool LoadMainSource(const std::string& FileName, bool bWarn = true);
  bool SaveSource(bool bSaveAs);
  void SaveAll();
  // Asks about every modified source; false when the user cancelled.
  bool CheckSave();

  // --- main_window_assemble.cpp
  // The Assemble command; with bThenEmulate the machine runs after a successful assembly.
  void Assemble(bool bThenEmulate);
  void StopEmulation();

  // --- main_window_emulator.cpp
  // The emulator page in front; the run is then followed there.
  void ShowEmulatorPage();
  void ShowAssemblerPage();
  // ShowRegisters: the register fields, the instruction at PC and the register panel's memory
  // lines when the emulator page shows, the run line when asked, and every hex view.
  void ShowRegisters(bool bMarkRunLine);
  void StepEmulation();
  void RunEmulation();
  void ResetProcessor();
  // "DBG": the Debugging page with the memory's SetMem lines.
  void ShowDebugPage();
  void ToggleEmulatorPanel();
  void EmulatorToggleFollow();
  void SetFollowExecution(bool bFollow);
  void ExportProfileData();
  // HexPanelSetBaseAddr.
  void HexPanelSetBaseAddr(int PaneID, uint32_t Value);

  // --- main_window_velka.cpp
  void VelkaDisassemble();
  void VelkaCopyToQuor();
  void VelkaNew();
  void VelkaOpen();
  bool VelkaSave(bool bSaveAs);
  // Yes when the definition may go (saved, or not modified); No when the user let it go;
  // Cancel stops the operation that asked.
  TSaveAnswer VelkaCheckSave();
  void ShowVelkaHelp();

  // --- main_window_tandor.cpp
  // The open button: the selector's Name (empty or "0" closes the port).
  void OpenTandorPort(const QString& Name);
  // "Send Code To Tandor" and "Send Assembled Code".
  void SendToTandor();

  // --- main_window_editors.cpp
  // Find on the assembler page searches the sources; on the Symbols and Code pages, the memo.
  void FindInSources();
  void FindNext(bool bForward);
  void GotoDefinition();
  void CopyForWebPost();
  void SetEditorFont(const QFont& Font);
  // The editor of the source tab shown (the main source's when none matches).
  TSourcePage& ActiveSource();

 protected:
  void closeEvent(QCloseEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // --- main_window.cpp
  void BuildPages();
  void BuildStatusBar();
  void ConnectHosts();
  void Idle();
  void BuildCodePage();

  // --- main_window_actions.cpp
  void BuildMenus();
  QAction* AddAction(QMenu* Menu, const QString& Name, const QString& Text, const QKeySequence& Shortcut,
                     void (TMainWindow::*Slot)());
  void RefillRecentMenu();
  void SetCommandsEnabled(bool bEnabled);

  // --- main_window_files.cpp
  void OpenRecent(const QString& FileName);
  void StartNewMain();
  void ForgetAssembly();
  bool SaveSlot(int cSlot, bool bSilent);
  void SaveBackups();
  void CleanBackups();
  void SaveSymbols();
  void SetMainCaption();

  // --- main_window_assemble.cpp
  void RunAssembly();
  void ShowHistoryPage();
  void AfterAssembly(TAssemblyOutcome Outcome);
  void UpdateUserFields();
  void ApplyUserColumn();
  void ShowCounts(bool bKnown);
  void RefreshCodePage();
  void ApplyAssemblerSettings();
  void ApplyBreakpointTabs();

  // --- main_window_editors.cpp
  void EditorCreated(TSourcePage* Page);
  // The memo that Find searches on the page shown, or null.
  QPlainTextEdit* ActiveMemo() const;
  void FindInMemo(QPlainTextEdit& Memo, bool bFurther);
  void EditorFindRequest(TPNXEditor* Editor);
  void EditorFindNext(TPNXEditor* Editor, bool bForward);
  void EditorNextDocument(TPNXEditor* Editor, TFindNextReason Reason, bool bForward);
  void EditorLineFound(TPNXEditor* Editor);
  void EditorToolEvent(int N);
  void ChooseEditorFont();
  void TidySource(bool bUglify);
  void StepSourceTab(int Step);
  void UpdateOverlay();
  void ApplyColour(int32_t Slot, uint32_t Colour, bool bBold);
  void Gamble();

  // --- main_window_margin.cpp
  void ConnectBreakpointMargin(TSourcePage& Page);
  bool PaintBreakpointMargin(int cSlot, QPainter& Painter, const QRect& Field, int32_t L);

  // --- main_window_emulator.cpp
  void BuildEmulatorPages();
  void ConnectEmulator();
  void ConnectRunView();
  void DrawRegisterPanelFrame();
  void ShowProfileFields();
  void ShowRunLine(bool bFollow);
  void EnterRegister(TRegisterField Field, const QString& Text);
  void SetCPUType(int Index);
  void ChangeMachine();
  void EmulationMsg(const std::string& Text);
  std::string PlaceTextForStop(uint16_t Address);
  void OpenSourceAt(const QString& ShortName, int Line);
  void OpenPlantingLine(uint32_t Address, Qt::KeyboardModifiers Modifiers);
  void UpdateMemoryWindowContents();
  void ApplyEmulatorOption(TEmulatorOption Option, bool bOn);
  void CreateCPMDrives();
  // The function keys F4, F7, F8 and F9, taken before any control; true when Key was one.
  bool FunctionKey(int Key);
  // "Enable Data Breakpoints" and the menu's Disable All and Enable All.
  void SetDataBreakpointsOption(bool bEnabled);
  bool InsideWindow(QObject* Watched) const;

  // --- main_window_tandor.cpp
  void BuildTandorPage();
  void ConnectLink();
  // The emulated target's queued reply runs at the next turn of the event loop, as the idle
  // handler would run it, until the link waits for nothing.
  void ServiceLink();
  void ReadTandorSettings();

  // --- main_window_velka.cpp
  void BuildVelkaPage();
  void ApplyVelkaVisibility();
  void SetVelkaFileName(const std::string& FileName);

  // --- main_window_settings.cpp
  void ReadSettings(const std::string& FileArgument);
  void ReadEmulatorSettings();
  void WriteSettings();
  void WriteEmulatorSettings();
  void RestoreGeometry();
  void ApplyFlag(bool TAppSettings::*Flag);
  // The editor font of the settings on every editor and memo.
  void ApplyEditorFont();
  // The editors' text font, for the memos and (when asked) the memory panels.
  QFont EditorFont() const;
  void SelectProcessor(int Index);
  void Rescale();

  TMainWindowServices Services;
  TAppSettings AppSettings;
  bool bHeavenOrHell = false;
  TRecentFiles Recent;

  // Widgets the hosts write to exist before the hosts.
  TReportMemo* ReportMemo;
  QLabel* StatusLabel;
  QLabel* PositionLabel;
  QWidget* OptionsPageWidget;
  QWidget* PanelOptionsWidget;

  TQtReportSink ReportSink;
  TQtActivityHost Activity;
  TQtOptionControls Options;
  TMemoryStimulation Stimulation;
  TQtEnvironmentHost Environment;
  TQtEmulatorHost EmulatorHost;
  std::unique_ptr<TWorkspace> Work;
  std::unique_ptr<TQtRunControlView> RunView;
  std::unique_ptr<TRunControl> Run;
  THexMemoryData HexData;
  std::unique_ptr<TMemoryWindows> MemoryForms;
  std::unique_ptr<TQtVelkaHost> VelkaHost;
  // The link's port and reply timer go before the workspace whose link they call.
  TQtSerialPort LinkPort;
  TQtOneShotTimer LinkTimer;
  bool bLinkServiceQueued = false;

  TQtClipboard Clipboard;
  TSystemClock Clock;
  TSharedEditorModes Modes;

  QTabWidget* Pages = nullptr;
  QWidget* AssemblerPage = nullptr;
  QSplitter* SourceSplitter = nullptr;
  TSourceTabs* SourceTabs = nullptr;
  QPushButton* AssembleBtn = nullptr;
  QPushButton* AssembleEmulateBtn = nullptr;
  QLabel* CountLabels[3] = {};
  QPlainTextEdit* SymbolMemo = nullptr;
  TCodePage* CodeView = nullptr;
  QWidget* MainArea = nullptr;
  TEmulatorPanel* EmuPanel = nullptr;
  TEmulatorPage* EmuPage = nullptr;
  TProfilePage* Profile = nullptr;
  TStimulationPage* Stimulus = nullptr;
  QPlainTextEdit* DebugMemo = nullptr;
  TVelkaPage* Velka = nullptr;
  TTandorPage* TandorView = nullptr;
  QPointer<QWidget> VelkaHelp;
  QPushButton* TogglePanelBtn = nullptr;
  bool bFollowExecution = true;
  bool bTerminalRefreshQueued = false;
  // The margin press that a Shift-drag continues from; cSlot -1 when none.
  struct TMarginDrag {
    int cSlot = -1;
    int32_t Line = 0;
    QPoint Press;
  } MarginDrag;
  QPlainTextEdit* NotesMemo = nullptr;
  TConfigPage* ConfigPage = nullptr;
  QMenu* RecentMenu = nullptr;
  QAction* GotoDefinitionAction = nullptr;
  QPointer<TFindDialog> Finder;
  TFindRequest LastFind;

  QTimer IdleTimer;
  bool bAssembling = false;
  bool bCloseAfterAssembly = false;
  bool bAssembledOK = false;
  int32_t cOverlaySrcID = -1;
  int32_t cOverlaySrcLine = 0;
};

}  // namespace quor::ui
