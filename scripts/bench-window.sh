#!/usr/bin/env bash
# Measures the window under Xvfb and prints the figures next to those of a
# bare freeglut window that draws once and waits (the floor), in two kinds:
# "clear" clears the window to white, "image" copies one white picture of
# the window's size into it (glDrawPixels). On Mesa's software renderer the
# first draw call beyond a clear compiles shaders, which costs some 20 MB in
# any program; the image floor shows that part. Figures:
#   - the time from the start to the first drawn frame (median of 5 starts),
#   - the CPU time and the wakeups (voluntary and involuntary context
#     switches of all threads) over 10 s while the program waits at its
#     first prompt,
#   - key to pixels: XTest key events ("1" and BackSpace by turns at the
#     ship prompt; any key turns the bare window grey or white) timed to
#     the first changed pixel, min / median / max over 40 keys,
#   - the peak resident memory.
# Goals: first frame within 300 ms, idle CPU at most 0.1 % of one core and
# at most 1 wakeup a second, key to pixels at most 12 ms median and 25 ms
# at worst, peak memory at most the image floor + 5 MB. Prints figures; it
# is not a test.
#
# BUILD_DIR (default build) is the build folder; the script builds there.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
idle_seconds=${IDLE_SECONDS:-10}
starts=5
keys=${KEYS:-40}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target voyage bare-window xprobe >/dev/null
voyage=$PWD/$build/voyage
floor=$PWD/$build/tests/e2e/bare-window
xprobe=$PWD/$build/tests/e2e/xprobe

work=$(mktemp -d "${TMPDIR:-/tmp}/voyage-bench.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# An X server of its own with a black root, that does not reset between the
# programs measured. The server picks a free display number itself and
# writes it to the file behind fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -br -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
pids+=("$xvfb")
n=
for _ in $(seq 200); do
  n=$(head -n 1 "$work/display" 2>/dev/null || true)
  [ -n "$n" ] && xdpyinfo -display ":$n" >/dev/null 2>&1 && break
  kill -0 "$xvfb" 2>/dev/null || break
  n=
  sleep 0.05
done
[ -n "$n" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$n"

mkdir -p "$work/root/fonts"
ln -sf /usr/share/fonts/truetype/noto/NotoMono-Regular.ttf "$work/root/fonts/DroidSansMono.ttf"
export SYSTEMROOT=$work/root

# CPU nanoseconds of all the threads of a process.
cpu_ns() {
  local total=0 t
  for t in /proc/"$1"/task/*/schedstat; do
    total=$((total + $(cut -d' ' -f1 "$t" 2>/dev/null || echo 0)))
  done
  echo "$total"
}

# Context switches, voluntary and involuntary, of all the threads of a process.
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches:/ { n += $2 } END { print n + 0 }'
}

# Ends a process and waits until it is gone (or only a zombie).
stop() {
  kill "$1" 2>/dev/null || true
  while kill -0 "$1" 2>/dev/null && [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" != Z ]; do sleep 0.02; done
}

# Prints "FIRST_FRAME_MS IDLE_CPU_PERCENT WAKEUPS_PER_S KEY_MIN KEY_MEDIAN
# KEY_MAX PEAK_MB" for a title and a command.
measure() {
  local title=$1
  shift
  local frames=() pid ms i
  for i in $(seq "$starts"); do
    read -r pid ms < <("$xprobe" first-frame "$title" "$@")
    pids+=("$pid")
    frames+=("$ms")
    if [ "$i" -lt "$starts" ]; then stop "$pid"; fi
  done
  local median
  median=$(printf '%s\n' "${frames[@]}" | sort -n | sed -n "$(((starts + 1) / 2))p")
  sleep 1  # let the start settle: the program now waits at its prompt
  local before after switches_before switches_after
  before=$(cpu_ns "$pid")
  switches_before=$(switches "$pid")
  sleep "$idle_seconds"
  after=$(cpu_ns "$pid")
  switches_after=$(switches "$pid")
  local window latency
  window=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1)
  latency=$("$xprobe" key-latency "$window" "$keys")
  local peak_kb
  peak_kb=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
  stop "$pid"
  awk -v f="$median" -v b="$before" -v a="$after" -v s="$idle_seconds" -v p="$peak_kb" \
    -v w=$((switches_after - switches_before)) -v l="$latency" \
    'BEGIN { printf "%.1f %.3f %.1f %s %.1f\n", f, (a - b) / (s * 1e7), w / s, l, p / 1024 }'
}

measure Untitled "$voyage" >"$work/voyage.figures"
measure Floor "$floor" >"$work/floor.figures"
measure Floor "$floor" --image >"$work/image.figures"
read -r v_frame v_cpu v_wake v_kmin v_kmed v_kmax v_mem <"$work/voyage.figures"
read -r f_frame f_cpu f_wake f_kmin f_kmed f_kmax f_mem <"$work/floor.figures"
read -r i_frame i_cpu i_wake i_kmin i_kmed i_kmax i_mem <"$work/image.figures"

verdict() { if awk -v x="$1" -v y="$2" 'BEGIN { exit !(x <= y) }'; then echo met; else echo MISSED; fi; }

row() { printf '%-38s %18s %18s %18s   %s\n' "$@"; }
row "" voyage "floor:" "floor:" goal
row "" "" clear image ""
row "first frame after start (ms)" "$v_frame" "$f_frame" "$i_frame" "<= 300 ($(verdict "$v_frame" 300))"
row "CPU while waiting, ${idle_seconds} s (% core)" "$v_cpu" "$f_cpu" "$i_cpu" "<= 0.1 ($(verdict "$v_cpu" 0.1))"
row "wakeups while waiting (per s)" "$v_wake" "$f_wake" "$i_wake" "<= 1 ($(verdict "$v_wake" 1))"
row "key to pixels, $keys keys (ms)" "$v_kmin / $v_kmed / $v_kmax" "$f_kmin / $f_kmed / $f_kmax" \
  "$i_kmin / $i_kmed / $i_kmax" "median <= 12 ($(verdict "$v_kmed" 12)), max <= 25 ($(verdict "$v_kmax" 25))"
mem_goal=$(awk -v f="$i_mem" 'BEGIN { printf "%.1f", f + 5 }')
row "peak resident memory (MB)" "$v_mem" "$f_mem" "$i_mem" "<= image + 5 = $mem_goal ($(verdict "$v_mem" "$mem_goal"))"
awk -v v="$v_mem" -v f="$f_mem" -v i="$i_mem" \
  'BEGIN { printf "memory above the floors: %.1f MB above clear, %.1f MB above image\n", v - f, v - i }'
