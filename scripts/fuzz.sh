#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each for a
# bounded time (FUZZ_SECONDS, 60 by default) from its seeds: the field
# reader from tests/fuzz/corpus/, the whole program from
# tests/fuzz/program_corpus/. Fails on any crash, leak, sanitizer report or
# hang, and prints how many inputs each target ran, and how many a second.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
build="${FUZZ_BUILD_DIR:-build-fuzz}"
targets=(field_reader_fuzz program_fuzz)
declare -A seeds=([field_reader_fuzz]=tests/fuzz/corpus [program_fuzz]=tests/fuzz/program_corpus)

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVOYAGE_FUZZ=ON -DVOYAGE_WINDOW=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}" -j "$(nproc)"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

status=0
for target in "${targets[@]}"; do
  # New inputs go to a scratch corpus; the seeds in the tree stay as they are.
  work="$build/fuzz-run/$target"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  log="$work/log"
  set +e
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=4096 -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
    "$work/corpus" "${seeds[$target]}" >"$log" 2>&1
  rc=$?
  set -e
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  if [ "$rc" -ne 0 ] || grep -qE 'runtime error:|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)' "$log"; then
    tail -n 60 "$log"
    echo "fuzz: $target FAILED (status $rc); inputs in $work/artifacts/" >&2
    status=1
  else
    echo "fuzz: $target ran ${runs:-?} inputs in ${seconds} s ($((${runs:-0} / seconds)) a second) without a fault"
  fi
done
exit "$status"
