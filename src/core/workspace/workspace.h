#pragma once
// The workspace owns one of everything: the keyword table, the memory image, the project's
// source slots, the assembler, the machine, the disassembler and the target link.
// The desktop program owns one; the command line builds its own; every test a fresh one.
#include <memory>

#include "assembler/assembler.h"
#include "assembler/processor_selection.h"
#include "breakpoints/tabs.h"
#include "disassembler/velka/velka.h"
#include "editor/scanner/token_classifier.h"
#include "emulator/debug_output_files.h"
#include "emulator/machine.h"
#include "image/memory_image.h"
#include "isa/cpu_type.h"
#include "link/tandor_link.h"
#include "workspace/line_breakpoints.h"
#include "workspace/line_fields.h"
#include "workspace/link_environment.h"
#include "workspace/run_setup.h"
#include "workspace/source_slots.h"

namespace quor {

class TWorkspace {
 public:
  TWorkspace(const TAssemblyHosts& Hosts, TEmulatorHost& EmulatorHost);
  // The machine holds the address of the breakpoint tabs: a workspace stays where it is.
  TWorkspace(const TWorkspace&) = delete;
  TWorkspace& operator=(const TWorkspace&) = delete;

  // The Assemble command: one assembly, or several when the source asks for a multipass
  // build, stopping at the first run that fails; the output files of each successful run
  // are written (a file that cannot be written fails the run), and each output pass sets
  // the machine's start address and register presets. At the end the breakpoint tabs get
  // the last run's symbols and its data breakpoint definitions are applied
  // (ApplyBreakpointDefinitions). Returns the last run's result, which LastAssembly keeps.
  const TAssemblyResult& AssembleProject();
  // The result of the last AssembleProject; before the first, one of nothing to do.
  const TAssemblyResult& LastAssembly() const { return Last; }

  // data_breakpoints.cpp
  // Reopens the debug output files with DebugOutputNames, then compiles tabs 1 to 14.
  void CompileAllBreakpointTabs();
  // "Enable Data Breakpoints"; a change recompiles every tab.
  void SetDataBreakpointsEnabled(bool bEnabled);
  // The text of tab Val (1-14; any other number does nothing), compiled at once.
  void SetADataBreakpointText(int Val, std::string_view S);
  // Marks the source line that planted the byte at Addr (above $11000: cell $11000; a byte
  // without a source does nothing): Val 0 a plain breakpoint, 1-9 that tab's program;
  // other numbers do nothing. The cells see it at the next RebuildBreakpointMarks.
  void AddADataBreakpoint(int Val, int32_t Addr);
  // A breakpoint set or cleared in a source's margin: the line keeps the nibble and the cell
  // it is linked to (its first planted byte, as the per-line fields last found it) gets it in
  // its Marks at once, the timer bits kept.
  void SetLineBreakpoint(int cSource, int32_t Line, uint8_t Nibble);
  // The per-line breakpoint nibbles into the cells' Marks (the rebuild of the per-line
  // fields).
  void RebuildBreakpointMarks() { LineBreakpoints.ApplyToMarks(Memory); }
  // The last assembly's QUORDATABREAKPOINT definitions in order: every text first, then
  // the addresses (only after an output pass), then all tabs are compiled and the marks
  // rebuilt.
  void ApplyBreakpointDefinitions();

  // Readies the machine for a run as Setup says (run_setup.cpp). The breakpoints of the
  // source lines are in the cells already; these add to them.
  void PrepareRun(const TRunSetup& Setup);

  // The per-line fields of the editors, after a successful assembly, after every stop and
  // while a run is followed in the sources: the breakpoint nibbles go into the cells' Marks
  // and LineFields is rebuilt with the user column's texts.
  void UpdateUserFields(TUserColumn Column);

  // The text that names the source line that planted Address: the source's short name in
  // double quotes and the line number ("\"main.asm\":   12 :"), or nothing when the byte
  // did not come from a source.
  std::string SourcePlaceText(uint16_t Address) const;

  // An assembly's wall clock and random seed: the system's unless others are given; fixed
  // ones (TFixedWallClock, TFixedSeed) make an assembly reproducible.
  void SetAssemblyClock(std::unique_ptr<TWallClock> Clock) {
    AssemblyClock = std::move(Clock);
    Assembler.SetClock(*AssemblyClock);
  }
  void SetAssemblySeeds(std::unique_ptr<TSeedSource> Seeds) {
    AssemblySeeds = std::move(Seeds);
    Assembler.SetSeedSource(*AssemblySeeds);
  }

  // The processor selection with its keyword set: SelectProcessor changes both, and the
  // editors' keyword colouring follows.
  void SelectProcessor(TCPU_Type Selected) {
    Processor.Select(Selected);
    SetupIdentifiers(Selected == ct6309);
  }
  // The editors' keyword colouring: the assembler's keywords, the 6309's among them only
  // when asked; rebuilt only when that changes.
  void SetupIdentifiers(bool bInclude6309);
  const TSourceTokenClassifier& KeywordColouring() const { return Colouring; }
  TCPU_Type CPU() const { return Processor.CPU(); }
  const TKeywordTable& Keywords() const { return Processor.KeywordTable(); }

  TProcessorSelection Processor;
  TMemoryImage Memory;
  TSourceSlots Sources;
  // The assembler's environment host: passes OUTPUT_TANDOR blocks to Link on the way.
  TLinkEnvironment LinkEnvironment;
  TAssembler Assembler;
  TMachine Machine;
  TDebugOutputFiles DebugOutput;  // written by breakpoint programs
  // The names of debug output files 1-5 (the "Outputfilename" fields), taken by the files
  // whenever they are reopened.
  TDebugOutputFiles::TNames DebugOutputNames;
  TBreakpointTabs BreakpointTabs;
  TLineBreakpoints LineBreakpoints;
  TSourceLineFields LineFields;
  TVelka Velka;  // the disassembler: its definition and output memos, run over Memory
  TMachineLinkTarget LinkMachine{Machine};
  TTandorLink Link{Memory, LinkMachine};  // the Tandor link; its hosts are connected by the owner

 private:
  TActivityHost& Activity;  // the status of the Assemble command
  TAssemblyResult Last;
  TSourceTokenClassifier Colouring;
  bool bIdentsInclude6309 = false;
  std::unique_ptr<TWallClock> AssemblyClock;
  std::unique_ptr<TSeedSource> AssemblySeeds;
};

}  // namespace quor
