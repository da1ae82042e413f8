// The main window's Tandor page: the link's port, timer, consoles and page joined to the
// workspace's link, the page's actions passed to it, and its options kept with the settings.
#include <QTabWidget>

#include "controls/console_view.h"
#include "controls/qt_text.h"
#include "shell/main_window.h"
#include "shell/source_page.h"
#include "shell/tandor_page.h"
#include "workspace/link_terminal.h"

namespace quor::ui {

// Creates the page, adds it as a tab and wires its signals; the option handlers other than Enable
// write AppSettings and the link's settings in one chained assignment, so both keep the same
// value.
void TMainWindow::BuildTandorPage() {
  TandorView = new TTandorPage;
  Pages->addTab(TandorView, QStringLiteral("Tandor"));
  connect(TandorView, &TTandorPage::OpenPortClicked, this, &TMainWindow::OpenTandorPort);
  connect(TandorView, &TTandorPage::SendBlocksClicked, this, &TMainWindow::SendToTandor);
  connect(TandorView, &TTandorPage::TerminalKeyTyped, this, &TMainWindow::ServiceLink);
  connect(TandorView, &TTandorPage::EnableChanged, this, [this](bool bOn) { AppSettings.bEnableTandor = bOn; });
  connect(TandorView, &TTandorPage::EmulatedChanged, this, [this](bool bOn) {
    AppSettings.bEmulateTandor = Work->Link.Settings.bEmulated = bOn;
  });
  connect(TandorView, &TTandorPage::ShowCommsBytesChanged, this, [this](bool bOn) {
    AppSettings.bShowCommsBytes = Work->Link.Settings.bShowCommsBytes = bOn;
  });
  connect(TandorView, &TTandorPage::ShowAllChanged, this, [this](bool bOn) {
    AppSettings.bShowAll = Work->Link.Settings.bShowAll = bOn;
  });
  connect(TandorView, &TTandorPage::SourcePageRequested, this, [this] {
    ShowAssemblerPage();
    // After the switch to the assembler page, the active source's editor takes the keyboard.
    ActiveSource().View().setFocus(Qt::OtherFocusReason);
  });
}

// Bytes the port receives go to the workspace's link; the link gets the port, the timer, both
// output consoles and the page as its hosts.
void TMainWindow::ConnectLink() {
  TTandorLink& Link = Work->Link;
  LinkPort.OnReceive = [this](std::span<const uint8_t> Bytes) { Work->Link.OnReceivedBytes(Bytes); };
  Link.Connect(TLinkHosts{LinkPort, LinkTimer, TandorView->TerminalOutput(), TandorView->TraceOutput(), *TandorView});
  AttachLinkTerminal(TandorView->Terminal(), Link);
}

void TMainWindow::OpenTandorPort(const QString& Name) {
  const bool bClose = Name.isEmpty() || Name == QStringLiteral("0");
  // A named device keeps the stored number (any but 0: the number only says "open").
  const int32_t Number = bClose ? 0 : AppSettings.TandorPort != 0 ? static_cast<int32_t>(AppSettings.TandorPort) : 1;
  TTandorLink& Link = Work->Link;
  // The number is 1 when none was stored and the stored value otherwise; a close passes 0 and an
  // empty device name.
  Link.OpenPort(Number, bClose ? std::string() : ToFileName(Name));
  // On close the stored number becomes 0 while the stored device name is kept, so
  // ReadTandorSettings opens nothing at the next start.
  AppSettings.TandorPort = Number;
  if (!bClose) AppSettings.TandorPortName = ToFileName(Name);
  TandorView->ShowPortState(Link.PortOK(), Number, Link.PortError());
}

void TMainWindow::SendToTandor() {
  Work->Link.SendBlocks();
  ServiceLink();
}

// Runs the emulated link's idle work one tick per pass through the event loop while the link is
// busy; the flag keeps at most one tick queued, so repeated calls from keys or sends do not pile
// up.
void TMainWindow::ServiceLink() {
  const TTandorLink& Link = Work->Link;
  if (bLinkServiceQueued || !Link.Settings.bEmulated || !Link.Busy()) return;
  bLinkServiceQueued = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // The flag is cleared before the tick so that the call after it can queue the next one.
        bLinkServiceQueued = false;
        Work->Link.IdleTick();
        ServiceLink();
      },
      Qt::QueuedConnection);
}

void TMainWindow::ReadTandorSettings() {
  TandorView->ShowSettings(AppSettings);
  TTandorLink& Link = Work->Link;
  Link.Settings = TLinkSettings{AppSettings.bEmulateTandor, AppSettings.bShowCommsBytes, AppSettings.bShowAll};
  const int32_t Number = static_cast<int32_t>(AppSettings.TandorPort);
  // The stored port is opened right away; a number without a device name has nothing to open.
  if (Number != 0 && !AppSettings.TandorPortName.empty()) Link.OpenPort(Number, AppSettings.TandorPortName);
  // The page shows port 0 whenever no port was opened here, even if a number is stored.
  TandorView->ShowPortState(Link.PortOK(), Number != 0 && !AppSettings.TandorPortName.empty() ? Number : 0,
                            Link.PortError());
}

}  // namespace quor::ui
