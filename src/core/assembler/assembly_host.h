#pragma once
// The small interfaces through which an assembly reaches the program around it. The desktop
// program implements them over its windows; the command line and the tests use the
// headless implementations of the workspace.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "isa/cpu_type.h"

namespace quor {

enum class TMessageKind : uint8_t { mkError, mkWarning, mkNote };

// An error, warning or note of the report, apart from the line that shows it.
struct TReportMessage {
  TMessageKind Kind = TMessageKind::mkError;
  int cSourceListPos = 0;
  int32_t Line = 0;  // 0: the text continues the previous message
  std::string_view Text;
};

// The report: output lines and the per-line marks of the source editors.
class TReportSink {
 public:
  virtual void OutputLine(std::string_view Text) = 0;
  // Every report line that carries a message is followed by the message on its own, for
  // sinks that show messages in another form too (quor's --error-format); the others keep
  // the default, which ignores it.
  virtual void Message(const TReportMessage& Message) { static_cast<void>(Message); }
  // Text starts with the kind character ("E" error, "W" warning).
  virtual void MarkLine(int cSourceListPos, int32_t Line, std::string_view Text) = 0;
  virtual void ClearErrorMarks() = 0;

 protected:
  ~TReportSink() = default;
};

// Letting the interface process pending events during long work, and the status text.
class TActivityHost {
 public:
  // Returns true when the user asked for the work to stop.
  virtual bool ProcessEvents() = 0;
  virtual void ShowStatus(std::string_view Text) = 0;

 protected:
  ~TActivityHost() = default;
};

enum class TOptionKind : uint8_t { okBool, okInt, okFloat, okList };

struct TOptionControlRequest {
  TOptionKind Kind = TOptionKind::okBool;
  std::string Key;      // identity key
  std::string Caption;
  int32_t Left = 0;     // position after the panel-mode adjustments
  int32_t Top = 0;
  long double Default = 0;  // check box 0/1, number, or 0 for a list
  std::vector<std::string> Items;
  bool bInPanel = false;  // parented to the assembly panel instead of the Options tab
};

// The option controls a source builds (check boxes, number boxes, lists). A control is
// found again by its identity key, so its value survives between assemblies.
class TOptionControls {
 public:
  // The assembly panel's height outside the panel mode.
  static constexpr int32_t BasePanelHeight = 51;

  // When a control has this key: marks it referenced, gives its value (check box 0 or 1,
  // the number box's value, the list's selected index) and returns true.
  virtual bool FindControl(std::string_view Key, long double& Value) = 0;
  // Creates a referenced control; a failure is swallowed.
  virtual void CreateControl(const TOptionControlRequest& Request) = 0;
  virtual void MarkOptionsUnreferenced() = 0;
  // Destroys the unreferenced controls and leaves the panel mode.
  virtual void DropUnreferencedOptions() = 0;
  virtual void ClearOptions() = 0;
  // The assembly panel: its height in pixels (51 outside the panel mode) and the mode.
  virtual int32_t PanelHeight() const = 0;
  virtual bool InPanelMode() const = 0;
  virtual void EnterPanelMode(int32_t PanelHeight) = 0;

 protected:
  ~TOptionControls() = default;
};

// The emulator's stimulation input, as far as an assembly touches it.
class TStimulationInput {
 public:
  virtual void ClearStimulation() = 0;
  virtual bool StimulationEmpty() const = 0;
  // Loads the input from a file; false when it cannot be read.
  virtual bool LoadStimulation(const std::string& FileName) = 0;

 protected:
  ~TStimulationInput() = default;
};

// What a source asks of the program around it besides the assembly itself: the processor
// and machine, colours, the Symbols view, blocks for the target link, commands to run.
class TEnvironmentHost {
 public:
  virtual void ProcessorSelected(TCPU_Type CPU) = 0;
  virtual void MachineGeneric() = 0;
  // Colour is $BBGGRR.
  virtual void SetColour(int32_t Slot, int32_t Colour, bool bBold) = 0;
  virtual void ShowSymbolListing(const std::vector<std::string>& Lines) = 0;
  virtual void ClearLinkBlocks() = 0;
  virtual void AddLinkBlock(uint32_t Start, uint32_t Length) = 0;
  virtual void LinkConsoleLine() = 0;
  // Runs a command line through the system's command interpreter in Directory and waits
  // for it; its output is discarded.
  virtual void RunCommand(const std::string& Command, const std::string& Directory) = 0;

 protected:
  ~TEnvironmentHost() = default;
};

struct TAssemblyHosts {
  TReportSink& Report;
  TActivityHost& Activity;
  TOptionControls& Options;
  TStimulationInput& Stimulation;
  TEnvironmentHost& Environment;
};

}  // namespace quor
