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
#include "editor/editor_clock.h"
#include "editor/find_request.h"
#include "editor/support_files.h"
#include "settings/app_settings.h"
#include "shell/assembly_hosts.h"
#include "shell/qt_option_controls.h"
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

class TConfigPage;
class TFindDialog;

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

 private:
  // --- main_window.cpp
  void BuildPages();
  void BuildStatusBar();
  void ConnectHosts();
  void Idle();
  void ShowAssemblerPage();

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
  void AfterAssembly(TAssemblyOutcome Outcome);
  void UpdateUserFields();
  void ApplyUserColumn();
  void ShowCounts(bool bKnown);
  void RefreshCodePage();
  void ShowRunLine();
  void ApplyAssemblerSettings();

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
  bool PaintBreakpointMargin(int cSlot, QPainter& Painter, const QRect& Field, int32_t L);

  // --- main_window_settings.cpp
  void ReadSettings(const std::string& FileArgument);
  void WriteSettings();
  void RestoreGeometry();
  void ApplyFlag(bool TAppSettings::*Flag);
  // The editor font of the settings on every editor and memo.
  void ApplyEditorFont();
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
  TQtRunControlView RunView;
  std::unique_ptr<TRunControl> RunControl;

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
  QPlainTextEdit* CodeMemo = nullptr;
  QCheckBox* ShowCodeFlagsBox = nullptr;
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
