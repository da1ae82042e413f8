// Arbitrary bytes as a program: both engines run them from $0000 for 1,500 cycles each,
// with every register starting from the input too. Whatever the bytes, execution must stay
// inside the memory image and the machine must stop or run out of budget cleanly.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "workspace/headless_hosts.h"
#include "workspace/workspace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  using namespace quor;
  // One workspace per processor for the whole run: selecting the processor rebuilds the
  // keyword tables, which would cost more than the run itself.
  static THeadlessHosts Hosts;
  static auto Workspaces = [] {
    std::array<std::unique_ptr<TWorkspace>, 2> Made;
    for (TCPU_Type CPU : {ct6809, ct6309}) {
      Made[CPU] = std::make_unique<TWorkspace>(Hosts.Hosts(), Hosts.Emulator);
      Made[CPU]->SelectProcessor(CPU);
    }
    return Made;
  }();
  Hosts.Emulator.Console.clear();
  Hosts.Emulator.Messages.clear();
  auto Byte = [&](size_t i) { return i < Size ? Data[i] : uint8_t{0}; };
  for (TCPU_Type CPU : {ct6809, ct6309}) {
    TMemoryImage& Memory = Workspaces[CPU]->Memory;
    TMachine& Machine = Workspaces[CPU]->Machine;
    // Only the values matter to execution; the flags and stamps a run leaves behind do not.
    // memset and memcpy: an element loop here, unoptimised and instrumented, costs more than
    // the run.
    std::memset(Memory.Value.data(), 0, 0x10000);
    std::memcpy(Memory.Value.data(), Data, std::min<size_t>(Size, 0x10000));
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
    Machine.EmuExecute(1500, 0);
  }
  return 0;
}
