#pragma once
// The emulator page: the register panel console with the memory around the registers, the
// decoded instruction at PC, and the terminal console that is the emulated machine's only
// input and output device; beside them the pages "NASCOM and CP/M Options", "Emulator" (the
// message list and the display settings) and "Breakpoint Code".
#include <QWidget>
#include <string>

#include "breakpoints/tabs.h"
#include "emulator/console.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QSlider;
class QSpinBox;
class QTabWidget;

namespace quor::ui {

class TBreakpointPage;
class TConsoleView;
class TLiveLineEdit;

class TEmulatorPage : public QWidget {
  Q_OBJECT

 public:
  static constexpr int TerminalColumns = 80;
  static constexpr int TerminalRows = 31;

  explicit TEmulatorPage(const TBreakpointTabs& Tabs, QWidget* Parent = nullptr);
  ~TEmulatorPage() override;

  TConsole& Terminal() { return TerminalModel; }
  TConsole& RegisterConsole() { return RegisterModel; }
  TConsoleView& TerminalView() { return *TerminalCon; }
  TConsoleView& RegisterView() { return *RegisterCon; }
  TLiveLineEdit& EmuLine() { return *InstructionLine; }
  TBreakpointPage& Breakpoints() { return *BreakpointCode; }
  QListWidget& Messages() { return *MessageList; }
  QSlider& UpdateRate() { return *UpdateRateBar; }
  QSpinBox& Persistence() { return *PersistenceBox; }
  QLineEdit& CPMPath() { return *CPMPathField; }

  // The message list of the side page "Emulator", which is then shown.
  void AddMessage(const std::string& Text);
  void ShowBreakpointCode();

 signals:
  // A click on a message that names a source place.
  void PlaceClicked(const QString& ShortName, int Line);
  // A double click on the list cleared it.
  void MessagesCleared();
  void CreateCPMDrivesClicked();

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  QWidget* BuildOptionsPage();
  QWidget* BuildMessagesPage();
  void MessageClicked(QListWidgetItem* Item);

  TConsole TerminalModel;
  TConsole RegisterModel;
  QWidget* TerminalPanel;
  TConsoleView* TerminalCon;
  TConsoleView* RegisterCon;
  TLiveLineEdit* InstructionLine;
  QTabWidget* Side;
  QWidget* MessagesPage = nullptr;
  QListWidget* MessageList = nullptr;
  QSlider* UpdateRateBar = nullptr;
  QSpinBox* PersistenceBox = nullptr;
  QLineEdit* CPMPathField = nullptr;
  TBreakpointPage* BreakpointCode;
};

}  // namespace quor::ui
