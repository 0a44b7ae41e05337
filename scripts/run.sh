#!/usr/bin/env bash
# Installs what is missing, builds, and starts the voyage in its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
# The program finds its font under $SYSTEMROOT/fonts. Where SYSTEMROOT is not
# set, point it at a folder whose fonts/DroidSansMono.ttf is Noto Mono, the
# successor of Droid Sans Mono.
if [ -z "${SYSTEMROOT:-}" ]; then
  mkdir -p build/systemroot/fonts
  ln -sf /usr/share/fonts/truetype/noto/NotoMono-Regular.ttf build/systemroot/fonts/DroidSansMono.ttf
  export SYSTEMROOT="$PWD/build/systemroot"
fi
exec build/voyage
