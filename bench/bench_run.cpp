#include "bench_run.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

namespace quor::bench {

namespace {

// The console report, counting the runs that ended in an error.
class TCheckingReporter final : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so that logs stay plain text.
  TCheckingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& Runs) override {
    for (const Run& Report : Runs) {
      if (Report.error_occurred) ++nErrors;
    }
    ConsoleReporter::ReportRuns(Runs);
  }
  int nErrors = 0;
};

}  // namespace

bool QuickRun() {
  const char* Value = std::getenv("QUOR_BENCH_QUICK");
  return Value && *Value && std::strcmp(Value, "0") != 0;
}

int RunBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  TCheckingReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();
  if (Reporter.nErrors > 0) {
    std::cerr << Reporter.nErrors << " benchmark run(s) reported an error\n";
    return 1;
  }
  return 0;
}

}  // namespace quor::bench
