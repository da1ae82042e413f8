#pragma once
// Tandor, the link to a target board: its page joined to the workspace's link through the
// serial port, the reply timer and the page's consoles; the page's actions passed to the link,
// the emulated target served between events, and the link's options kept with the settings.
#include <QObject>

#include "shell/editors/source_services.h"
#include "shell/qt_one_shot_timer.h"
#include "shell/qt_serial_port.h"
#include "shell/settings/settings_part.h"
#include "shell/shell_context.h"
#include "workspace/workspace.h"

namespace quor::ui {

class TTandorPage;

class TTandorController final : public QObject, public TSettingsPart {
  Q_OBJECT

 public:
  explicit TTandorController(const TShellContext& Context);

  // Builds the page and connects the workspace's link to it (the workspace outlives both);
  // the terminal's "e" command shows the sources through Navigator.
  void Attach(TWorkspace& Workspace, TSourceNavigator& Navigator);
  void AddPages();
  // Serves the emulated target.
  void Idle() { ServiceLink(); }

  TTandorPage& Page() { return *TandorView; }
  // The open button: the selector's Name (empty or "0" closes the port).
  void OpenPort(const QString& Name);
  // "Send Code To Tandor" and "Send Assembled Code".
  void SendBlocks();

  // TSettingsPart
  void ShowSettings(const TLayeredSettings& Stored) override;
  void KeepSettings(TLayeredSettings& Stored) override;

 private:
  // The emulated target's queued reply runs at the next turn of the event loop, as the idle
  // handler would run it, until the link waits for nothing.
  void ServiceLink();

  TShellContext Context;
  TWorkspace* Work = nullptr;
  TSourceNavigator* Navigator = nullptr;
  TTandorPage* TandorView = nullptr;
  TQtSerialPort LinkPort;
  TQtOneShotTimer LinkTimer;
  bool bLinkServiceQueued = false;
};

}  // namespace quor::ui
