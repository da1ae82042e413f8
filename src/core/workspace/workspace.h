#pragma once
// The workspace owns one of everything: the keyword table, the memory image, the project's
// source slots, the assembler and the machine (later also the disassembler and the link).
// The desktop program owns one; the command line builds its own; every test a fresh one.
#include "assembler/assembler.h"
#include "assembler/keyword_table.h"
#include "emulator/cpu_type.h"
#include "emulator/debug_output_files.h"
#include "emulator/machine.h"
#include "emulator/memory_image.h"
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

  // The Assemble command: one assembly, or several when the source asks for a multipass
  // build, stopping at the first run that fails; the output files of each successful run
  // are written (a file that cannot be written fails the run), and each output pass sets
  // the machine's start address and register presets.
  TAssemblyOutcome AssembleProject();

  // The text that names the source line that planted Address: the source's short name in
  // double quotes and the line number ("\"main.asm\":   12 :"), or nothing when the byte
  // did not come from a source.
  std::string SourcePlaceText(uint16_t Address) const;

  TKeywordTable Keywords;
  TMemoryImage Memory;
  TSourceSlots Sources;
  TCPU_Type CPU = ct6809;  // the processor selection (choosing it does not change the keywords)
  TAssembler Assembler;
  TMachine Machine;
  TDebugOutputFiles DebugOutput;  // written by breakpoint programs
};

}  // namespace quor
