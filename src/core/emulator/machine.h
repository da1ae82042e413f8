#pragma once
// The emulated machine: the register file, the counters, the period timers and the console
// input queues, on the shared memory image. EmuExecute runs the engine of the selected
// processor; every stop goes through EmuHalt and reaches the user through the host, as does
// everything else the machine says, after the engine has returned.
#include <array>
#include <cstdint>

#include "emulator/breakpoint_programs.h"
#include "emulator/emulator_host.h"
#include "emulator/input_queue.h"
#include "emulator/machine_notices.h"
#include "emulator/period_timer.h"
#include "emulator/registers.h"
#include "image/memory_image.h"
#include "isa/cpu_type.h"

namespace quor {

// Why EmuExecute returned.
enum class TRunEnd : uint8_t {
  reBudget,          // the budget is used up
  reStopped,         // the running flag was clear after an instruction
  reBreakpoint,      // a breakpoint stopped the run before its instruction
  reNotExecutable,   // "Trap on error" found a byte that is not code
  reUnknownOpcode,   // an undefined opcode
};

// Settings sampled at the start of every EmuExecute.
struct TRunSettings {
  bool bTStates = true;       // profile cycles (set) or instructions (clear)
  bool bTrapOnError = false;  // stop at bytes that are not code
};

// The data access that breakpoint programs read as ADDR, DATA, DATAWORD and BIS16BIT.
struct TDataAccess {
  uint16_t Address = 0;
  uint8_t Data = 0;
  uint16_t DataWord = 0;
  bool bIs16Bit = false;
};

class TMachine {
 public:
  TMachine(TMemoryImage& Memory, const TCPU_Type& CPU, TEmulatorHost& Host);

  // Runs instructions until Budget cycles are used up or a stop; PassCount breakpoint hits
  // are passed over first. With the running flag clear exactly one instruction runs. What
  // the run said (console output, the stop, messages) reaches the host before it returns,
  // after the engine has finished.
  TRunEnd EmuExecute(int32_t Budget, int32_t PassCount);
  // The reset sequence of the selected processor.
  void EmuResetCPU();
  void EmuBeginRun() { bRunning = true; }
  void EmuHalt();
  void EmuQueueKey(int Ch) { Queues[CPU].Push(static_cast<uint8_t>(Ch)); }
  void EmuResetCounters();

  TInputQueue& Queue(TCPU_Type Engine) { return Queues[Engine]; }
  bool Running() const { return bRunning; }

  // Reads that set the read flag only (no cycle, no stamp): the reset vector. Views read
  // through TMemoryImage::ViewByte, which changes nothing.
  uint8_t PeekByte(uint16_t Address);
  uint16_t PeekWord(uint16_t Address);

  // What the engine and breakpoint programs tell the user: held while the engine runs.
  void ConsoleOut(uint8_t Ch) { Notify([&] { Notices.ConsoleOut(Ch); }); }
  void Message(std::string Text) { Notify([&] { Notices.Message(std::move(Text)); }); }
  void CodePanelAddress(int Panel, uint16_t Address) { Notify([&] { Notices.CodePanelAddress(Panel, Address); }); }

  TMemoryImage& Memory;
  const TCPU_Type& CPU;
  TEmulatorHost& Host;
  TRegisters Registers;
  TRunSettings Settings;
  uint64_t TotalCycles = 0;
  uint32_t TStates = 0;
  int64_t ProfileTotal = 0;
  TPeriodTimers Timers;
  TDataAccess DataAccess;
  // The programs that tab breakpoints run; none: a tab breakpoint never stops.
  TBreakpointPrograms* BreakpointPrograms = nullptr;

  // The stop paths of the engines, kept out of their loop.
  void StopNotExecutable(uint16_t Address);
  void StopUnknownOpcode(uint16_t Address, int Prefix, uint8_t Opcode);
  void ReportBreakpoint();
  // Whether the low nibble of Marks asks for a stop at Address (runs a breakpoint program).
  bool BreakpointWanted(uint8_t Marks);
  void ResetRegisters(TCPU_Type Engine, bool bClearMode);

 private:
  // Posts a notice and, outside a run, hands it over at once.
  template <typename TPost>
  void Notify(TPost Post) {
    Post();
    if (!bInsideRun) Notices.Deliver(Host);
  }

  bool bRunning = false;
  bool bInsideRun = false;
  TMachineNotices Notices;
  std::array<TInputQueue, 2> Queues;  // one per engine
};

}  // namespace quor
