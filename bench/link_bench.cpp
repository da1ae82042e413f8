// The target link sending a 32 KB program: through the emulated target (the link's own
// work) and through a pseudo-terminal to the test target, each as bytes per second. The
// serial line runs at 500000 baud, 8N1: 50,000 bytes per second. A pseudo-terminal has no
// baud rate, so the second figure is what the link and the operating system add; the
// "line-limited" counter is the rate the same frames would reach on the real line, where
// each 240-byte chunk waits for its reply (request and reply bytes both cross the line).
#include <benchmark/benchmark.h>

#include "bench_run.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/mt19937.h"
#include "image/memory_image.h"
#include "link/headless_link_hosts.h"
#include "link/tandor_link.h"
#include "link_runner.h"
#include "serial_port.h"
#include "test_target_process.h"

namespace quor::bench {
namespace {

constexpr uint32_t ProgramStart = 0x1000;
constexpr uint32_t ProgramLength = 0x8000;
constexpr double LineBytesPerSecond = 50'000;

class TIgnoredMachine final : public TLinkMachine {
 public:
  void SetProgramCounter(uint16_t) override {}
};

// Random bytes, the frame's start and escape bytes among them.
void FillProgram(TMemoryImage& Memory) {
  TMersenneTwister Random;
  Random.Seed(6809);
  for (uint32_t k = 0; k < ProgramLength; ++k) Memory.Value[ProgramStart + k] = static_cast<uint8_t>(Random.Next() >> 24);
}

// The bytes that cross the line for the program: every request frame and its reply frame.
size_t WireBytes(const TMemoryImage& Memory) {
  size_t Bytes = 0;
  std::vector<uint8_t> Frame;
  for (uint32_t Done = 0; Done < ProgramLength; Done += TTandorLink::ChunkSize) {
    const uint32_t Length = std::min(TTandorLink::ChunkSize, ProgramLength - Done);
    const uint32_t Address = ProgramStart + Done;
    TPayload Request(rcWriteMem);
    Request.Add32(Address);
    Request.Add(static_cast<uint8_t>(Length));
    Request.Add(std::span(Memory.Value).subspan(Address, Length));
    TPayload Reply(rcWriteMem | ReplyFlag);
    Reply.Add32(Address);
    Reply.Add(static_cast<uint8_t>(Length));
    Frame.clear();
    AppendFrame(Request.View(), Frame);
    AppendFrame(Reply.View(), Frame);
    Bytes += Frame.size();
  }
  return Bytes;
}

void BM_SendThroughTheEmulatedTarget(benchmark::State& State) {
  auto Memory = std::make_unique<TMemoryImage>();
  FillProgram(*Memory);
  TIgnoredMachine Machine;
  THeadlessLinkHosts Hosts;
  TTandorLink Link(*Memory, Machine);
  Link.Connect(Hosts.Hosts());
  Link.Settings.bEmulated = true;
  Link.AddBlock(ProgramStart, ProgramLength);
  for (auto _ : State) {
    Link.SendBlocks();
    while (Link.Busy()) Link.IdleTick();
  }
  if (Link.FailedRequests() != 0) State.SkipWithError("a request failed");
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * ProgramLength);
}
BENCHMARK(BM_SendThroughTheEmulatedTarget)->Unit(benchmark::kMicrosecond)->Apply(Timing<0>);

void BM_SendOverAPseudoTerminal(benchmark::State& State) {
  const test::TTestTargetProcess Target(QUOR_TEST_TARGET);
  if (Target.Device.empty()) {
    State.SkipWithError("the test target did not start");
    return;
  }
  auto Memory = std::make_unique<TMemoryImage>();
  FillProgram(*Memory);
  TIgnoredMachine Machine;
  cli::TSerialPort Port;
  cli::TDeadlineTimer Timer;
  TTextConsole Terminal;
  TTextConsole Trace;
  TRecordingLinkShell Shell;
  TTandorLink Link(*Memory, Machine);
  Link.Connect(TLinkHosts{Port, Timer, Terminal, Trace, Shell});
  if (!Link.OpenPort(1, Target.Device)) {
    State.SkipWithError(("cannot open " + Target.Device + ": " + Link.PortError()).c_str());
    return;
  }
  Link.AddBlock(ProgramStart, ProgramLength);
  const auto Started = std::chrono::steady_clock::now();
  for (auto _ : State) {
    Link.SendBlocks();
    cli::RunLinkUntilIdle(Link, Port, Timer);
  }
  const std::chrono::duration<double> Elapsed = std::chrono::steady_clock::now() - Started;
  // What the target holds must be the program.
  const auto Copy = std::filesystem::temp_directory_path() / "quor_link_bench_copy.bin";
  Link.ReadToFile(ProgramStart, ProgramLength, Copy.string());
  cli::RunLinkUntilIdle(Link, Port, Timer);
  std::ifstream File(Copy, std::ios::binary);
  const std::string Back((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
  std::filesystem::remove(Copy);
  const std::string Sent(Memory->Value.begin() + ProgramStart, Memory->Value.begin() + ProgramStart + ProgramLength);
  if (Link.FailedRequests() != 0 || Back != Sent) State.SkipWithError("the target does not hold the program");

  State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * ProgramLength);
  const double LineLimited = ProgramLength * LineBytesPerSecond / static_cast<double>(WireBytes(*Memory));
  State.counters["line_limited_Bps"] = LineLimited;
  State.counters["line_limited_pct"] = 100 * LineLimited / LineBytesPerSecond;
  const double PtyRate = static_cast<double>(State.iterations()) * ProgramLength / Elapsed.count();
  State.counters["pty_vs_line_pct"] = 100 * PtyRate / LineBytesPerSecond;
}
BENCHMARK(BM_SendOverAPseudoTerminal)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(Timing<0>);

}  // namespace
}  // namespace quor::bench

int main(int argc, char** argv) { return quor::bench::RunBenchmarks(argc, argv); }
