#pragma once
// The Tandor page: the target link's terminal console (typed command lines and paging keys)
// and its trace console, the port selector and its open button, the link's options, the
// transfer's progress bar and the buttons that send the assembled blocks. It draws what the
// link writes and shows and passes the user's actions on; the Tandor controller wires both.
#include <QWidget>
#include <string>

#include "emulator/console.h"
#include "link/link_hosts.h"
#include "settings/app_settings.h"
#include "workspace/link_terminal.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace quor::ui {

class TConsoleView;

class TTandorPage : public QWidget, public TLinkShell {
  Q_OBJECT

 public:
  static constexpr int TerminalColumns = 80;
  static constexpr int TraceColumns = 80;
  static constexpr int TraceRows = 20;

  explicit TTandorPage(QWidget* Parent = nullptr);
  ~TTandorPage() override;

  TConsole& Terminal() { return TerminalModel; }
  TConsole& Trace() { return TraceModel; }
  TLinkConsole& TerminalOutput() { return TerminalOut; }
  TLinkConsole& TraceOutput() { return TraceOut; }
  TConsoleView& TerminalView() { return *TerminalCon; }
  QComboBox& PortSelector() { return *PortBox; }
  QPushButton& OpenPortButton() { return *OpenBtn; }
  QLabel& PortState() { return *PortStateLabel; }
  QCheckBox& EmulatedBox() { return *EmulateBox; }
  QCheckBox& ShowCommsBytesBox() { return *ShowCommsBox; }
  QCheckBox& ShowAllBox() { return *ShowEveryByteBox; }
  QProgressBar& Progress() { return *ProgressBar; }
  QPushButton& SendCodeButton() { return *SendCodeBtn; }
  QPushButton& SendAssembledButton() { return *SendAssembledBtn; }

  // The stored options on the controls (without signalling changes) and the terminal's
  // rows and caret.
  void ShowSettings(const TAppSettings& Settings);
  // The terminal's rows and caret into Settings.
  void KeepTerminal(TAppSettings& Settings) const;
  // "Port open", or why the last open failed; "Port closed" for port 0.
  void ShowPortState(bool bOpen, int32_t Number, const std::string& Error);
  // The selector's list: the machine's serial devices, keeping the text shown.
  void RefillPorts();

  // TLinkShell
  void ShowProgress(uint32_t Done, uint32_t Total) override;
  void ShowSourcePage() override { emit SourcePageRequested(); }

 signals:
  // The open button, with the selector's text.
  void OpenPortClicked(const QString& Name);
  void EnableChanged(bool bOn);
  void EmulatedChanged(bool bOn);
  void ShowCommsBytesChanged(bool bOn);
  void ShowAllChanged(bool bOn);
  // Either send button.
  void SendBlocksClicked();
  // The terminal's "e" command.
  void SourcePageRequested();
  // A key went to the terminal (after the link took it).
  void TerminalKeyTyped();

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  QWidget* BuildControls();
  // A check box whose changes are signalled by Changed.
  QCheckBox* NewOption(const QString& Caption, const QString& Name, void (TTandorPage::*Changed)(bool));

  TConsole TerminalModel;
  TConsole TraceModel;
  TLinkConsoleGrid TerminalOut{TerminalModel};
  TLinkConsoleGrid TraceOut{TraceModel};
  TConsoleView* TerminalCon;
  TConsoleView* TraceCon;
  QComboBox* PortBox = nullptr;
  QPushButton* OpenBtn = nullptr;
  QLabel* PortStateLabel = nullptr;
  QCheckBox* EnableTandorBox = nullptr;
  QCheckBox* EmulateBox = nullptr;
  QCheckBox* ShowCommsBox = nullptr;
  QCheckBox* ShowEveryByteBox = nullptr;
  QProgressBar* ProgressBar = nullptr;
  QPushButton* SendCodeBtn = nullptr;
  QPushButton* SendAssembledBtn = nullptr;
};

}  // namespace quor::ui
