#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (clang, so the
# libFuzzer targets build too), runs every test, then each fuzz target for a fixed number
# of inputs; then a Release build with GCC in which warnings are errors, whose benchmarks each
# run once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-layering.sh
scripts/check-format.sh
export CC=clang CXX=clang++
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQUOR_TESTS=ON -DQUOR_SANITIZE=ON -DQUOR_FUZZ=ON -DQUOR_BENCHMARKS=OFF
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j "$(nproc)"

fuzz_runs=${QUOR_FUZZ_RUNS:-20000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  echo "fuzz_$name: $fuzz_runs inputs"
  mkdir -p "$work/$name"
  build/test/fuzz/"fuzz_$name" -runs="$fuzz_runs" -max_len=4096 -seed=1 -print_final_stats=1 \
    "$work/$name" "$corpus" 2>&1 | tail -n 3
done

# Release with GCC: every warning an error, every header compiled on its own within its layer,
# the benchmarks included and each run once to check its known results.
CC=gcc CXX=g++ cmake -S . -B build/ci-release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQUOR_TESTS=ON -DQUOR_BENCHMARKS=ON -DQUOR_WERROR=ON -DQUOR_SANITIZE=OFF -DQUOR_FUZZ=OFF \
  -DQUOR_HEADER_CHECK=ON
cmake --build build/ci-release
scripts/bench-quick.sh build/ci-release

# The example project built with make by the quor just built, in a copy of its own.
cp -r examples/make-project "$work/make-project"
make -C "$work/make-project" QUOR="$PWD/build/ci-release/src/cli/quor"

# The Debian package, built (not installed) and checked for its files and manual pages.
scripts/check-package.sh build/ci-release
