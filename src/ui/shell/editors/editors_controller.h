#pragma once
// The source editors and their files: the source tabs; New, New Generic, Open, the recent
// files, Save, Save As, Save All and the backups; Find, Find Next and Go to Definition with the
// symbol overlay; the editor font, colours, the reformatter and the copy for web posts; the
// editors' user column. The other controllers reach the sources through the interfaces of
// source_services.h.
#include <QFont>
#include <QObject>
#include <QPointer>
#include <string>
#include <vector>

#include "controls/qt_clipboard.h"
#include "editor/commands/find_request.h"
#include "editor/document/editor_clock.h"
#include "editor/editor_host.h"
#include "shell/config_page.h"
#include "shell/editors/source_services.h"
#include "shell/settings/settings_part.h"
#include "shell/shell_context.h"
#include "shell/source_tabs.h"
#include "workspace/recent_files.h"
#include "workspace/workspace.h"

class QAction;
class QMenu;
class QPlainTextEdit;

namespace quor::ui {

class TCommandRegistry;
class TFindDialog;

class TEditorsController final : public QObject,
                                 public TSourceNavigator,
                                 public TSourceBuild,
                                 public TMainSource,
                                 public TSettingsPart {
  Q_OBJECT

 public:
  explicit TEditorsController(const TShellContext& Context);
  ~TEditorsController() override;

  // Writes the missing support files, reads the recent files and makes the source tabs over
  // the workspace's slots (the workspace outlives the tabs).
  void Attach(TWorkspace& Workspace);
  // File and Edit, and View's Gamble.
  void RegisterCommands(TCommandRegistry& Commands);
  // The main source's editor, empty: the window's first state.
  void Start();
  // FileArgument when it names an existing file, else the last main source.
  void OpenStartupSource(const std::string& FileArgument);
  // The caret's place in the status bar and the symbol under the mouse.
  void Idle();

  // What the assembler page holds above the report.
  QWidget& SourceArea();
  TSourceTabs& Sources() { return *SourceTabs; }
  // The editor of the source tab shown (the main source's when none matches).
  TSourcePage& ActiveSource();
  TFindDialog& FindDialog();

  // --- source_files.cpp
  void NewSource();
  void NewGeneric();
  void OpenSource();
  // Opens a main source; false when it cannot be read (with a warning when bWarn).
  bool LoadMainSource(const std::string& FileName, bool bWarn = true);
  bool SaveSource(bool bSaveAs);
  void SaveAll() override;
  bool CheckSave() override;
  bool ReplaceMainSource(const std::vector<std::string>& Lines) override;

  // --- editors_find.cpp
  // Find on the sources' page searches the sources; on a page with a memo of its own, the memo.
  void FindInSources();
  void FindNext(bool bForward);
  void GotoDefinition();

  // --- editors_look.cpp
  void CopyForWebPost();
  void SetEditorFont(const QFont& Font);
  void ChooseEditorFont();
  // A source's colour request (QUORSYNTAXHIGHLIGHT).
  void ApplyColour(int32_t Slot, uint32_t Colour, bool bBold);
  // A changed setting that concerns the editors.
  void ApplyFlag(TAppFlag Flag);

  // An assembly runs: nothing may replace the sources, found lines are not shown.
  void SetBusy(bool bBusy);

  // TSourceNavigator
  void ShowLine(int cSlot, int32_t Line) override;
  void ShowPlace(const QString& ShortName, int Line) override;
  void SetRunLine(int cSlot, int32_t Line, bool bFollow) override;
  void ShowSources() override;
  void FocusActiveSource() override;

  // TSourceBuild
  void PrepareAssembly() override;
  void MarkLine(int cSlot, int32_t Line, std::string_view Text) override;
  void ClearErrorMarks() override;
  void Rescan() override;
  void AssemblyFinished(bool bSucceeded) override;
  void RefreshUserFields() override;

  // TSettingsPart
  void ShowSettings(const TLayeredSettings& Stored) override;
  void KeepSettings(TLayeredSettings& Stored) override;

 signals:
  // A new source editor (the emulator gives it the breakpoint margin).
  void EditorCreated(quor::ui::TSourcePage* Page);
  // A tool key of an editor asked for an assembly.
  void AssembleRequested(bool bThenEmulate);
  // The main source is about to be replaced: a run stops first.
  void StopRunRequested();
  // A new main source: what was shown of the last assembly and run is out of date.
  void SourcesReplaced();
  // The editors' text font, for every memo that follows it.
  void EditorFontChanged(const QFont& Font);

 private:
  // --- editors_controller.cpp
  void EditorCreatedHere(TSourcePage* Page);
  void EditorLineFound(TPNXEditor* Editor);
  void EditorToolEvent(int N);
  void StepSourceTab(int Step);
  QWidget* SourcesPage() const;

  // --- source_files.cpp
  void RegisterFileCommands(TCommandRegistry& Commands);
  void OpenRecent(const QString& FileName);
  void RefillRecentMenu();
  void StartNewMain();
  void ForgetAssembly();
  bool SaveSlot(int cSlot, bool bSilent);
  void SaveBackups();
  void CleanBackups();
  void SetMainCaption();

  // --- editors_find.cpp
  void RegisterEditCommands(TCommandRegistry& Commands);
  void ConnectFind(TEditorSignals& Signals);
  QPlainTextEdit* ActiveMemo() const;
  void FindInMemo(QPlainTextEdit& Memo, bool bFurther);
  void EditorFindRequest(TPNXEditor* Editor);
  void EditorFindNext(TPNXEditor* Editor, bool bForward);
  void EditorNextDocument(TPNXEditor* Editor, TFindNextReason Reason, bool bForward);
  void UpdateOverlay();

  // --- editors_look.cpp
  void TidySource(bool bUglify);
  void Gamble();
  void ApplyEditorFont();
  void ApplyUserColumn();

  TShellContext Context;
  TWorkspace* Work = nullptr;
  TQtClipboard Clipboard;
  TSystemClock Clock;
  TSharedEditorModes Modes;
  TRecentFiles Recent;
  TSourceTabs* SourceTabs = nullptr;
  QMenu* RecentMenu = nullptr;
  // The commands that replace or rewrite the sources: off while an assembly runs.
  std::vector<QAction*> SourceCommands;
  QAction* GotoDefinitionAction = nullptr;
  QPointer<TFindDialog> Finder;
  TFindRequest LastFind;
  int32_t cOverlaySrcID = -1;
  int32_t cOverlaySrcLine = 0;
  bool bBusy = false;
  // The last assembly of these sources succeeded: the user column has fields to show.
  bool bAssembled = false;
};

}  // namespace quor::ui
