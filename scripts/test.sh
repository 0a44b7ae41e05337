#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit and
# scenario tests, the end-to-end tests in a real window under Xvfb, the same
# tests once more built with AddressSanitizer and UndefinedBehaviorSanitizer,
# and the fuzz targets for a bounded time. Compiler warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs="$(nproc)"

echo "== build and test"
scripts/build.sh -DVOYAGE_WERROR=ON
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== build and test with sanitizers"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVOYAGE_SANITIZE=ON -DVOYAGE_WINDOW=OFF -DVOYAGE_WERROR=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

if [ -x scripts/fuzz.sh ]; then
  echo "== fuzz"
  scripts/fuzz.sh
fi
echo "all tests passed"
