#!/usr/bin/env bash
# Memory that runs out on the window's side (drawing the screen, OpenGL's
# own) is a window that failed: one line on standard error that names
# DISPLAY, and exit status 1, not an abort. The program runs with its
# address space limited to $1 KB (ulimit -v).
#
# Mesa's software renderer starts one thread per core, each with its stack
# and an allocator arena (about 72 MB of address space): 16 threads here
# (LP_NUM_THREADS), so that the limit falls in the same place on any
# machine. Between about 1.2 and 2 GB the library itself may crash while it
# makes its context; those limits are not tried. At 500 MB it sometimes
# (about 1 run in 30) waits for ever inside its first buffer swap, its
# window still black: such a run is the library's, and is tried again.
source "$(dirname "$0")/lib.sh"
limit=${1:?the limit of the address space in KB}
printf '#!/bin/sh\nulimit -v %s\nLP_NUM_THREADS=16 exec "%s" "$@"\n' "$limit" "$VOYAGE" >"$work/limited"
chmod +x "$work/limited"
start_x
root=$(font_root)

# Whether the program ends within 20 s; sets exit_status when it does.
ends_in_time() {
  local i
  for i in $(seq 400); do
    if ! kill -0 "$voyage_pid" 2>/dev/null || [ "$(awk '{print $3}' "/proc/$voyage_pid/stat" 2>/dev/null)" = Z ]; then
      exit_status=0
      wait "$voyage_pid" || exit_status=$?
      voyage_pid=
      return 0
    fi
    sleep 0.05
  done
  return 1
}

for attempt in 1 2 3; do
  VOYAGE=$work/limited start_voyage "$root"
  ends_in_time && break
  window=$(wait_window Untitled)
  screenshot "$window" "$work/shot.ppm"
  [ "$(convert "$work/shot.ppm" -format '%[fx:maxima]' info:)" = 0 ] ||
    fail "the program runs on under the limit, its window drawn"
  echo "run $attempt: the program still runs after 20 s, its window black; again"
  kill "$voyage_pid"
  wait "$voyage_pid" || true
  voyage_pid=
  [ "$attempt" != 3 ] || fail "the program still runs, its window black, in 3 runs"
done
[ "$exit_status" = 1 ] || fail "exit status $exit_status, not 1; error output: $(cat "$work/stderr")"
[ "$(wc -l <"$work/stderr")" = 1 ] || fail "error output of more than one line: $(cat "$work/stderr")"
grep -q "^voyage: the window .* (DISPLAY=\"$DISPLAY\"): " "$work/stderr" || fail "error output: $(cat "$work/stderr")"
cat "$work/stderr"
