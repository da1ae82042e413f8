#pragma once
// The workspace owns one of everything: the keyword table, the memory image, the project's
// source slots and the assembler (later also the machine, the disassembler and the link).
// The desktop program owns one; the command line builds its own; every test a fresh one.
#include "assembler/assembler.h"
#include "assembler/keyword_table.h"
#include "emulator/cpu_type.h"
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
  explicit TWorkspace(const TAssemblyHosts& Hosts);

  // The Assemble command: one assembly, or several when the source asks for a multipass
  // build, stopping at the first run that fails; the output files of each successful run
  // are written (a file that cannot be written fails the run).
  TAssemblyOutcome AssembleProject();

  TKeywordTable Keywords;
  TMemoryImage Memory;
  TSourceSlots Sources;
  TCPU_Type CPU = ct6809;  // the processor selection (choosing it does not change the keywords)
  TAssembler Assembler;
};

}  // namespace quor
