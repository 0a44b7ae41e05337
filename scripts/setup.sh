#!/usr/bin/env bash
# Installs the Debian packages that the build, the program and the tests
# need, skipping those already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libgtest-dev
  libfreetype-dev freeglut3-dev libglew-dev zlib1g-dev libx11-dev libxtst-dev
  clang libclang-rt-14-dev
  xvfb xdotool imagemagick x11-utils
  fonts-noto-mono console-data
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
