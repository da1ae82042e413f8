#pragma once
// What an assembly sets in the machine: the start address of END, then the register
// presets taken from the source's symbols.
#include "assembler/assembler.h"
#include "emulator/registers.h"

namespace quor {

void ApplyAssemblyStart(const TAssembler& Assembler, TRegisters& Registers);

}  // namespace quor
