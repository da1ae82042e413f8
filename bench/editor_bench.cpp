// Editor speed on the 100,000-line synthetic source: loading it as plain text and as a
// formatted file (target under 0.3 s each), and colouring every line in full mode (target
// under 0.2 s).
#include <benchmark/benchmark.h>

#include "bench_run.h"

#include <filesystem>
#include <string>
#include <vector>

#include "editor/headless_editor.h"
#include "editor/scanner/syntax_scanner.h"
#include "synthetic_source.h"

namespace quor::bench {
namespace {

constexpr int SourceLines = 100000;

// Enough of the source editors' keyword list for the source's mnemonics and directives.
const std::vector<std::string> Keywords = {
    "ABX", "ADCA", "ADDA", "ADDD", "ANDA", "ASLA", "BEQ", "BNE", "BRA", "BSR", "CLRA", "CMPA", "CMPX",
    "DB",  "DECA", "DW",   "END",  "EQU",  "FCB",  "FCC", "IF",  "ELSE", "ENDIF", "INCA", "JMP", "JSR",
    "LDA", "LDB",  "LDD",  "LDX",  "LDY",  "LDU",  "LDS", "LEAX", "LOOP", "LEND", "MACRO", "MEND",
    "ORG", "PSHS", "PULS", "RTS",  "STA",  "STB",  "STD", "STX", "SUBA", "TFR", "TSTA", "[6309]", "LDW"};

// An editor that colours assembler source, as the main window's source editors do.
class TBenchEditor {
 public:
  // Members are built in the order they are declared, so Editor and Classifier already exist when
  // Scanner is built from them.
  TBenchEditor() : Scanner(Editor.CharClasses, Classifier) {
    // The keywords go into the classifier before the scanner is attached, so every line is
    // coloured with the full list.
    Classifier.LoadKeywords(Keywords, false);
    Editor.Document.SetScanner(Scanner);
  }

  TFixedClock Clock{2025, 1, 1, 12, 0, 0};
  THeadlessEditor Headless{Clock};
  // This is a reference into Headless, so it must be declared after Headless.
  TPNXEditor& Editor = Headless.Editor;
  TSourceTokenClassifier Classifier;
  TSyntaxLineScanner Scanner;
};

// The synthetic source saved once as plain text and once formatted.
struct TSourceFiles {
  TSourceFiles() {
    const std::filesystem::path Folder = std::filesystem::temp_directory_path();
    Plain = (Folder / "quor_editor_bench.asm").string();
    Formatted = (Folder / "quor_editor_bench.pnf").string();
    TBenchEditor Writer;
    Writer.Editor.LoadTextStrings(SyntheticSource(SourceLines));
    std::string Error;
    // If either save fails, Plain is cleared; Load treats an empty Plain as a failure for both
    // files.
    if (!Writer.Editor.SaveTextDocument(Plain, true, Error) || !Writer.Editor.SaveDocument(Formatted, true, Error)) {
      Plain.clear();
    }
  }
  // The error_code overloads keep the destructor from throwing when a file is missing or was never
  // written.
  ~TSourceFiles() {
    std::error_code Ignored;
    std::filesystem::remove(Plain, Ignored);
    std::filesystem::remove(Formatted, Ignored);
  }
  std::string Plain;
  std::string Formatted;
};

const TSourceFiles& Files() {
  // A function-local static writes the files on first use and removes them at program exit, so all
  // benchmarks share one copy.
  static const TSourceFiles Saved;
  return Saved;
}

void Load(benchmark::State& State, const std::string& File, bool bFormatted) {
  if (Files().Plain.empty()) {
    State.SkipWithError("the source could not be written");
    return;
  }
  TBenchEditor Bench;
  for (auto _ : State) {
    const TFileLoad Load = Bench.Editor.LoadDocument(File);
    // A load counts only if it succeeded, was read in the expected format and gave exactly
    // SourceLines lines.
    if (!Load.bLoaded || Load.bFormatted != bFormatted || Bench.Editor.Document.FnLines() != SourceLines) {
      State.SkipWithError("the source did not load");
    }
  }
  // This is a rate over the run's elapsed time: for example, 10 loads of 100,000 lines in 2 s give
  // 500,000 lines per second.
  State.counters["lines_per_s"] =
      benchmark::Counter(double(SourceLines) * double(State.iterations()), benchmark::Counter::kIsRate);
}

void BM_LoadPlainText(benchmark::State& State) { Load(State, Files().Plain, false); }
void BM_LoadFormatted(benchmark::State& State) { Load(State, Files().Formatted, true); }

void BM_CompressFull(benchmark::State& State) {
  TBenchEditor Bench;
  // The text is loaded once, outside the timed loop; each iteration compresses every line again.
  Bench.Editor.LoadTextStrings(SyntheticSource(SourceLines));
  TEditorDocument& Document = Bench.Editor.Document;
  size_t StreamBytes = 0;
  for (auto _ : State) {
    // The total is reset so the counter shows the bytes of one full pass, not a sum over all
    // iterations.
    StreamBytes = 0;
    // Lines are numbered from 1 to FnLines inclusive.
    for (int32_t L = 1; L <= Document.FnLines(); ++L) {
      Document.Compress(L, smFull);
      StreamBytes += Document.Line(L)->Data.size();
    }
    benchmark::DoNotOptimize(StreamBytes);
  }
  State.counters["stream_bytes"] = double(StreamBytes);
  State.counters["lines_per_s"] =
      benchmark::Counter(double(SourceLines) * double(State.iterations()), benchmark::Counter::kIsRate);
}

// Outside a quick run, each benchmark runs for at least one second.
BENCHMARK(BM_LoadPlainText)->Unit(benchmark::kMillisecond)->Apply(Timing<1000>);
BENCHMARK(BM_LoadFormatted)->Unit(benchmark::kMillisecond)->Apply(Timing<1000>);
BENCHMARK(BM_CompressFull)->Unit(benchmark::kMillisecond)->Apply(Timing<1000>);

}  // namespace
}  // namespace quor::bench

int main(int argc, char** argv) { return quor::bench::RunBenchmarks(argc, argv); }
