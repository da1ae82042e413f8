// Velka speed: one whole run of "i 10000" over 64 KB of code (both passes, every line
// written, the closing equates), judged against the target of half a second.
#include <benchmark/benchmark.h>

#include "bench_run.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "common/mt19937.h"
#include "disassembler/velka/velka.h"
#include "image/memory_image.h"
#include "workspace/headless_velka_host.h"

namespace quor::bench {
namespace {

// Instructions of the common kinds: immediate, direct, extended, indexed and pc-relative
// operands, branches and subroutine calls (which give labels), stack and transfer
// instructions, routine ends.
const std::vector<std::vector<uint8_t>> Instructions = {
    {0x86, 0x12},       {0xB6, 0x12, 0x34}, {0x96, 0x34},       {0xA6, 0x84},
    {0xA6, 0x88, 0x10}, {0x8E, 0x12, 0x34}, {0xBD, 0x40, 0x00}, {0x26, 0xFA},
    {0x17, 0xFF, 0x00}, {0x34, 0x16},       {0x35, 0x96},       {0x1F, 0x89},
    {0x39},             {0x30, 0x8C, 0x20}, {0x10, 0x8E, 0x00, 0x10}, {0xA6, 0x9F, 0x20, 0x00},
    {0x4F},             {0x5C},             {0xED, 0xA1},       {0x7E, 0x80, 0x00},
};

std::unique_ptr<TMemoryImage> CodeImage() {
  auto Memory = std::make_unique<TMemoryImage>();
  TMersenneTwister Random;
  Random.Seed(6809);
  uint32_t Address = 0;
  while (Address < 0x10000) {
    const std::vector<uint8_t>& Instruction = Instructions[Random.Next() % Instructions.size()];
    for (const uint8_t Byte : Instruction) Memory->Value[Address++] = Byte;
  }
  return Memory;
}

void BM_VelkaSixtyFourK(benchmark::State& State) {
  const std::unique_ptr<TMemoryImage> Memory = CodeImage();
  const TCPU_Type CPU = ct6809;
  TVelka Velka(*Memory, CPU);
  Velka.Definition = {"o 0", "i 10000"};
  THeadlessVelkaHost Host;
  for (auto _ : State) {
    if (Velka.VelkaRun(Host) != TVelkaOutcome::voCompleted) State.SkipWithError("the run did not complete");
    benchmark::DoNotOptimize(Velka.Output.data());
  }
  State.counters["output_lines"] = double(Velka.Output.size());
  State.counters["bytes_per_s"] = benchmark::Counter(double(0x10000) * double(State.iterations()),
                                                     benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VelkaSixtyFourK)->Unit(benchmark::kMillisecond)->Apply(Timing<1000>);

}  // namespace
}  // namespace quor::bench

int main(int argc, char** argv) { return quor::bench::RunBenchmarks(argc, argv); }
