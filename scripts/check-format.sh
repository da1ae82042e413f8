#!/usr/bin/env bash
# Checks that the C++ sources are laid out as .clang-format says: with BASE (a commit), the
# files changed since BASE; without it, every tracked source, since the whole tree is kept in
# that layout (CI checks them all, which takes seconds). `git clang-format` lays out the
# lines you changed; `clang-format -i FILE` a whole file.
#   scripts/check-format.sh [BASE]
set -euo pipefail
cd "$(dirname "$0")/.."

sources=(':(glob)src/**/*.cpp' ':(glob)src/**/*.h' ':(glob)tests/**/*.cpp' ':(glob)tests/**/*.h'
  ':(glob)bench/**/*.cpp' ':(glob)bench/**/*.h' ':(glob)fuzz/**/*.cpp' ':(glob)tools/**/*.cpp'
  ':(exclude)tests/data/**')
if [ $# -gt 0 ]; then
  mapfile -t files < <(git diff --name-only --diff-filter=d "$1" -- "${sources[@]}")
else
  mapfile -t files < <(git ls-files -- "${sources[@]}")
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "Format: no source to check"
  exit 0
fi
if ! clang-format --dry-run -Werror "${files[@]}"; then
  echo "Format: the files above differ from .clang-format's layout (clang-format -i FILE, or git clang-format)"
  exit 1
fi
echo "Format: ${#files[@]} source(s) laid out as .clang-format says"
