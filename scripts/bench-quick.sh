#!/usr/bin/env bash
# Runs every benchmark program of a build once (QUOR_BENCH_QUICK): each must run and find its
# known results. CI's check that the benchmarks still work; the figures mean nothing here.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
export QUOR_BENCH_QUICK=1 QT_QPA_PLATFORM=offscreen
failed=0
for program in "$build"/bench/*_bench; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  if ! "$program" --benchmark_color=false; then
    echo "$(basename "$program") failed"
    failed=1
  fi
done
exit $failed
