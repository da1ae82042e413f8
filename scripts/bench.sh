#!/usr/bin/env bash
# Builds the benchmarks (Release) and prints the figures each target is judged on.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUOR_BENCHMARKS=ON
cmake --build build/release
build/release/bench/assembler_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

source=$(mktemp --suffix=.asm)
trap 'rm -f "$source"' EXIT
build/release/bench/write_synthetic_source "$source" 100000
echo "Whole runs of quor asm on the 100,000-line synthetic source (seconds):"
for run in 1 2 3 4 5; do
  /usr/bin/time -f "%e" build/release/src/cli/quor asm "$source" > /dev/null
done

echo "Emulation of the benchmark program (1,000,000,000 cycles; a \"Fast\" tick):"
build/release/bench/emulator_bench
echo "Line decoder:"
build/release/bench/decoder_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo "Velka (i over 64 KB of code, a whole run; target under 0.5 s):"
build/release/bench/velka_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo "Editor (the 100,000-line source: loading plain and formatted, target under 0.3 s each;"
echo "colouring every line, target under 0.2 s):"
build/release/bench/editor_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo "Editor view and main window (the 100,000-line source, offscreen: opening with the first paint,"
echo "target under 0.3 s; a typed key and a page scroll with their repaints, targets under 16 ms; the"
echo "main window's idle resident memory with it open, RSS_MB, target under 150):"
QT_QPA_PLATFORM=offscreen build/release/bench/editor_view_bench --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_filter=-IdleResident
# The footprint in a process of its own, so that the other cases' memory does not count.
QT_QPA_PLATFORM=offscreen build/release/bench/editor_view_bench --benchmark_filter=IdleResident
echo "Target link (a 32 KB program: the emulated target, and a pseudo-terminal to the test target;"
echo "the line carries 50,000 bytes per second, target at least 90% of it):"
build/release/bench/link_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
