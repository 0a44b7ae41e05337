#!/usr/bin/env bash
# Measures the cost of one watch, headless, through voyage-transcript: a ship
# whose ratings and maxima are all 1000 (so the voyage never ends), the ship
# of the file, the default date, then the keys "0O" for every watch.
#   - instructions per watch (when valgrind is there): callgrind's count for
#     3000 watches less that for 1000, over 2000;
#   - watches per second: 200000 watches timed, less the set-up alone.
# Prints figures; it is not a test.
#
# BUILD_DIR (default build) is the build folder; the script builds there.
# TRANSCRIPT names another voyage-transcript to measure instead.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
if [ -z "${TRANSCRIPT:-}" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j "$(nproc)" --target voyage-transcript >/dev/null
  TRANSCRIPT=$PWD/$build/voyage-transcript
fi
font=/usr/share/fonts/truetype/noto/NotoMono-Regular.ttf

work=$(mktemp -d "${TMPDIR:-/tmp}/voyage-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/fonts"
[ -f "$font" ] && cp "$font" "$work/fonts/DroidSansMono.ttf"
sed -e 's/^\(Seamanship[^,]*\),.*/\1,1000/' -e 's/^\(Shipwright[^,]*\),.*/\1,1000/' \
    -e 's/^\(Hazardrating[^,]*\),.*/\1,1000/' -e 's/^\([A-Za-z ]*maximum\),.*/\1,1000/' \
    ship.dat >"$work/ship.dat"

# A script of the ship of the file, the default date and N watches.
script() {
  printf '0\n\n\n\n'
  head -c "$(($1 * 2))" < <(yes 0O | tr -d '\n')
}
for n in 0 1000 3000 200000; do script "$n" >"$work/script.$n"; done
cd "$work"
export SYSTEMROOT=$work

if command -v valgrind >/dev/null; then
  instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$TRANSCRIPT" <"script.$1" 2>&1 >/dev/null |
      sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
  }
  low=$(instructions 1000)
  high=$(instructions 3000)
  echo "instructions per watch: $(((high - low) / 2000))"
else
  echo "instructions per watch: (valgrind not installed)"
fi

nanoseconds() {
  local start end
  start=$(date +%s%N)
  "$TRANSCRIPT" <"script.$1" >/dev/null
  end=$(date +%s%N)
  echo $((end - start))
}
setup=$(nanoseconds 0)
run=$(nanoseconds 200000)
awk -v ns=$((run - setup)) 'BEGIN { printf "watches per second: %.0f\n", 200000 / (ns / 1e9) }'
