#!/usr/bin/env bash
# Runs the desktop program's main window under Xvfb through the README's scenes (the hello
# example assembled, a report line followed to an error, the find dialog, the Options page
# with controls a source made, the Configuration page, the emulator pages, the Tandor page
# with the emulated target answering "?" and "t 1000") and writes the pictures to
# docs/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${QUOR_SCREENSHOT_BUILD:-build/release}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" --target screenshot_scenes
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x900x24 > /dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2> /dev/null || true' EXIT
sleep 1
home=$(mktemp -d)
DISPLAY=$display HOME=$home XDG_RUNTIME_DIR=$home "$build"/tools/screenshot_scenes docs/screenshots examples
rm -rf "$home"
