#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any of them is missing.
# QUOR_SKIP_DEPS=1 skips it, for machines whose packages come from elsewhere.
set -euo pipefail

if [ "${QUOR_SKIP_DEPS:-0}" = 1 ]; then exit 0; fi
if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "scripts/install-deps.sh: this machine has no apt (dpkg-query and apt-get); install the" >&2
  echo "build's packages yourself (see the list in this script) and set QUOR_SKIP_DEPS=1." >&2
  exit 1
fi

packages=(cmake ninja-build g++ clang clang-format libclang-rt-14-dev ccache pkg-config libgtest-dev libgmock-dev
  libbenchmark-dev nlohmann-json3-dev libcli11-dev qt6-base-dev qt6-serialport-dev fontconfig
  fonts-dejavu-core fonts-liberation2 xvfb xauth x11-utils imagemagick socat valgrind make dpkg-dev file
  man-db groff-base)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
