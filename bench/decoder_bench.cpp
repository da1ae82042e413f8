// Line decoder speed: DisassembleLine at every address of a 64 KB image of random bytes, and
// the heap allocations per line (only the returned text of a long line may allocate).
#include <benchmark/benchmark.h>

#include "bench_run.h"

#include <cstdint>
#include <memory>

#include "allocation_counter.h"
#include "common/mt19937.h"
#include "disassembler/line_decoder.h"
#include "image/memory_image.h"

namespace quor::bench {
namespace {

// Random bytes in every cell, the overflow cells too; no cell has a source line.
std::unique_ptr<TMemoryImage> RandomImage() {
  auto Memory = std::make_unique<TMemoryImage>();
  TMersenneTwister Random;
  Random.Seed(6809);
  for (uint8_t& Value : Memory->Value) Value = static_cast<uint8_t>(Random.Next() >> 24);
  return Memory;
}

void BM_DisassembleLine(benchmark::State& State) {
  const auto CPU = static_cast<TCPU_Type>(State.range(0));
  const std::unique_ptr<TMemoryImage> Memory = RandomImage();
  uint16_t Address = 0;
  long Lines = 0;
  const long Before = AllocationCount();
  for (auto _ : State) {
    std::string Line = DisassembleLine(*Memory, Address, CPU, 0x12, nullptr);
    benchmark::DoNotOptimize(Line.data());
    ++Address;  // wraps after $FFFF: every address in turn
    ++Lines;
  }
  State.SetLabel(CPU == ct6309 ? "6309" : "6809");
  State.counters["lines_per_s"] = benchmark::Counter(double(Lines), benchmark::Counter::kIsRate);
  State.counters["allocations_per_line"] = double(AllocationCount() - Before) / double(Lines);
}
BENCHMARK(BM_DisassembleLine)->Arg(ct6809)->Arg(ct6309)->Apply(Timing<1000>);

}  // namespace
}  // namespace quor::bench

int main(int argc, char** argv) { return quor::bench::RunBenchmarks(argc, argv); }
