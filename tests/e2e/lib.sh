# Shared by the end-to-end tests (sourced): an X server of their own, the
# program in it, its windows, screenshots, and the screens that should be
# seen, drawn offline from voyage-transcript's screens by render-screen.
#
# Needs VOYAGE, TRANSCRIPT, RENDER, XPROBE and BOX_LAYOUT (paths of the
# programs); CTest sets them.
#
# The tests run side by side (ctest -j), with each other and with the tests
# of other checkouts on the same machine. To stay apart, every test keeps
# to these rules:
# - It reaches X only through the DISPLAY that start_x or absent_display
#   sets: its own server, or a display that no server serves and none can
#   be given while the test runs. It never writes a display number itself
#   (lib.sh clears the DISPLAY it is started with), and never goes on using
#   its server's number once the server is gone: stop_x ends the server and
#   points DISPLAY at an absent display, as the number may go at once to
#   another test's server.
# - It looks for windows (by title, as "Untitled") only on its own server.
# - Every file it makes is in $work, its own folder, removed at the end:
#   no fixed names under /tmp, nothing written beside the programs (a test
#   that needs a ship file of its own runs a copy of the program from
#   $work).
# - Its programs and servers are started through these helpers, which end
#   them when the test ends.

set -euo pipefail

for tool in VOYAGE TRANSCRIPT RENDER XPROBE BOX_LAYOUT; do
  [ -n "${!tool:-}" ] || { echo "$tool is not set" >&2; exit 2; }
done
NOTO=${NOTO:-/usr/share/fonts/truetype/noto/NotoMono-Regular.ttf}

work=$(mktemp -d "${TMPDIR:-/tmp}/voyage-e2e.XXXXXX")
unset DISPLAY
xvfb_pid=
voyage_pid=
held_pid=

