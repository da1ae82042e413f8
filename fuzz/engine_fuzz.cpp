// Arbitrary bytes as a program: both engines run them from $0000 for a few thousand cycles,
// with every register starting from the input too. Whatever the bytes, execution must stay
// inside the memory image and the machine must stop or run out of budget cleanly.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "workspace/headless_hosts.h"
#include "workspace/workspace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  using namespace quor;
  static THeadlessHosts Hosts;
  static auto Workspace = std::make_unique<TWorkspace>(Hosts.Hosts(), Hosts.Emulator);
  TMemoryImage& Memory = Workspace->Memory;
  TMachine& Machine = Workspace->Machine;
  // Only the values matter to execution; the flags and stamps a run leaves behind do not.
  std::fill(Memory.Value.begin(), Memory.Value.begin() + 0x10000, 0);
  Hosts.Emulator.Console.clear();
  Hosts.Emulator.Messages.clear();
  for (size_t i = 0; i < Size && i < 0x10000; ++i) Memory.Value[i] = Data[i];
  auto Byte = [&](size_t i) { return i < Size ? Data[i] : uint8_t{0}; };
  for (TCPU_Type CPU : {ct6809, ct6309}) {
    Workspace->SelectProcessor(CPU);
    TRegisters& R = Machine.Registers;
    R = TRegisters{};
    R.X = static_cast<uint16_t>(Byte(0) << 8 | Byte(1));
    R.Y = static_cast<uint16_t>(Byte(2) << 8 | Byte(3));
    R.U = static_cast<uint16_t>(Byte(4) << 8 | Byte(5));
    R.S = static_cast<uint16_t>(Byte(6) << 8 | Byte(7));
    R.CC = Byte(8);
    R.DP = Byte(9);
    Machine.Settings.bTrapOnError = Byte(10) & 1;
    Machine.EmuQueueKey('k');
    Machine.EmuBeginRun();
    Machine.EmuExecute(4000, 0);
  }
  return 0;
}
