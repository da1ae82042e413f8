/*
 * Runs the selected processor's engine and holds every notice until it returns, then hands them to
 * the host oldest first. Each stop calls EmuHalt before it posts its message, so the host gets the
 * halted notice ahead of the reason. A reset rebuilds the register file and loads PC from the
 * reset vector, and breakpoint marks choose between an unconditional stop and a numbered
 * breakpoint program.
 */
#include "emulator/machine.h"

#include "common/text.h"
#include "emulator/engine/engine.h"

namespace quor {

// The engine loops are instantiated in another translation unit, and these declarations keep this
// file from instantiating them again.
extern template TRunEnd TEngine<ct6809>::Execute(TMachine&, int32_t, int32_t);
extern template TRunEnd TEngine<ct6309>::Execute(TMachine&, int32_t, int32_t);

TMachine::TMachine(TMemoryImage& Memory, const TCPU_Type& CPU, TEmulatorHost& Host)
    : Memory(Memory), CPU(CPU), Host(Host) {}

TRunEnd TMachine::EmuExecute(int32_t Budget, int32_t PassCount) {
  DataAccess.bIs16Bit = false;
  bInsideRun = true;
  const TRunEnd End = CPU == ct6309 ? TEngine<ct6309>::Execute(*this, Budget, PassCount)
                                    : TEngine<ct6809>::Execute(*this, Budget, PassCount);
  bInsideRun = false;
  if (!Notices.Empty()) Notices.Deliver(Host);
  return End;
}

void TMachine::ResetRegisters(TCPU_Type Engine, bool bClearMode) {
  Queues[Engine].Clear();
  // Only V survives every reset, and MD survives when bClearMode is false; all else goes back to
  // TRegisters' defaults, which have both interrupt masks set in CC.
  const uint16_t KeepV = Registers.V;
  const uint8_t KeepMD = Registers.MD;
  Registers = TRegisters{};
  Registers.V = KeepV;
  Registers.MD = bClearMode ? 0 : KeepMD;
  Registers.PC = PeekWord(0xFFFE);
}

void TMachine::EmuResetCPU() {
  ResetRegisters(CPU, CPU == ct6309);
}

void TMachine::EmuHalt() {
  bRunning = false;
  Notify([&] { Notices.Halted(); });
}

void TMachine::EmuResetCounters() {
  TotalCycles = 0;
  ProfileTotal = 0;
}

uint8_t TMachine::PeekByte(uint16_t Address) {
  Memory.Flags[Address] |= mfRead;
  return Memory.Value[Address];
}

uint16_t TMachine::PeekWord(uint16_t Address) {
  const uint8_t High = PeekByte(Address);
  // The byte at Address is the high byte; at $FFFF the low byte comes from $0000 because of the
  // 16-bit wrap.
  return static_cast<uint16_t>(High << 8 | PeekByte(static_cast<uint16_t>(Address + 1)));
}

void TMachine::StopNotExecutable(uint16_t Address) {
  EmuHalt();
  Message("Byte not executable at " + HexText(Address, 4));
}

void TMachine::StopUnknownOpcode(uint16_t Address, int Prefix, uint8_t Opcode) {
  EmuHalt();
  const std::string Prefixed = Prefix ? "$" + HexText(static_cast<unsigned>(Prefix), 2) : std::string();
  Message("Unknown instruction " + Prefixed + HexText(Opcode, 2) + " at " + HexText(Address, 4));
}

void TMachine::ReportBreakpoint() {
  EmuHalt();
  Notify([&] { Notices.BreakpointMessage(Registers.PC); });
}

bool TMachine::BreakpointWanted(uint8_t Marks) {
  // The low nibble decides: $F always stops, and 1 to 9 run that numbered program (with no
  // programs attached there is no stop); 0 and 10 to 14 never stop, and the high nibble holds the
  // timer bits.
  const int Kind = Marks & 0x0F;
  if (Kind == 0x0F) return true;
  if (Kind >= 1 && Kind <= 9) return BreakpointPrograms && BreakpointPrograms->RunBreakpointProgram(Kind);
  return false;
}

}  // namespace quor