cleanup() {
  if [ -n "$voyage_pid" ]; then kill "$voyage_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  if [ -n "$held_pid" ]; then kill "$held_pid" 2>/dev/null || true; fi
  if [ -n "${E2E_KEEP:-}" ]; then mkdir -p "$E2E_KEEP" && cp -r "$work"/. "$E2E_KEEP"/; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Waits up to 10 s while process $1 runs until it has written a display
# number as the first line of file $2 and the command after them succeeds
# on that display; then exports DISPLAY. Fails otherwise.
use_display_of() {
  local pid=$1 file=$2 i n
  shift 2
  for i in $(seq 200); do
    n=$(head -n 1 "$file" 2>/dev/null || true)
    if [ -n "$n" ] && DISPLAY=":$n" "$@" >/dev/null 2>&1; then
      export DISPLAY=":$n"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# An X server of its own, with a black root window, that does not reset
# when a program of a test ends and the next starts. The server picks a
# free display number itself and writes it to the file behind fd 3, so
# tests that run side by side never share a server. Arguments go to Xvfb.
start_x() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -br -noreset "$@" 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  use_display_of "$xvfb_pid" "$work/display" xdpyinfo || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
}

# Ends the test's own server, with the signal $1 (TERM if not given), and
# points DISPLAY at an absent display: the server's number is free for the
# next server that starts, another test's perhaps.
stop_x() {
  kill -"${1:-TERM}" "$xvfb_pid"
  wait "$xvfb_pid" || true
  xvfb_pid=
  absent_display
}

# Points DISPLAY at a display that no X server serves and that none can be
# given until the test ends: xprobe holds its number as a server would,
# refusing every client.
absent_display() {
  if [ -z "$held_pid" ]; then
    "$XPROBE" hold-display >"$work/held-display" 2>"$work/hold-display.log" &
    held_pid=$!
  fi
  use_display_of "$held_pid" "$work/held-display" true ||
    fail "no display number could be held: $(cat "$work/hold-display.log")"
}

# A folder for SYSTEMROOT whose fonts/DroidSansMono.ttf is Noto Mono.
font_root() {
  mkdir -p "$work/root/fonts"
  ln -sf "$NOTO" "$work/root/fonts/DroidSansMono.ttf"
  echo "$work/root"
}

# A folder for SYSTEMROOT without the font.
no_font_root() {
  mkdir -p "$work/empty"
  echo "$work/empty"
}

# A copy of the program in the folder $work/$1 of its own, where it reads
# the ship file $work/$1/ship.dat that the test puts there; prints the
# copy's path (for VOYAGE).
program_in_folder() {
  mkdir -p "$work/$1"
  cp "$VOYAGE" "$work/$1/voyage"
  echo "$work/$1/voyage"
}

# Starts the program with SYSTEMROOT=$1 from another folder than its own.
start_voyage() {
  (cd "$work" && SYSTEMROOT="$1" exec "$VOYAGE" >"$work/stdout" 2>"$work/stderr") &
  voyage_pid=$!
}

# The id of the visible window titled exactly $1, waiting up to 15 s for it.
wait_window() {
  local id i
  for i in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.05
  done
  fail "no window titled \"$1\" within 15 s"
}

# The id of a visible window titled exactly $1 other than window $2,
# waiting up to 15 s for it while the program runs.
wait_new_window() {
  local id i
  for i in $(seq 1500); do
    [ -z "$voyage_pid" ] || kill -0 "$voyage_pid" 2>/dev/null || fail "the program ended before a new \"$1\""
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "${2:-none}" | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.01
  done
  fail "no new window titled \"$1\" within 15 s"
}

# Answers Yes to $2 boxes titled $1 in turn, typing Y into each as soon as
# it appears.
answer_boxes_yes() {
  local box= i
  for ((i = 1; i <= $2; i++)); do
    box=$(wait_new_window "$1" "$box")
    focus "$box"
    xdotool key y
  done
}

# Waits up to 10 s until no visible window is titled $1.
wait_no_window() {
  local i
  for i in $(seq 200); do
    [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true)" ] && return 0
    sleep 0.05
  done
  fail "the window \"$1\" is still there after 10 s"
}

# WIDTHxHEIGHT of window $1.
window_size() {
  local WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "${WIDTH}x${HEIGHT}"
}

# Waits up to 10 s until the command after $1 and $2 prints $2; fails
# saying what $1 came to instead.
wait_for_output() {
  local what=$1 want=$2 got i
  shift 2
  for i in $(seq 200); do
    got=$("$@")
    [ "$got" = "$want" ] && return 0
    sleep 0.05
  done
  fail "$what is $got, not $want"
}

# Waits up to 10 s for window $1 to be $2 (WIDTHxHEIGHT).
wait_window_size() { wait_for_output "the window" "$2" window_size "$1"; }

screenshot() { import -window "$1" "ppm:$2"; }

# Renders the screen that voyage-transcript shows after the key script $2
# (SYSTEMROOT=$3) into $work/$1.ppm, in Noto Mono or with $4 = builtin in
# the built-in font.
expected_screen() {
  local name=$1 script=$2 root=$3 font=${4:-noto}
  (cd "$(dirname "$VOYAGE")" && printf '%s' "$script" | SYSTEMROOT="$root" "$TRANSCRIPT") >"$work/$name.transcript"
  awk '/^=== screen$/ { n = NR } { line[NR] = $0 } END { for (i = n + 1; i <= n + 25; i++) print line[i] }' \
    "$work/$name.transcript" >"$work/$name.screen"
  if [ "$font" = builtin ]; then
    "$RENDER" <"$work/$name.screen" >"$work/$name.ppm"
  else
    "$RENDER" --font "$NOTO" <"$work/$name.screen" >"$work/$name.ppm"
  fi
}

# Sets box_width and box_height, and yes_x, yes_y, yes_width, yes_height
# and the same of no, to the window's layout of the first error box titled
# $2 in the transcript $work/$1.transcript (see box_layout.cpp).
box_layout() {
  awk -v head="=== box $2" 'inside && /^=== / { exit } inside { print } $0 == head { inside = 1 }' \
    "$work/$1.transcript" >"$work/$1.box"
  [ -s "$work/$1.box" ] || fail "no box \"$2\" in $1.transcript"
  eval "$("$BOX_LAYOUT" <"$work/$1.box")"
}

# Waits up to 15 s until window $1 shows exactly the picture $work/$2.ppm.
wait_screen() {
  local window=$1 name=$2 i differ=
  for i in $(seq 100); do
    screenshot "$window" "$work/shot.ppm"
    differ=$(compare -metric AE "$work/$name.ppm" "$work/shot.ppm" null: 2>&1 || true)
    [ "$differ" = 0 ] && return 0
    sleep 0.15
  done
  cp "$work/shot.ppm" "$work/$name.seen.ppm"
  fail "the window does not show the screen \"$name\" ($differ pixels differ)"
}

# Starts the program with the font and waits until its window, moved to
# the top left corner, shows the ship list; sets `root` and `window`.
start_voyage_at_ship_list() {
  root=$(font_root)
  start_voyage "$root"
  window=$(wait_window Untitled)
  xdotool windowmove --sync "$window" 0 0
  expected_screen start "" "$root"
  wait_screen "$window" start
}

# Gives window $1 the keyboard (the tests' server has no window manager).
focus() {
  xdotool mousemove --window "$1" 5 5
  xdotool windowfocus --sync "$1"
}

# Waits up to $2 ms for the program to end; sets exit_status and gone_ms.
wait_program_end() {
  local limit=$2 start
  start=$(now_ms)
  while kill -0 "$1" 2>/dev/null && [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" != Z ]; do
    [ $(($(now_ms) - start)) -le "$limit" ] || fail "the program still runs $limit ms later"
    sleep 0.01
  done
  gone_ms=$(($(now_ms) - start))
  exit_status=0
  wait "$1" || exit_status=$?
  voyage_pid=
}

# The program's error output is empty.
no_error_output() {
  [ ! -s "$work/stderr" ] || fail "error output: $(cat "$work/stderr")"
}
