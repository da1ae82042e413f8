// The editor control on the 100,000-line synthetic source, on the offscreen platform: opening
// it (loading and the first paint, target under 0.3 s), a typed key and its repaint, and a
// page scroll and its repaint (targets under 16 ms each). The same through the main window:
// opening the source as the main source, a key and a page scroll in its editor, and the
// resident memory of the program idling with it open (target under 150 MB, "RSS_MB").
#include <benchmark/benchmark.h>

#include "bench_run.h"
#include "silent_prompts.h"

#include <QApplication>
#include <QKeyEvent>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "controls/editor_view.h"
#include "controls/qt_clipboard.h"
#include "editor/files/support_files.h"
#include "editor/headless_editor.h"
#include "editor/scanner/source_syntax.h"
#include "settings/settings_store.h"
#include "shell/main_window.h"
#include "synthetic_source.h"

namespace quor::bench {
namespace {

constexpr int SourceLines = 100000;

// The source written once as a plain text file.
class TSourceFile {
 public:
  TSourceFile() : Path((std::filesystem::temp_directory_path() / "quor_editor_view_bench.asm").string()) {
    TSystemClock Clock;
    THeadlessEditor Writer(Clock);
    Writer.Editor.LoadTextStrings(SyntheticSource(SourceLines));
    std::string Error;
    if (!Writer.Editor.SaveTextDocument(Path, true, Error)) Path.clear();
  }
  ~TSourceFile() {
    std::error_code Ignored;
    if (!Path.empty()) std::filesystem::remove(Path, Ignored);
  }
  std::string Path;
};

const std::string& SourcePath() {
  static const TSourceFile File;
  return File.Path;
}

// A shown editor view coloured as the source editors are.
struct TShownView {
  TShownView() {
    View.SetAppearance(SourceEditorAppearance());
    View.resize(1000, 800);
    View.show();
  }
  bool Open() {
    const TFileLoad Load = View.Editor().LoadDocument(SourcePath());
    View.repaint();
    return Load.bLoaded && View.Editor().Document.FnLines() == SourceLines;
  }
  // The caret in the middle of the document and of the view, everything painted.
  void Settle() {
    View.Editor().ShowLine(SourceLines / 2);
    View.repaint();
    QCoreApplication::processEvents();
  }
  ui::TEditorView& ShownView() { return View; }

  ui::TQtClipboard Clipboard;
  TSystemClock Clock;
  TSharedEditorModes Modes;
  ui::TEditorView View{{Clipboard, Clock, Modes}};
  const TSourceTokenClassifier Keywords = SourceKeywordColouring(false);
  TSourceSyntax Syntax{View.Editor(), Keywords, false};
};

void BM_OpenAndFirstPaint(benchmark::State& State) {
  if (SourcePath().empty()) return State.SkipWithError("the source could not be written");
  for (auto _ : State) {
    auto Shown = std::make_unique<TShownView>();
    if (!Shown->Open()) State.SkipWithError("the source did not load");
    State.PauseTiming();
    Shown.reset();
    QCoreApplication::processEvents();
    State.ResumeTiming();
  }
}

// The main window shown, the source opened as its main source.
struct TShownWindow {
  TShownWindow() {
    Window.resize(1100, 800);
    Window.show();
    QCoreApplication::processEvents();
  }
  ui::TEditorView& ShownView() { return Window.Editors().Sources().Page(0)->View(); }
  bool Open() {
    const bool bOpened = Window.Editors().LoadMainSource(SourcePath(), false);
    ShownView().repaint();
    return bOpened && ShownView().Editor().Document.FnLines() == SourceLines;
  }
  void Settle() {
    ShownView().Editor().ShowLine(SourceLines / 2);
    ShownView().setFocus();
    ShownView().repaint();
    QCoreApplication::processEvents();
  }

  TMemorySettingsStore Settings;
  TMemorySupportFiles SupportFiles;
  TSilentPrompts Prompts;
  ui::TMainWindow Window{{Settings, SupportFiles, Prompts}};
};

void BM_WindowOpensTheSource(benchmark::State& State) {
  TShownWindow Shown;
  for (auto _ : State) {
    if (!Shown.Open()) State.SkipWithError("the source did not load");
  }
}

void SendKey(ui::TEditorView& View, int QtKey, const QString& Text) {
  QKeyEvent Press(QEvent::KeyPress, QtKey, Qt::NoModifier, Text);
  QCoreApplication::sendEvent(&View, &Press);
  // Delivers the repaint of what the key changed.
  QCoreApplication::processEvents();
}

// Presses two keys in turn, so that the document and the view keep coming back to where they
// were; each iteration is one key and its repaint.
template <typename TShown>
void PressInTurn(benchmark::State& State, int FirstKey, const QString& FirstText, int SecondKey) {
  TShown Shown;
  if (!Shown.Open()) return State.SkipWithError("the source did not load");
  Shown.Settle();
  bool bFirst = true;
  for (auto _ : State) {
    if (bFirst) SendKey(Shown.ShownView(), FirstKey, FirstText);
    else SendKey(Shown.ShownView(), SecondKey, {});
    bFirst = !bFirst;
  }
}

template <typename TShown>
void BM_TypedKeyRepaint(benchmark::State& State) {
  PressInTurn<TShown>(State, Qt::Key_X, "x", Qt::Key_Backspace);
}
template <typename TShown>
void BM_PageScrollRepaint(benchmark::State& State) {
  PressInTurn<TShown>(State, Qt::Key_PageDown, {}, Qt::Key_PageUp);
}

// Resident memory in megabytes, from /proc/self/status.
double ResidentMegabytes() {
  std::ifstream Status("/proc/self/status");
  std::string Line;
  while (std::getline(Status, Line)) {
    if (Line.rfind("VmRSS:", 0) == 0) return std::stod(Line.substr(6)) / 1024.0;
  }
  return 0;
}

// The program's footprint with the source open and the window idling.
void BM_WindowIdleResidentMemory(benchmark::State& State) {
  TShownWindow Shown;
  if (!Shown.Open()) return State.SkipWithError("the source did not load");
  for (auto _ : State) QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
  State.counters["RSS_MB"] = ResidentMegabytes();
}

BENCHMARK(BM_OpenAndFirstPaint)->Unit(benchmark::kMillisecond)->Apply(Timing<2000>);
BENCHMARK(BM_TypedKeyRepaint<TShownView>)->Unit(benchmark::kMillisecond)->Apply(Timing<1000>);
BENCHMARK(BM_PageScrollRepaint<TShownView>)->Unit(benchmark::kMillisecond)->Apply(Timing<1000>);
BENCHMARK(BM_WindowOpensTheSource)->Unit(benchmark::kMillisecond)->Apply(Timing<2000>);
BENCHMARK(BM_TypedKeyRepaint<TShownWindow>)->Unit(benchmark::kMillisecond)->Apply(Timing<1000>);
BENCHMARK(BM_PageScrollRepaint<TShownWindow>)->Unit(benchmark::kMillisecond)->Apply(Timing<1000>);
BENCHMARK(BM_WindowIdleResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(5)->Apply(Timing<0>);

}  // namespace
}  // namespace quor::bench

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  return quor::bench::RunBenchmarks(argc, argv);
}
