#pragma once
// The instruction loop of EmuExecute. Per instruction: stamp the cell's ExecStamp, look at
// its breakpoint and timer marks, check that it is code when "Trap on error" is on, execute,
// then charge the cycles to the budget, the counters and, where profiled, the profile.
#include "emulator/engine/instructions.h"

namespace quor {

template <TCPU_Type Cpu>
TRunEnd TEngine<Cpu>::Execute(TMachine& Machine, int32_t Budget, int32_t PassCount) {
  TEngine Engine(Machine);
  return Engine.Run(Budget, PassCount);
}

template <TCPU_Type Cpu>
QUOR_INLINE TEngine<Cpu>::TEngine(TMachine& Machine)
    : Machine(Machine),
      Queue(Machine.Queue(Cpu)),
      Value(Machine.Memory.Value.data()),
      Flags(Machine.Memory.Flags.data()),
      Marks(Machine.Memory.Marks.data()),
      ReadStamp(Machine.Memory.ReadStamp.data()),
      WriteStamp(Machine.Memory.WriteStamp.data()),
      AgeStamp(Machine.Memory.AgeStamp.data()),
      ExecStamp(Machine.Memory.ExecStamp.data()),
      ProfileCycles(Machine.Memory.ProfileCycles.data()) {
  LoadState();
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::LoadState() {
  R = Machine.Registers;
  TotalCycles = Machine.TotalCycles;
  TStates = Machine.TStates;
  ProfileTotal = Machine.ProfileTotal;
}

template <TCPU_Type Cpu>
QUOR_INLINE void TEngine<Cpu>::SaveState() {
  Machine.Registers = R;
  Machine.TotalCycles = TotalCycles;
  Machine.TStates = TStates;
  Machine.ProfileTotal = ProfileTotal;
}

template <TCPU_Type Cpu>
QUOR_INLINE TRunEnd TEngine<Cpu>::Run(int32_t Budget, int32_t PassCount) {
  bTrapOnError = Machine.Settings.bTrapOnError;
  const bool bProfileCycles = Machine.Settings.bTStates;
  do {
    const uint16_t Address = R.PC;
    InstructionAddress = Address;
    Age = TotalCycles;
    Cycles = 0;
    ExecStamp[Address] = TStates;

    if (const uint8_t Mark = Marks[Address]) [[unlikely]] {
      SaveState();
      if (Machine.BreakpointWanted(Mark)) {
        if (PassCount < 1) {
          Machine.ReportBreakpoint();
          return TRunEnd::reBreakpoint;
        }
        --PassCount;
      }
      Machine.Timers.Apply(Mark, TotalCycles);
      LoadState();  // a breakpoint program may have changed the machine
    }
    if (bTrapOnError && !(Flags[Address] & mfCode)) [[unlikely]] {
      SaveState();
      Machine.StopNotExecutable(Address);
      return TRunEnd::reNotExecutable;
    }

    if (!ExecutePage0(Fetch())) [[unlikely]] {
      SaveState();
      if (Stop == TRunEnd::reNotExecutable) Machine.StopNotExecutable(StopAddress);
      else Machine.StopUnknownOpcode(InstructionAddress, StopPrefix, StopOpcode);
      return Stop;
    }

    Budget -= static_cast<int32_t>(Cycles);
    TotalCycles += Cycles;
    TStates += Cycles;
    if (Flags[Address] & mfProfile) {
      const uint32_t Charge = bProfileCycles ? Cycles : 1;
      ProfileCycles[Address] += Charge;
      ProfileTotal += Charge;
    }
  } while (Machine.Running() && Budget >= 1);
  SaveState();
  return Budget >= 1 ? TRunEnd::reStopped : TRunEnd::reBudget;
}

}  // namespace quor
