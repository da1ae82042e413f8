#pragma once
// The main window's side of the core's host interfaces: the report into the report memo and
// the editors' line marks, event processing with the abort request and the status text, what
// sources ask of the environment, and what the machine tells when it runs.
#include <QLabel>
#include <functional>
#include <string>

#include "assembler/assembly_host.h"
#include "emulator/emulator_host.h"
#include "shell/report_memo.h"

namespace quor::ui {

class TSourceTabs;

class TQtReportSink final : public TReportSink {
 public:
  explicit TQtReportSink(TReportMemo& Memo) : Memo(Memo) {}
  // The editors that receive the marks (they are made after the workspace).
  void AttachSources(TSourceTabs& Tabs) { Sources = &Tabs; }

  void OutputLine(std::string_view Text) override { Memo.AppendLine(Text); }
  void MarkLine(int cSourceListPos, int32_t Line, std::string_view Text) override;
  void ClearErrorMarks() override;

 private:
  TReportMemo& Memo;
  TSourceTabs* Sources = nullptr;
};

// Lets the window work while an assembly runs; a press of the Abort button asks it to stop.
class TQtActivityHost final : public TActivityHost {
 public:
  explicit TQtActivityHost(QLabel& Status) : Status(Status) {}

  bool ProcessEvents() override;
  void ShowStatus(std::string_view Text) override;

  void RequestAbort() { bAbortRequested = true; }
  void ClearAbort() { bAbortRequested = false; }

  // Called before the events are processed (the window shows the multipass run).
  std::function<void()> BeforeEvents;

 private:
  QLabel& Status;
  bool bAbortRequested = false;
};

// What sources ask of the environment, passed to the window through its handlers; commands
// run through the system's command interpreter.
class TQtEnvironmentHost final : public TEnvironmentHost {
 public:
  void ProcessorSelected(TCPU_Type CPU) override;
  void MachineGeneric() override {}  // the generic model is the only one
  void SetColour(int32_t Slot, int32_t Colour, bool bBold) override;
  void ShowSymbolListing(const std::vector<std::string>& Lines) override;
  // The link's blocks and console reach the link through the workspace.
  void ClearLinkBlocks() override {}
  void AddLinkBlock(uint32_t, uint32_t) override {}
  void LinkConsoleLine() override {}
  void RunCommand(const std::string& Command, const std::string& Directory) override;

  std::function<void(TCPU_Type)> OnProcessor;
  std::function<void(int32_t, uint32_t, bool)> OnColour;
  std::function<void(const std::vector<std::string>&)> OnSymbols;
};

// The machine's notices, passed to the window through its handlers.
class TQtEmulatorHost final : public TEmulatorHost {
 public:
  void ConsoleOut(uint8_t Ch) override;
  void Halted() override;
  void EmulationMsg(const std::string& Text) override;
  std::string SourcePlaceText(uint16_t Address) override;
  void SetCodePanelAddress(int, uint16_t) override {}  // the code panels come with the emulator page

  std::function<void(uint8_t)> OnConsole;
  std::function<void()> OnHalted;
  std::function<void(const std::string&)> OnMessage;
  std::function<std::string(uint16_t)> OnPlaceText;
};

}  // namespace quor::ui
