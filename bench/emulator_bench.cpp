// Emulation speed on the benchmark program: emulated cycles per second over 1,000,000,000
// cycles with every bookkeeping step on (read/written flags, stamps, every address
// profiled, breakpoint-mark and trap checks), the same without profiling, and the time of
// one "Fast" tick at full speed. Each long run is checked against the program's known
// results; the profiled one counts instructions, which must come to the known number.
#include <benchmark/benchmark.h>

#include "bench_run.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "workspace/headless_hosts.h"
#include "workspace/workspace.h"

namespace quor::bench {
namespace {

constexpr uint16_t LoadAddress = 0x1000;

// A machine with the benchmark program at $1000, the reset vector pointing at it, reset.
std::unique_ptr<TWorkspace> LoadBenchmark(THeadlessHosts& Hosts, bool bProfile) {
  auto Workspace = std::make_unique<TWorkspace>(Hosts.Hosts(), Hosts.Emulator);
  std::ifstream File(QUOR_BENCH_PROGRAM, std::ios::binary);
  const std::string Program((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
  TMemoryImage& Memory = Workspace->Memory;
  for (size_t i = 0; i < Program.size(); ++i) Memory.Value[LoadAddress + i] = static_cast<uint8_t>(Program[i]);
  Memory.Value[0xFFFE] = LoadAddress >> 8;
  Memory.Value[0xFFFF] = LoadAddress & 0xFF;
  if (bProfile) {
    for (uint32_t a = 0; a < 0x10000; ++a) Memory.Flags[a] |= mfProfile;
  }
  Workspace->Machine.Settings.bTrapOnError = true;
  Workspace->Machine.Settings.bTStates = false;  // profile instructions, to check their count
  Workspace->Machine.EmuResetCPU();
  return Workspace;
}

uint16_t Word(const TMemoryImage& Memory, uint16_t Address) {
  return static_cast<uint16_t>(Memory.Value[Address] << 8 | Memory.Value[Address + 1]);
}

void RunBillionCycles(benchmark::State& State, bool bProfile) {
  constexpr int32_t Budget = 1'000'000'000;
  uint64_t Cycles = 0;
  for (auto _ : State) {
    State.PauseTiming();
    THeadlessHosts Hosts;
    auto Workspace = LoadBenchmark(Hosts, bProfile);
    TMachine& Machine = Workspace->Machine;
    State.ResumeTiming();
    Machine.EmuBeginRun();
    Machine.EmuExecute(Budget, 0);
    State.PauseTiming();
    Cycles = Machine.TotalCycles;
    // The program's own results after 1e9 cycles: 353 passes, SUM = $9ECC, PRIMES = 1899.
    if (Word(Workspace->Memory, 0x0002) != 353 || Word(Workspace->Memory, 0x0004) != 0x9ECC ||
        Word(Workspace->Memory, 0x0006) != 1899) {
      State.SkipWithError("the benchmark program's results are wrong");
      return;
    }
    // The run ends after the instruction that crosses the budget; the known count is of the
    // instructions completed within it.
    const int64_t Completed = Machine.ProfileTotal - (Machine.TotalCycles > uint64_t{Budget} ? 1 : 0);
    if (bProfile && Completed != 203'890'669) {
      State.SkipWithError("wrong number of instructions in 1,000,000,000 cycles");
      return;
    }
    State.ResumeTiming();
  }
  State.counters["emulated_cycles_per_second"] =
      benchmark::Counter(static_cast<double>(Cycles), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_BillionCyclesAllBookkeeping(benchmark::State& State) { RunBillionCycles(State, true); }
void BM_BillionCyclesWithoutProfiling(benchmark::State& State) { RunBillionCycles(State, false); }

// One timer tick at speed 1999 with "Fast": 1999 * 13333 / 5 cycles.
void BM_FastTick(benchmark::State& State) {
  THeadlessHosts Hosts;
  auto Workspace = LoadBenchmark(Hosts, true);
  TMachine& Machine = Workspace->Machine;
  constexpr int32_t TickBudget = 1999 * 13333 / 5;
  for (auto _ : State) {
    Machine.EmuBeginRun();
    Machine.EmuExecute(TickBudget, 0);
  }
  State.counters["cycles_per_tick"] = TickBudget;
}

BENCHMARK(BM_BillionCyclesAllBookkeeping)->Unit(benchmark::kMillisecond)->Iterations(1)->Apply(Timing<0, 5>);
BENCHMARK(BM_BillionCyclesWithoutProfiling)->Unit(benchmark::kMillisecond)->Iterations(1)->Apply(Timing<0, 5>);
BENCHMARK(BM_FastTick)->Unit(benchmark::kMillisecond)->Apply(Timing<0, 5>);

}  // namespace
}  // namespace quor::bench

int main(int argc, char** argv) { return quor::bench::RunBenchmarks(argc, argv); }
