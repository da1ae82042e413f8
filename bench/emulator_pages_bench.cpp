// The emulator pages live, on the offscreen platform. The benchmark program runs inside the
// main window with "Fast" at full speed, the emulator page showing, both code-page hex panels
// and one memory window refreshed at every 30 ms tick; the figures are the emulated cycles per
// second of the processor time the program uses ("cycles_per_cpu_second", to be at least 80%
// of "headless_cycles_per_second", the same source run as `quor run` runs it, "ratio"), the
// same with the headless ticks paced by 30 ms ("ratio_paced": the interface's own share), the
// same per second of wall time (bounded by the run timer's pacing: 5.3 million cycles per
// 30 ms), and the longest wait of a key typed on the terminal while it runs ("key_ms_max",
// target under 50 ms). Then the repaint of a 16 x 32 hex panel whose bytes all changed (target
// under 2 ms).
#include <benchmark/benchmark.h>

#include "bench_run.h"
#include "silent_prompts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QKeyEvent>
#include <QSlider>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "controls/console_view.h"
#include "controls/hex_panel_view.h"
#include "editor/files/support_files.h"
#include "settings/settings_store.h"
#include "shell/emulator_page.h"
#include "shell/main_window.h"
#include "shell/memory_windows.h"
#include "workspace/headless_hosts.h"
#include "workspace/run_setup.h"
#include "workspace/workspace.h"

