#!/usr/bin/env bash
# Checks the layout of the C++ sources against .clang-format, line by line: every line changed
# since BASE must be laid out as clang-format lays it out (`git clang-format BASE` does it).
# BASE is the first argument, else QUOR_FORMAT_BASE, else the commit the layout was adopted
# from, so that every line written since is checked while the older code keeps its own
# layout until it is touched. Tables laid out by hand stand between `// clang-format off`
# and `// clang-format on`.
#   scripts/check-format.sh [BASE]
set -euo pipefail
cd "$(dirname "$0")/.."

adopted=9d2f6712b0593a1b4b0b2912ea81328930901c7c
base=${1:-${QUOR_FORMAT_BASE:-$adopted}}
if ! git cat-file -e "$base^{commit}" 2>/dev/null; then
  # A shallow clone may lack the base: the commits it has are checked instead.
  base=$(git rev-list --max-parents=0 HEAD | tail -n 1)
  echo "Format: the base commit is not in this clone; checking the lines changed since $base"
fi

# git clang-format's exit status says nothing here: a diff in its output is the failure, and so
# is any complaint of its own.
output=$(git clang-format --diff --extensions cpp,h "$base" HEAD -- src tests bench fuzz tools 2>&1)
if grep -qE '^diff --git|Traceback|error|fatal' <<<"$output"; then
  echo "$output"
  echo "Format: the lines above are not laid out as .clang-format says (git clang-format $base)"
  exit 1
fi
echo "Format: every line changed since ${base:0:12} is laid out as .clang-format says"
