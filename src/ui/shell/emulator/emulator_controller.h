#pragma once
// The emulator: the side panel and the emulator page wired to run control (whose view it is),
// the register display, the function keys, the stop messages and the run line, the memory
// windows, the Profile Data, Stimulation and Debugging pages, the CP/M drive and the sources'
// breakpoint margin. It is the machine's host.
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <memory>
#include <string>

#include "emulator/emulator_host.h"
#include "emulator/hex_memory_data.h"
#include "emulator/register_display.h"
#include "emulator/run_control.h"
#include "shell/assembly/assembly_pages.h"
#include "shell/editors/source_services.h"
#include "shell/emulator/assembly_machine.h"
#include "shell/emulator_panel.h"
#include "shell/memory_windows.h"
#include "shell/settings/settings_part.h"
#include "shell/shell_context.h"
#include "workspace/headless_hosts.h"
#include "workspace/workspace.h"

class QPainter;
class QPlainTextEdit;
class QPushButton;

namespace quor::ui {

class TCommandRegistry;
class TEmulatorPage;
class TProfilePage;
class TSourcePage;
class TStimulationPage;

// The other controllers' parts the emulator uses.
struct TEmulatorPeers {
  TSourceNavigator& Navigator;
  TSourceBuild& Sources;
  TAssemblyPages& AssemblyPages;
};

class TEmulatorController final : public QObject,
                                  public TEmulatorHost,
                                  public TRunControlView,
                                  public TAssemblyMachine,
                                  public TSettingsPart {
  Q_OBJECT

 public:
  explicit TEmulatorController(const TShellContext& Context);
  ~TEmulatorController() override;
  // The assembly's stimulation input, which the Stimulation page edits.
  TMemoryStimulation& Stimulation() { return StimulationInput; }

  // Builds the panel and the pages, run control and the memory windows over the workspace
  // (which outlives them).
  void Attach(TWorkspace& Workspace, const TEmulatorPeers& Peers);
  // Emulator, Profile Data, Stimulation and the hidden Debugging page; the panel's corner button.
  void AddPages();
  // Assemble: Stop Emulation; Emulator; Data Breakpoints.
  void RegisterCommands(TCommandRegistry& Commands);
  // Once the window has started up: the breakpoint tabs compiled and shown, the function keys
  // taken before any control.
  void CompleteStartUp();
  // At shut-down, first: the run stops, the function keys and the memory windows go.
  void ShutDown();
  // The side panel at the right of the pages.
  QWidget& SidePanel();
  // What the code panels show.
  THexDataProvider& MemoryData() { return *HexData; }

  // --- emulator_commands.cpp
  // The emulator page in front; the run is then followed there.
  void ShowPage();
  void StepEmulation();
  void RunEmulation();
  void StopRun();
  // Stop Emulation: a timed run stops, with its place in the status bar.
  void StopEmulation();
  void ResetProcessor();
  void SetCPUType(int Index);
  // "DBG": the Debugging page with the memory's SetMem lines.
  void ShowDebugPage();
  void TogglePanel();
  void ToggleFollow();
  void SetFollowExecution(bool bFollow);
  void ExportProfileData();
  // A new main source: until the machine runs, a stop has no run line to show.
  void ForgetRun() { bHasRun = false; }

  // --- emulator_display.cpp
  // The code panels and every memory window (after the memory changed outside a run).
  void RefreshMemoryViews();
  // A source's colour request: the memory windows' colours.
  void SetMemoryPanelColour(int32_t Slot, uint32_t Colour);
  void SetMemoFont(const QFont& Font);

  // --- breakpoint_margin.cpp
  // A new source editor gets the breakpoint margin in its second user field.
  void AttachMargin(TSourcePage* Page);

  // TEmulatorHost
  void ConsoleOut(uint8_t Ch) override;
  void Halted() override { Run->EmuUpdateUI(); }
  void EmulationMsg(const std::string& Text) override;
  std::string SourcePlaceText(uint16_t Address) override;
  void SetCodePanelAddress(int Panel, uint16_t Address) override;
  // TRunControlView
  void SetRunTimer(bool bOn) override;
  void SetRunCaption(std::string_view Caption) override;
  void SetMachineSelectorEnabled(bool bEnabled) override;
  void ShowRegisters(bool bMarkRunLine) override;
  void DrawRegisterPanelFrame() override;
  void ShowProfileFields() override;
  void RebuildLineFields() override { Sources->RefreshUserFields(); }
  void ClearRunLine() override { Navigator->SetRunLine(-1, 0, false); }
  bool EmulatorPageShowing() const override;
  void ShowEmulatorPage() override { ShowPage(); }
  void StartEmulateAfterAssemblyTimer() override { StartTimer.start(); }
  void SetClockText(std::string_view Text) override;
  void ShowSpeed(int SpeedPosition, bool bFast) override;
  TDebugOutputFiles::TNames DebugOutputFileNames() const override;
  // TAssemblyMachine
  void AssemblyRequested(bool bThenEmulate) override;
  void AssemblyFinished(bool bSucceeded, const std::vector<TMemoryWindowRequest>& Windows) override;
  // TSettingsPart
  void ShowSettings(const TLayeredSettings& Stored) override;
  void KeepSettings(TLayeredSettings& Stored) override;

  // For the tests, the scenes and the benchmarks: the panel, the pages and the memory windows
  // as a user sees them.
  TEmulatorPanel& Panel() { return *EmuPanel; }
  TEmulatorPage& Page() { return *EmuPage; }
  TProfilePage& ProfilePage() { return *Profile; }
  TMemoryWindows& MemoryWindows() { return *MemoryForms; }
  // Run control, which the panel's buttons, the menu and the function keys drive.
  TRunControl& RunControl() { return *Run; }

 signals:
  // The processor chosen on the panel or the Configuration page.
  void ProcessorChanged(quor::TCPU_Type CPU);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // --- emulator_controller.cpp
  void BuildPages();
  void ConnectPanel();
  void ConnectPage();

  // --- emulator_display.cpp
  // The register fields, the instruction at PC and the register panel's memory lines when
  // the emulator page shows, the run line when asked, and every hex view.
  void ShowMachine(bool bMarkRunLine);
  void ShowRunLine(bool bFollow);

  // --- emulator_commands.cpp
  void EnterRegister(TRegisterField Field, const QString& Text);
  void ChangeMachine();
  void ApplyEmulatorOption(TEmulatorOption Option, bool bOn);
  // "Enable Data Breakpoints" and the menu's Disable All and Enable All.
  void SetDataBreakpointsOption(bool bEnabled);
  void ApplyBreakpointTabs();
  void CreateCPMDrives();

  // --- emulator_keys.cpp
  // The function keys F4, F7, F8 and F9, taken before any control; true when Key was one.
  bool FunctionKey(int Key);
  bool InsideWindow(QObject* Watched) const;

  // --- breakpoint_margin.cpp
  bool PaintBreakpointMargin(int cSlot, QPainter& Painter, const QRect& Field, int32_t L);
  void PressBreakpointMargin(int cSlot, int32_t L, QPoint Position, Qt::KeyboardModifiers Modifiers);
  // The Shift-drag that picks a tab; true when the line's breakpoint changed.
  bool DragBreakpointMargin(QPoint Position);

  TShellContext Context;
  TWorkspace* Work = nullptr;
  TSourceNavigator* Navigator = nullptr;
  TSourceBuild* Sources = nullptr;
  TAssemblyPages* AssemblyPages = nullptr;

  TMemoryStimulation StimulationInput;
  std::unique_ptr<THexMemoryData> HexData;
  std::unique_ptr<TRunControl> Run;
  std::unique_ptr<TMemoryWindows> MemoryForms;
  // The editors' font, for the memory windows when the settings ask for it.
  QFont EditorFont;
  // Run control's 30 ms run timer and the 300 ms start after "Assemble then Emulate".
  QTimer RunTimer;
  QTimer StartTimer;
  // A step or a run since the last assembly: stops show the run line.
  bool bHasRun = false;

  // The side panel, and the corner button of the page row that hides it.
  TEmulatorPanel* EmuPanel = nullptr;
  QPushButton* TogglePanelBtn = nullptr;
  // "Follow Execution", shown on the panel.
  bool bFollowExecution = true;
  // The pages.
  TEmulatorPage* EmuPage = nullptr;
  TProfilePage* Profile = nullptr;
  TStimulationPage* Stimulus = nullptr;
  QPlainTextEdit* DebugMemo = nullptr;
  // The margin press that a Shift-drag continues from; cSlot -1 when none.
  struct TMarginDrag {
    int cSlot = -1;
    int32_t Line = 0;
    QPoint Press;
  } MarginDrag;
};

}  // namespace quor::ui
