#!/usr/bin/env bash
# The build keeps the layers in order: each layer of the core and of the desktop program sees
# only its own headers and those of the layers it links (cmake/Layers.cmake), and with
# QUOR_HEADER_CHECK every header is compiled on its own with only those. What the build
# cannot see is checked here:
#   - an include that climbs out of an include root ("../") or names an absolute path, in
#     either form ("..." or <...>), or an include whose file is computed by a macro;
#   - a source file that no CMakeLists.txt of its folder or above names, since its includes
#     would never be compiled.
set -euo pipefail
cd "$(dirname "$0")/.."

failures=0
fail() {
  echo "$1"
  failures=$((failures + 1))
}

while IFS= read -r file; do
  while IFS=: read -r line directive; do
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*//' <<<"$directive")
    case "$target" in
      \"*\"* | \<*\>*)
        name=${target:1}
        name=${name%%[\">]*}
        if [[ "$name" == /* || "$name" == ../* || "$name" == */../* || "$name" == ./* ]]; then
          fail "$file:$line: include \"$name\" climbs out of the layers' include roots"
        fi
        ;;
      *) fail "$file:$line: include of a computed name ($target)" ;;
    esac
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" | sed -E 's/^([0-9]+):/\1:/')
done < <(git ls-files --cached --others --exclude-standard 'src/*.h' 'src/*.cpp' 'tools/*.h' 'tools/*.cpp')

# Every source file is named by the CMakeLists.txt of its own folder or of a folder above it
# (by its path relative to that folder).
while IFS= read -r file; do
  dir=$(dirname "$file")
  relative=$(basename "$file")
  listed=false
  while [ "$dir" != "." ] && [ "$dir" != "/" ]; do
    if [ -f "$dir/CMakeLists.txt" ] && grep -qE "(^|[[:space:](])${relative//./\\.}([[:space:])]|$)" "$dir/CMakeLists.txt"; then
      listed=true
      break
    fi
    relative="$(basename "$dir")/$relative"
    dir=$(dirname "$dir")
  done
  $listed || fail "$file: no CMakeLists.txt builds it"
done < <(git ls-files --cached --others --exclude-standard 'src/*.cpp' 'tools/*.cpp')

if [ "$failures" -gt 0 ]; then
  echo "$failures problem(s) the build cannot see"
  exit 1
fi
echo "Layering: every include stays within the include roots, every source file is built"
