#!/usr/bin/env bash
# Fails when a file of the core includes a folder at its own level or above it. The order,
# lowest first: common; machine; isa; the engines (porting among them); workspace. A folder may include itself.
# The breakpoint language reads the assembler's keyword table, lexer and symbols: that is
# part of its job, so those three headers are the one crossing between engines.
set -euo pipefail
cd "$(dirname "$0")/../src/core"

level() {
  case "$1" in
    common) echo 0 ;;
    machine) echo 1 ;;
    isa) echo 2 ;;
    assembler | emulator | disassembler | editor | link | porting | settings) echo 3 ;;
    workspace) echo 4 ;;
    *) echo 99 ;;
  esac
}

allowed_crossing() {  # FILE INCLUDE
  [[ "$1" == emulator/breakpoints/* ]] &&
    [[ "$2" =~ ^assembler/(keyword_table|lexer|symbols)\.h$ ]]
}

failures=0
while IFS= read -r file; do
  folder=${file%%/*}
  own=$(level "$folder")
  if [ "$own" = 99 ]; then
    echo "$file: folder '$folder' has no place in the layer order (scripts/check-layering.sh)"
    failures=$((failures + 1))
    continue
  fi
  while IFS= read -r included; do
    target=${included%%/*}
    [ "$target" = "$folder" ] && continue
    if [ "$(level "$target")" -ge "$own" ] && ! allowed_crossing "$file" "$included"; then
      echo "$file includes $included: '$target' is not below '$folder'"
      failures=$((failures + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\/[^"]*\)".*/\1/p' "$file")
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's#^\./##' | sort)

if [ "$failures" -gt 0 ]; then
  echo "$failures include(s) break the layer order"
  exit 1
fi
echo "Layering: every include points down"
