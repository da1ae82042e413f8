#!/usr/bin/env bash
# Builds the Debian package from a Release build folder (cpack -G DEB) and fails when it lacks
# one of the files it must carry; also renders both manual pages. Usage: check-package.sh BUILD
set -euo pipefail
build=${1:?usage: scripts/check-package.sh BUILD}
cd "$build"
rm -f ./*.deb
cpack -G DEB >/dev/null
deb=$(ls ./*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')

expected=(./usr/bin/quor ./usr/share/man/man1/quor.1.gz ./usr/share/bash-completion/completions/quor)
if grep -q '^QUOR_UI:BOOL=ON' CMakeCache.txt; then
  expected+=(./usr/bin/quorish ./usr/share/man/man1/quorish.1.gz './usr/share/icons/hicolor/*/apps/quorish.png'
    ./usr/share/applications/quorish.desktop)
fi

missing=0
for pattern in "${expected[@]}"; do
  found=0
  while IFS= read -r file; do
    # shellcheck disable=SC2053 # the patterns are globs on purpose
    [[ $file == $pattern ]] && found=1
  done <<<"$contents"
  if [ $found = 0 ]; then
    echo "check-package: $deb lacks $pattern"
    missing=$((missing + 1))
  fi
done

for page in man/*.1; do
  MANWIDTH=80 man -l "$page" 2>&1 >/dev/null | { ! grep .; } || { echo "check-package: $page does not render cleanly"; missing=$((missing + 1)); }
done
echo "$deb: $(wc -l <<<"$contents") entries, depends: $(dpkg-deb -f "$deb" Depends)"
exit $((missing > 0))