namespace quor::bench {
namespace {

// One "Fast" tick at speed 1999.
constexpr int32_t FastTickBudget = 1999 * 13333 / 5;

// The benchmark program with a memory window on its results (pass count, sum, primes).
class TBenchSource {
 public:
  TBenchSource() : Path((std::filesystem::temp_directory_path() / "quor_emulator_pages_bench.asm").string()) {
    std::ofstream File(Path, std::ios::binary);
    File << " QUORMEM $0000, \"Results\", 8\r\n INCLUDE \"" << QUOR_BENCH_SOURCE << "\"\r\n";
  }
  ~TBenchSource() {
    std::error_code Ignored;
    std::filesystem::remove(Path, Ignored);
  }
  std::string Path;
};

double ProcessSeconds() {
  timespec Now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &Now);
  return static_cast<double>(Now.tv_sec) + static_cast<double>(Now.tv_nsec) * 1e-9;
}

// The source assembled and run headless in "Fast" ticks, as `quor run` runs it: back to back
// (Pace 0), or one every Pace milliseconds as the run timer gives them, which shows the
// engine's speed when it wakes for each tick apart from the interface's own work. Emulated
// cycles per second of processor time; 0 when the program does not run.
double HeadlessCyclesPerSecond(const std::string& Source, uint64_t Cycles, int Pace) {
  THeadlessHosts Hosts;
  TWorkspace Work(Hosts.Hosts(), Hosts.Emulator);
  Work.Sources.SetMainFile(Source);
  std::string Error;
  if (!Work.Sources.LoadSlot(0, Error) || Work.AssembleProject().Failed()) return 0;
  TRunSetup Setup;
  Setup.bAssemblyStart = true;
  Work.PrepareRun(Setup);
  TMachine& Machine = Work.Machine;
  const double Start = ProcessSeconds();
  auto NextTick = std::chrono::steady_clock::now();
  Machine.EmuBeginRun();
  while (Machine.TotalCycles < Cycles) {
    if (Machine.EmuExecute(FastTickBudget, 0) != TRunEnd::reBudget) return 0;
    if (Pace <= 0) continue;
    NextTick += std::chrono::milliseconds(Pace);
    std::this_thread::sleep_until(NextTick);
  }
  return static_cast<double>(Machine.TotalCycles) / (ProcessSeconds() - Start);
}

// Notes when each key typed on the terminal reaches it.
class TKeyWatch final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::KeyPress && bWaiting) {
      LongestMs = std::max(LongestMs, static_cast<double>(Sent.nsecsElapsed()) * 1e-6);
      bWaiting = false;
    }
    return false;
  }
  void Send(QWidget& Terminal) {
    if (bWaiting) return;  // the last one is still on its way
    bWaiting = true;
    Sent.start();
    QCoreApplication::postEvent(&Terminal, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    QCoreApplication::postEvent(&Terminal, new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a"));
  }
  QElapsedTimer Sent;
  bool bWaiting = false;
  double LongestMs = 0;
};

void BM_WindowRunsTheProgramFast(benchmark::State& State) {
  const TBenchSource Source;
  const double RunSeconds = QuickRun() ? 0.5 : 5.0;
  const double Headless = HeadlessCyclesPerSecond(Source.Path, static_cast<uint64_t>(QuickRun() ? 50e6 : 2e9), 0);
  const double Paced =
      HeadlessCyclesPerSecond(Source.Path, static_cast<uint64_t>(RunSeconds * 33 * FastTickBudget), RunTimerMilliseconds);
  if (Headless <= 0 || Paced <= 0) return State.SkipWithError("the benchmark program did not run headless");

  TMemorySettingsStore Settings;
  TMemorySupportFiles SupportFiles;
  TSilentPrompts Prompts;
  ui::TMainWindow Window({Settings, SupportFiles, Prompts}, Source.Path);
  Window.resize(1280, 900);
  Window.show();
  Window.Assembly().Assemble(false);
  if (Window.Workspace().LastAssembly().Counts.nErrors != 0 || Window.Emulator().MemoryWindows().Count() != 1) {
    return State.SkipWithError("the benchmark program did not assemble with its memory window");
  }
  Window.Emulator().ShowPage();
  // Arg 10: the display at every tick; 1: at every tenth.
  Window.Emulator().Page().UpdateRate().setValue(static_cast<int>(State.range(0)));
  Window.Emulator().RunControl().SetSpeedPosition(MaxSpeedPosition);
  Window.Emulator().RunControl().SetFast(true);
  QWidget& Terminal = Window.Emulator().Page().TerminalView();
  Terminal.setFocus();
  TKeyWatch Keys;
  Terminal.installEventFilter(&Keys);

  const TMachine& Machine = Window.Workspace().Machine;
  double CpuRate = 0, WallRate = 0;
  for (auto _ : State) {
    const uint64_t StartCycles = Machine.TotalCycles;
    const double StartCpu = ProcessSeconds();
    QElapsedTimer Wall;
    Wall.start();
    Window.Emulator().RunEmulation();
    // The program's own event loop, sleeping between its events as it does for a user, with a
    // key now and then, at no fixed place in the tick.
    QEventLoop Loop;
    QTimer Typing;
    QObject::connect(&Typing, &QTimer::timeout, [&] { Keys.Send(Terminal); });
    Typing.start(37);
    QTimer::singleShot(static_cast<int>(RunSeconds * 1000), &Loop, &QEventLoop::quit);
    Loop.exec();
    Typing.stop();
    Window.Emulator().RunEmulation();  // stops
    const double Cycles = static_cast<double>(Machine.TotalCycles - StartCycles);
    CpuRate = Cycles / (ProcessSeconds() - StartCpu);
    WallRate = Cycles / (static_cast<double>(Wall.nsecsElapsed()) * 1e-9);
  }
  if (Machine.Registers.PC < 0x1000 || Window.Workspace().Memory.Value[3] == 0) {
    return State.SkipWithError("the benchmark program made no passes");
  }
  State.counters["cycles_per_cpu_second"] = CpuRate;
  State.counters["cycles_per_wall_second"] = WallRate;
  State.counters["headless_cycles_per_second"] = Headless;
  State.counters["ratio"] = CpuRate / Headless;
  State.counters["headless_paced_cycles_per_second"] = Paced;
  State.counters["ratio_paced"] = CpuRate / Paced;
  State.counters["key_ms_max"] = Keys.LongestMs;
}

// Every byte new and different at each refresh.
class TChangingBytes final : public THexDataProvider {
 public:
  void Fetch(uint32_t, std::span<THexByte> Out) override {
    ++Round;
    uint8_t Value = Round;
    for (THexByte& Byte : Out) Byte = THexByte{Value++, static_cast<uint8_t>(Round * 7)};
  }
  uint8_t Round = 0;
};

void BM_HexPanelAllBytesChanged(benchmark::State& State) {
  ui::THexPanelView Panel;
  TChangingBytes Bytes;
  Panel.SetDataProvider(Bytes);
  Panel.SetLayout(16, true, true);
  Panel.resize(760, 400);
  Panel.show();
  // As many pixel rows as 32 rows of the fitted font take.
  Panel.resize(Panel.width(), 32 * Panel.Cells().CellHeight());
  QCoreApplication::processEvents();
  if (Panel.Model().Rows() != 32 || Panel.Model().DataBytesPerLine() != 16) {
    return State.SkipWithError("the panel is not 16 x 32");
  }
  for (auto _ : State) {
    Panel.Refresh();
    Panel.repaint();
  }
  for (int c = 0; c < Panel.Model().BytesShown(); ++c) {
    if (!Panel.Model().ByteChanged(c)) return State.SkipWithError("a refresh did not change every byte");
  }
  State.counters["bytes"] = Panel.Model().BytesShown();
}

BENCHMARK(BM_WindowRunsTheProgramFast)
    ->Arg(MaxUpdateRate)
    ->Arg(MinUpdateRate)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    // Five runs, each against a headless run just before it: the median shows through the
    // swings that other work on the machine gives both.
    ->Apply(Timing<0, 5>);
BENCHMARK(BM_HexPanelAllBytesChanged)->Unit(benchmark::kMicrosecond)->Apply(Timing<1000>);

}  // namespace
}  // namespace quor::bench

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  return quor::bench::RunBenchmarks(argc, argv);
}
