#pragma once
// How the benchmark programs run: for their full time, or once each when QUOR_BENCH_QUICK is
// set (CI checks that every benchmark builds, runs and still finds its known results). A
// benchmark that reports an error makes the program fail.
#include <benchmark/benchmark.h>

namespace quor::bench {

bool QuickRun();

// Apply(Timing<MinMilliseconds, Repetitions>): the benchmark's timing outside a quick run.
template <int MinMilliseconds, int Repetitions = 1>
void Timing(benchmark::internal::Benchmark* Benchmark) {
  if (QuickRun()) {
    Benchmark->Iterations(1)->Repetitions(1);
    return;
  }
  if (MinMilliseconds > 0) Benchmark->MinTime(MinMilliseconds / 1000.0);
  if (Repetitions > 1) Benchmark->Repetitions(Repetitions)->ReportAggregatesOnly(true);
}

// Runs the benchmarks the command line selects; 1 when any reported an error.
int RunBenchmarks(int argc, char** argv);

}  // namespace quor::bench
