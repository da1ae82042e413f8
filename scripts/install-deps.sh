#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any of them is missing.
set -euo pipefail

packages=(cmake ninja-build g++ clang libclang-rt-14-dev ccache pkg-config libgtest-dev libgmock-dev
  libbenchmark-dev nlohmann-json3-dev libcli11-dev qt6-base-dev qt6-serialport-dev fontconfig
  fonts-dejavu-core fonts-liberation2 xvfb xauth x11-utils imagemagick socat valgrind)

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
