// The editor control on the 100,000-line synthetic source, on the offscreen platform: opening
// it (loading and the first paint, target under 0.3 s), a typed key and its repaint, and a
// page scroll and its repaint (targets under 16 ms each).
#include <benchmark/benchmark.h>

#include "bench_run.h"

#include <QApplication>
#include <QKeyEvent>
#include <filesystem>
#include <memory>
#include <string>

#include "controls/editor_view.h"
#include "controls/qt_clipboard.h"
#include "editor/headless_editor.h"
#include "editor/source_syntax.h"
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
  void Key(int QtKey, const QString& Text = {}) {
    QKeyEvent Press(QEvent::KeyPress, QtKey, Qt::NoModifier, Text);
    QCoreApplication::sendEvent(&View, &Press);
    // Delivers the repaint of what the key changed.
    QCoreApplication::processEvents();
  }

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

// Presses two keys in turn, so that the document and the view keep coming back to where they
// were; each iteration is one key and its repaint.
void PressInTurn(benchmark::State& State, int FirstKey, const QString& FirstText, int SecondKey) {
  TShownView Shown;
  if (!Shown.Open()) return State.SkipWithError("the source did not load");
  Shown.Settle();
  bool bFirst = true;
  for (auto _ : State) {
    if (bFirst) Shown.Key(FirstKey, FirstText);
    else Shown.Key(SecondKey);
    bFirst = !bFirst;
  }
}

void BM_TypedKeyRepaint(benchmark::State& State) { PressInTurn(State, Qt::Key_X, "x", Qt::Key_Backspace); }
void BM_PageScrollRepaint(benchmark::State& State) { PressInTurn(State, Qt::Key_PageDown, {}, Qt::Key_PageUp); }

BENCHMARK(BM_OpenAndFirstPaint)->Unit(benchmark::kMillisecond)->Apply(Timing<2000>);
BENCHMARK(BM_TypedKeyRepaint)->Unit(benchmark::kMillisecond)->Apply(Timing<1000>);
BENCHMARK(BM_PageScrollRepaint)->Unit(benchmark::kMillisecond)->Apply(Timing<1000>);

}  // namespace
}  // namespace quor::bench

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  return quor::bench::RunBenchmarks(argc, argv);
}
