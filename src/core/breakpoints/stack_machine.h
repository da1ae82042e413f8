#pragma once
// The stack machine that runs breakpoint programs against the machine: it reads the
// registers, counters and data-access context, peeks and pokes the memory image, shows its
// print line as an emulator message and writes its output line to a debug output file.
#include "breakpoints/program.h"
#include "emulator/debug_output_files.h"
#include "emulator/machine.h"

namespace quor {

// Runs the program from its first instruction to "end"; true means "stop". A disabled
// program yields false at once; a stack overflow disables it for good (until it is compiled
// again) and ends the run.
bool ExecuteBreakpointProgram(TBreakpointProgram& Program, TMachine& Machine, TDebugOutputFiles& DebugOutput);

}  // namespace quor
