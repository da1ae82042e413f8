#pragma once
// The headless implementations of the assembler's host interfaces, used by the command line
// and the tests: the report collected in memory (and optionally passed on line by line),
// event processing that asks for an abort once a deadline has passed, option controls and
// stimulation input kept in memory.
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assembler/assembly_host.h"
#include "emulator/emulator_host.h"

namespace quor {

class THeadlessReport final : public TReportSink {
 public:
  void OutputLine(std::string_view Text) override;
  void MarkLine(int cSourceListPos, int32_t Line, std::string_view Text) override;
  void Message(const TReportMessage& Message) override {
    if (OnMessage) OnMessage(Message);
  }
  void ClearErrorMarks() override { Marks.clear(); }
  void Clear() {
    Lines.clear();
    Marks.clear();
  }

  std::vector<std::string> Lines;
  // The mark text of each marked line, by source and line: a line holds one mark.
  std::map<std::pair<int, int32_t>, std::string> Marks;
  std::function<void(std::string_view)> OnLine;  // called for every line as it is written
  std::function<void(const TReportMessage&)> OnMessage;  // called after the line of each message
};

class THeadlessActivity final : public TActivityHost {
 public:
  // An abort is requested at the first event processing after this much time.
  void SetTimeLimit(std::chrono::duration<double> Limit);
  // An abort is requested at the N-th event processing from now (for tests and fuzzing).
  void AbortAfterCalls(int Calls) { CallsLeft = Calls; }

  bool ProcessEvents() override;
  void ShowStatus(std::string_view Text) override { Status.assign(Text); }

  std::string Status;
  int ProcessCalls = 0;

 private:
  std::optional<std::chrono::steady_clock::time_point> Deadline;
  std::optional<int> CallsLeft;
};

class TMemoryOptionControls final : public TOptionControls {
 public:
  struct TControl {
    TOptionControlRequest Request;
    long double Value = 0;
    bool bReferenced = true;
  };

  bool FindControl(std::string_view Key, long double& Value) override;
  void CreateControl(const TOptionControlRequest& Request) override;
  void MarkOptionsUnreferenced() override;
  void DropUnreferencedOptions() override;
  void ClearOptions() override;
  int32_t PanelHeight() const override { return Height; }
  bool InPanelMode() const override { return bPanelMode; }
  void EnterPanelMode(int32_t PanelHeight) override;

  // What a user does between assemblies: change a control's value.
  bool SetValue(std::string_view Key, long double Value);
  const std::vector<TControl>& Controls() const { return List; }

 private:
  std::vector<TControl> List;  // newest first
  int32_t Height = BasePanelHeight;
  bool bPanelMode = false;
};

class TMemoryStimulation final : public TStimulationInput {
 public:
  void ClearStimulation() override { Data.clear(); }
  bool StimulationEmpty() const override { return Data.empty(); }
  bool LoadStimulation(const std::string& FileName) override;

  std::string Data;
};

// Records what sources ask of the environment; runs commands with /bin/sh -c.
class THeadlessEnvironment final : public TEnvironmentHost {
 public:
  struct TColour {
    int32_t Slot = 0;
    int32_t Colour = 0;
    bool bBold = false;
  };
  struct TLinkBlock {
    uint32_t Start = 0;
    uint32_t Length = 0;
  };

  void ProcessorSelected(TCPU_Type Selected) override { CPU = Selected; }
  void MachineGeneric() override { ++MachineRequests; }
  void SetColour(int32_t Slot, int32_t Colour, bool bBold) override { Colours.push_back({Slot, Colour, bBold}); }
  void ShowSymbolListing(const std::vector<std::string>& Lines) override { SymbolListing = Lines; }
  void ClearLinkBlocks() override { LinkBlocks.clear(); }
  void AddLinkBlock(uint32_t Start, uint32_t Length) override { LinkBlocks.push_back({Start, Length}); }
  void LinkConsoleLine() override {}
  void RunCommand(const std::string& Command, const std::string& Directory) override;

  TCPU_Type CPU = ct6809;
  int MachineRequests = 0;
  std::vector<TColour> Colours;
  std::vector<std::string> SymbolListing;
  std::vector<TLinkBlock> LinkBlocks;
  std::vector<std::string> Commands;  // every command run, in order
};

// Collects the console output, the messages of the machine and the code-panel requests;
// place texts come from a function the owner sets (without it: no text).
class THeadlessEmulator final : public TEmulatorHost {
 public:
  struct TCodePanelRequest {
    int Panel = 0;
    uint16_t Address = 0;
    friend bool operator==(const TCodePanelRequest&, const TCodePanelRequest&) = default;
  };

  void ConsoleOut(uint8_t Ch) override;
  void Halted() override { ++Halts; }
  void EmulationMsg(const std::string& Text) override;
  std::string SourcePlaceText(uint16_t Address) override { return PlaceText ? PlaceText(Address) : std::string(); }
  void SetCodePanelAddress(int Panel, uint16_t Address) override { CodePanelRequests.push_back({Panel, Address}); }

  std::string Console;                 // every character written, in order
  std::vector<std::string> Messages;
  int Halts = 0;
  std::vector<TCodePanelRequest> CodePanelRequests;  // in order
  std::function<void(uint8_t)> OnConsole;             // called for every character
  std::function<void(const std::string&)> OnMessage;  // called for every message
  std::function<std::string(uint16_t)> PlaceText;
};

// One of each, for a workspace without a window.
struct THeadlessHosts {
  THeadlessReport Report;
  THeadlessActivity Activity;
  TMemoryOptionControls Options;
  TMemoryStimulation Stimulation;
  THeadlessEnvironment Environment;
  THeadlessEmulator Emulator;

  TAssemblyHosts Hosts() { return TAssemblyHosts{Report, Activity, Options, Stimulation, Environment}; }
};

}  // namespace quor
