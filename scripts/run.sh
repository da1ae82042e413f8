#!/usr/bin/env bash
# The main job: build quor (Release), then assemble and run the first example.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release
build/release/src/cli/quor run --cycles 5000 examples/hello.asm
