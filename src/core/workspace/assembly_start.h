#pragma once
// What an assembly sets in the machine: the start address of END, then the register
// presets taken from the source's symbols.
#include "assembler/assembly_result.h"
#include "emulator/registers.h"

namespace quor {

void ApplyAssemblyStart(const TAssemblyStart& Start, TRegisters& Registers);

}  // namespace quor
