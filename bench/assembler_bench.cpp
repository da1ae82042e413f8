// Assembler speed: source lines per second in each pass of the two synthetic sources (one
// that settles in three passes, one whose sizes settle over twelve), and the allocations of
// keyword and symbol look-ups (which must be none).
#include <benchmark/benchmark.h>

#include "bench_run.h"

#include <chrono>
#include <memory>

#include "allocation_counter.h"
#include "synthetic_source.h"
#include "workspace/headless_hosts.h"
#include "workspace/workspace.h"

namespace quor::bench {
namespace {

constexpr int SourceLines = 100000;

// Notes the time at which each pass starts (the driver shows "Pass = N" then).
class TPassClock final : public TActivityHost {
 public:
  bool ProcessEvents() override { return false; }
  void ShowStatus(std::string_view Text) override {
    if (Text.rfind("Pass = ", 0) == 0) Starts.push_back(std::chrono::steady_clock::now());
  }
  std::vector<std::chrono::steady_clock::time_point> Starts;
};

// Assembles Source again and again; reports the pass count, the lines per second per pass
// (over the whole assembly) and the best time of each pass.
void AssembleRepeatedly(benchmark::State& State, const std::vector<std::string>& Source) {
  THeadlessHosts Hosts;
  TPassClock Clock;
  const TAssemblyHosts Bound{Hosts.Report, Clock, Hosts.Options, Hosts.Stimulation, Hosts.Environment};
  auto Workspace = std::make_unique<TWorkspace>(Bound, Hosts.Emulator);
  Workspace->Sources.SetMainText("synthetic.asm", Source);
  Workspace->Assembler.Settings().bReplayItems = State.range(0) != 0;
  std::vector<double> BestPassSeconds;
  int Passes = 0;
  for (auto _ : State) {
    Clock.Starts.clear();
    Hosts.Report.Clear();
    // Each result is let go before the next assembly, which then reuses its tables.
    const TAssemblyResult Result = Workspace->Assembler.Assemble();
    if (!Result.Succeeded()) {
      State.SkipWithError(Hosts.Report.Lines.empty() ? "failed" : Hosts.Report.Lines.front().c_str());
      return;
    }
    Passes = Result.Counts.nPass;
    Clock.Starts.push_back(std::chrono::steady_clock::now());
    BestPassSeconds.resize(Clock.Starts.size() - 1, 1e9);
    for (size_t i = 0; i + 1 < Clock.Starts.size(); ++i) {
      const double Seconds = std::chrono::duration<double>(Clock.Starts[i + 1] - Clock.Starts[i]).count();
      BestPassSeconds[i] = std::min(BestPassSeconds[i], Seconds);
    }
  }
  const double Lines = static_cast<double>(Source.size());
  State.counters["passes"] = Passes;
  State.counters["lines_per_s_per_pass"] =
      benchmark::Counter(Lines * Passes, benchmark::Counter::kIsIterationInvariantRate);
  for (size_t i = 0; i < BestPassSeconds.size(); ++i) {
    State.counters["pass" + std::to_string(i + 1) + "_lines_per_s"] = Lines / BestPassSeconds[i];
  }
}

// The first argument: replaying the items of the first pass in the later ones (1) or reading
// every line again in every pass (0).
void BM_AssembleSyntheticSource(benchmark::State& State) { AssembleRepeatedly(State, SyntheticSource(SourceLines)); }
BENCHMARK(BM_AssembleSyntheticSource)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Apply(Timing<2000>);

// Sizes that settle over many passes (14 for 100,000 lines, the output pass included).
void BM_AssembleSettlingSource(benchmark::State& State) { AssembleRepeatedly(State, SettlingSource(SourceLines)); }
BENCHMARK(BM_AssembleSettlingSource)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Apply(Timing<2000>);

void BM_KeywordLookup(benchmark::State& State) {
  TKeywordTable Keywords;
  const std::vector<std::string> Words = {"LDA", "lda", "Label1", "QUORPRINT", "x", "loop_counter",
                                          "EQU", "NotAKeywordAtAll", "DEFL", "a"};
  long Lookups = 0;
  const long Before = AllocationCount();
  for (auto _ : State) {
    for (const std::string& Word : Words) benchmark::DoNotOptimize(Keywords.LookupToken(Word));
    Lookups += static_cast<long>(Words.size());
  }
  State.counters["allocations_per_lookup"] = double(AllocationCount() - Before) / double(Lookups);
  State.counters["lookups_per_s"] = benchmark::Counter(double(Lookups), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KeywordLookup)->Apply(Timing<0>);

void BM_SymbolLookup(benchmark::State& State) {
  TSymbolTable Symbols;
  std::vector<std::string> Names;
  for (int i = 0; i < 50000; ++i) Names.push_back("symbol_" + std::to_string(i));
  for (const std::string& Name : Names) Symbols.DeclareLabel(Name, 1, 1, 0);
  Symbols.DeclareLabel("proc.", "local", 1, 1, 0);
  long Lookups = 0;
  size_t c = 0;
  const long Before = AllocationCount();
  for (auto _ : State) {
    benchmark::DoNotOptimize(Symbols.FindSymbol(Names[c], true));
    benchmark::DoNotOptimize(Symbols.FindSymbol("proc.", "local", true));
    benchmark::DoNotOptimize(Symbols.FindSymbol("missing_name", true));
    c = (c + 7919) % Names.size();
    Lookups += 3;
  }
  State.counters["allocations_per_lookup"] = double(AllocationCount() - Before) / double(Lookups);
  State.counters["lookups_per_s"] = benchmark::Counter(double(Lookups), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SymbolLookup)->Apply(Timing<0>);

}  // namespace
}  // namespace quor::bench

int main(int argc, char** argv) { return quor::bench::RunBenchmarks(argc, argv); }
