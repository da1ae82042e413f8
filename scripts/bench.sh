#!/usr/bin/env bash
# Builds the benchmarks (Release) and prints the figures each target is judged on.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUOR_BENCHMARKS=ON
cmake --build build/release
build/release/bench/assembler_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# Whole runs of quor asm on both 100,000-line synthetic sources: the passes, the median of five
# runs' processor time (user), the lines per second per pass it makes, and the peak resident memory
# (target under 40 MB).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/release/bench/write_synthetic_source "$work/synthetic.asm" 100000
build/release/bench/write_synthetic_source --settling "$work/settling.asm" 100000
for name in synthetic settling; do
  source="$work/$name.asm"
  passes=$(build/release/src/cli/quor asm --detailed "$source" | grep -c '^Pass = ')
  for run in 1 2 3 4 5; do
    /usr/bin/time -f "%U %M" -a -o "$work/$name.times" build/release/src/cli/quor asm "$source" > /dev/null
  done
  sort -n "$work/$name.times" | awk -v name="$name" -v passes="$passes" '
    { user[NR] = $1; if ($2 > rss) rss = $2 }
    END {
      median = user[3]
      printf "quor asm, the 100,000-line %s source: %d passes, %.2f s (user, median of 5), ", name, passes, median
      printf "%.1f M lines/s per pass, peak RSS %.1f MB\n", (median > 0 ? 100000 * passes / median / 1e6 : 0), rss / 1024
    }'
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
echo "Emulator pages (offscreen): the benchmark program inside the window with \"Fast\" at full speed, the"
echo "display refreshed at every tick (/10) or every tenth (/1): emulated cycles per second of processor time"
echo "against the same source headless (ratio, target at least 0.8), the longest wait of a typed key (target"
echo "under 50 ms); a 16 x 32 hex panel whose bytes all changed (target under 2 ms):"
QT_QPA_PLATFORM=offscreen build/release/bench/emulator_pages_bench
echo "Target link (a 32 KB program: the emulated target, and a pseudo-terminal to the test target;"
echo "the line carries 50,000 bytes per second, target at least 90% of it):"
build/release/bench/link_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
