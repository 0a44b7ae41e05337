#!/usr/bin/env bash
# Builds the program, the tools and the tests into build/. Arguments go to
# cmake (scripts/test.sh passes -DVOYAGE_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j "$(nproc)"
