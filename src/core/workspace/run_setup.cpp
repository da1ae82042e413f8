// The start of a run, shared by the command line and the desktop program.
#include "workspace/run_setup.h"

#include "workspace/assembly_start.h"
#include "workspace/workspace.h"

namespace quor {

namespace {

// Stops at the first of the 64K addresses whose flags carry mfProfile.
bool AnyProfiled(const TMemoryImage& Memory) {
  for (uint32_t Address = 0; Address < 0x10000; ++Address) {
    if (Memory.Flags[Address] & mfProfile) return true;
  }
  return false;
}

}  // namespace

void TWorkspace::PrepareRun(const TRunSetup& Setup) {
  // Reset comes first and StartAddress last, so an explicit start address overrides both the reset
  // vector and the assembly's start.
  if (Setup.bReset) Machine.EmuResetCPU();
  if (Setup.bAssemblyStart) ApplyAssemblyStart(Last.Start, Machine.Registers);
  if (Setup.StartAddress) Machine.Registers.PC = *Setup.StartAddress;
  for (const TAddressBreakpoint& Breakpoint : Setup.Breakpoints) {
    uint8_t& Marks = Memory.Marks[Breakpoint.Address];
    // The high nibble of Marks is kept and the low one replaced, e.g. Marks $A3 with Kind $0F
    // becomes $AF.
    Marks = static_cast<uint8_t>((Marks & 0xF0) | (Breakpoint.Kind & 0x0F));
  }
  if (Setup.bProfileAllWhenNoneMarked && !AnyProfiled(Memory)) {
    for (uint32_t Address = 0; Address < 0x10000; ++Address) Memory.Flags[Address] |= mfProfile;
  }
  Machine.Settings.bTrapOnError = Setup.bTrapOnError;
}

}  // namespace quor
