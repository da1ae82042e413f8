#pragma once
// The workspace owns one of everything: the keyword table, the memory image, the project's
// source slots, the assembler, the machine, the disassembler and the target link.
// The desktop program owns one; the command line builds its own; every test a fresh one.
#include "assembler/assembler.h"
#include "assembler/keyword_table.h"
#include "disassembler/velka/velka.h"
#include "emulator/breakpoints/tabs.h"
#include "machine/cpu_type.h"
#include "emulator/debug_output_files.h"
#include "emulator/machine.h"
#include "machine/memory_image.h"
#include "link/tandor_link.h"
#include "workspace/line_breakpoints.h"
#include "workspace/link_environment.h"
#include "workspace/source_slots.h"

namespace quor {

enum class TAssemblyOutcome : uint8_t {
  aoSucceeded,
  aoFailed,
  aoNothingToDo,  // the main source is empty
};

class TWorkspace {
 public:
  TWorkspace(const TAssemblyHosts& Hosts, TEmulatorHost& EmulatorHost);
  // The machine holds the address of the breakpoint tabs: a workspace stays where it is.
  TWorkspace(const TWorkspace&) = delete;
  TWorkspace& operator=(const TWorkspace&) = delete;

  // The Assemble command: one assembly, or several when the source asks for a multipass
  // build, stopping at the first run that fails; the output files of each successful run
  // are written (a file that cannot be written fails the run), and each output pass sets
  // the machine's start address and register presets. At the end the last run's data
  // breakpoint definitions are applied (ApplyBreakpointDefinitions).
  TAssemblyOutcome AssembleProject();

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
  // The per-line breakpoint nibbles into the cells' Marks (the rebuild of the per-line
  // fields).
  void RebuildBreakpointMarks() { LineBreakpoints.ApplyToMarks(Memory); }
  // The last assembly's QUORDATABREAKPOINT definitions in order: every text first, then
  // the addresses (only after an output pass), then all tabs are compiled and the marks
  // rebuilt.
  void ApplyBreakpointDefinitions();

  // The text that names the source line that planted Address: the source's short name in
  // double quotes and the line number ("\"main.asm\":   12 :"), or nothing when the byte
  // did not come from a source.
  std::string SourcePlaceText(uint16_t Address) const;

  TKeywordTable Keywords;
  TMemoryImage Memory;
  TSourceSlots Sources;
  TCPU_Type CPU = ct6809;  // the processor selection (choosing it does not change the keywords)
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
  TVelka Velka;  // the disassembler: its definition and output memos, run over Memory
  TMachineLinkTarget LinkMachine{Machine};
  TTandorLink Link{Memory, LinkMachine};  // the Tandor link; its hosts are connected by the owner
};

}  // namespace quor
