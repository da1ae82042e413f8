#pragma once
// The main window: the page row, the menus and the status bar, and the feature controllers
// composed around the workspace (assembly, emulator, Velka, Tandor, editors and files,
// settings). Each controller owns its pages and commands and is the host of the core's
// interfaces it handles; the window decides the order of the pages and the menus' entries,
// wires the controllers to one another, and orders start-up and shut-down.
#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <string>

#include "shell/assembly/assembly_controller.h"
#include "shell/command_registry.h"
#include "shell/editors/editors_controller.h"
#include "shell/emulator/emulator_controller.h"
#include "shell/page_row.h"
#include "shell/settings/settings_controller.h"
#include "shell/shell_context.h"
#include "shell/status_line.h"
#include "shell/tandor/tandor_controller.h"
#include "shell/velka/velka_controller.h"
#include "shell/window_services.h"
#include "workspace/workspace.h"

class QLabel;
class QTabWidget;

namespace quor::ui {

class TMainWindow : public QMainWindow, private TSettingsPart {
  Q_OBJECT

 public:
  // Reads the settings and opens the startup source: FileArgument when it names an existing
  // file, else the last main source.
  TMainWindow(const TMainWindowServices& Services, const std::string& FileArgument = {});
  ~TMainWindow() override;

  // For the tests, the scenes and the benchmarks: the window's parts as a user sees them.
  TWorkspace& Workspace() { return *Work; }
  QTabWidget& PageRow() { return Pages.Tabs(); }
  QLabel& StatusText() { return Status.TextLabel(); }
  QAction* Action(const QString& ObjectName) const;
  TSettingsController& Settings() { return SettingsController; }
  TEditorsController& Editors() { return EditorsController; }
  TAssemblyController& Assembly() { return AssemblyController; }
  TEmulatorController& Emulator() { return EmulatorController; }
  TVelkaController& Velka() { return VelkaController; }
  TTandorController& Tandor() { return TandorController; }

 protected:
  void closeEvent(QCloseEvent* Event) override;

 private:
  void AttachControllers();
  void AddPages();
  void RegisterCommands();
  void ConnectControllers();
  void Idle();

  // TSettingsPart: the window's place and size.
  void ShowSettings(const TLayeredSettings& Stored) override;
  void KeepSettings(TLayeredSettings& Stored) override;

  TMainWindowServices Services;
  TPageRow Pages;
  TStatusLine Status;
  TCommandRegistry Commands;
  // The controllers are the workspace's hosts: they come first, and go after it.
  TSettingsController SettingsController;
  TShellContext Context;
  TEditorsController EditorsController;
  TAssemblyController AssemblyController;
  TEmulatorController EmulatorController;
  TVelkaController VelkaController;
  TTandorController TandorController;
  std::unique_ptr<TWorkspace> Work;
  QTimer IdleTimer;
};

}  // namespace quor::ui
