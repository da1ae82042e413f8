/*
 * Wires the Tandor page to the workspace's link. Attach must run before the other methods, because
 * it sets Work, Navigator and TandorView, which they use. It connects the page's signals to port
 * opening, block sending and the option changes. Most options are written both to the app settings
 * and to the link's own settings. It also hands the link its hosts: the serial port, the timer,
 * both consoles and the page. ServiceLink keeps an emulated target running by queuing itself on
 * the event loop while the link is busy.
 */
#include "shell/tandor/tandor_controller.h"

#include "controls/qt_text.h"
#include "shell/tandor_page.h"
#include "workspace/link_terminal.h"

namespace quor::ui {

TTandorController::TTandorController(const TShellContext& Context) : Context(Context) {}

void TTandorController::Attach(TWorkspace& Workspace, TSourceNavigator& SourceNavigator) {
  Work = &Workspace;
  Navigator = &SourceNavigator;
  TAppSettings& Settings = Context.Settings;
  TandorView = new TTandorPage;
  connect(TandorView, &TTandorPage::OpenPortClicked, this, &TTandorController::OpenPort);
  connect(TandorView, &TTandorPage::SendBlocksClicked, this, &TTandorController::SendBlocks);
  connect(TandorView, &TTandorPage::TerminalKeyTyped, this, &TTandorController::ServiceLink);
  // Enable is stored only in the app settings; the link's settings have no copy of it.
  connect(TandorView, &TTandorPage::EnableChanged, this, [&Settings](bool bOn) { Settings.bEnableTandor = bOn; });
  connect(TandorView, &TTandorPage::EmulatedChanged, this,
          [this, &Settings](bool bOn) { Settings.bEmulateTandor = Work->Link.Settings.bEmulated = bOn; });
  connect(TandorView, &TTandorPage::ShowCommsBytesChanged, this,
          [this, &Settings](bool bOn) { Settings.bShowCommsBytes = Work->Link.Settings.bShowCommsBytes = bOn; });
  connect(TandorView, &TTandorPage::ShowAllChanged, this,
          [this, &Settings](bool bOn) { Settings.bShowAll = Work->Link.Settings.bShowAll = bOn; });
  connect(TandorView, &TTandorPage::SourcePageRequested, this, [this] {
    Navigator->ShowSources();
    Navigator->FocusActiveSource();
  });
  TTandorLink& Link = Work->Link;
  LinkPort.Attach(Link);
  // LinkPort is attached to the link before Connect passes it in as the link's port host.
  Link.Connect(TLinkHosts{LinkPort, LinkTimer, TandorView->TerminalOutput(), TandorView->TraceOutput(), *TandorView});
  AttachLinkTerminal(TandorView->Terminal(), Link);
}

void TTandorController::AddPages() { Context.Pages.Add(TandorView, QStringLiteral("Tandor")); }

void TTandorController::OpenPort(const QString& Name) {
  TAppSettings& Settings = Context.Settings;
  // Both an empty selector and "0" close the port, as the selector's tool tip says.
  const bool bClose = Name.isEmpty() || Name == QStringLiteral("0");
  // A named device keeps the stored number (any but 0: the number only says "open").
  const int32_t Number = bClose ? 0 : Settings.TandorPort != 0 ? static_cast<int32_t>(Settings.TandorPort) : 1;
  TTandorLink& Link = Work->Link;
  Link.OpenPort(Number, bClose ? std::string() : ToFileName(Name));
  Settings.TandorPort = Number;
  // The device name is stored only on open. After a close, the old name stays stored, but Number 0
  // makes ShowSettings skip reopening it.
  if (!bClose) Settings.TandorPortName = ToFileName(Name);
  TandorView->ShowPortState(Link.PortOK(), Number, Link.PortError());
}

void TTandorController::SendBlocks() {
  Work->Link.SendBlocks();
  ServiceLink();
}

void TTandorController::ServiceLink() {
  const TTandorLink& Link = Work->Link;
  // Returns when a tick is already queued, so at most one is ever pending. It also returns when
  // the target is not emulated or the link has nothing left to do.
  if (bLinkServiceQueued || !Link.Settings.bEmulated || !Link.Busy()) return;
  bLinkServiceQueued = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        bLinkServiceQueued = false;
        // The flag is cleared before the tick, so the ServiceLink call after it can queue the next
        // one. The chain stops once Busy turns false.
        Work->Link.IdleTick();
        ServiceLink();
      },
      Qt::QueuedConnection);
}

void TTandorController::ShowSettings(const TLayeredSettings&) {
  const TAppSettings& Settings = Context.Settings;
  TandorView->ShowSettings(Settings);
  TTandorLink& Link = Work->Link;
  // The link's options are replaced by the ones stored in the app settings.
  Link.Settings = TLinkSettings{Settings.bEmulateTandor, Settings.bShowCommsBytes, Settings.bShowAll};
  const int32_t Number = static_cast<int32_t>(Settings.TandorPort);
  // The stored port is opened right away; a number without a device name has nothing to open.
  const bool bNamed = Number != 0 && !Settings.TandorPortName.empty();
  if (bNamed) Link.OpenPort(Number, Settings.TandorPortName);
  // A port that was not opened by name is shown as closed (number 0).
  TandorView->ShowPortState(Link.PortOK(), bNamed ? Number : 0, Link.PortError());
}

void TTandorController::KeepSettings(TLayeredSettings&) { TandorView->KeepTerminal(Context.Settings); }

}  // namespace quor::ui
