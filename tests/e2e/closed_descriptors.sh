#!/usr/bin/env bash
# Started with standard input, output and error closed, the program opens
# /dev/null on all three before anything else takes them: its descriptors
# 0, 1 and 2 are /dev/null (not its wake-up pipe or the X connection), and
# its window shows the ship list as usual. Closing the window then ends it
# with status 0.
source "$(dirname "$0")/lib.sh"
start_x
root=$(font_root)
(cd "$work" && SYSTEMROOT="$root" exec "$VOYAGE" <&- >&- 2>&-) &
voyage_pid=$!
window=$(wait_window Untitled)
xdotool windowmove --sync "$window" 0 0
expected_screen start "" "$root"
wait_screen "$window" start

for fd in 0 1 2; do
  target=$(readlink "/proc/$voyage_pid/fd/$fd" || echo closed)
  [ "$target" = /dev/null ] || fail "descriptor $fd is $target, not /dev/null"
done

"$XPROBE" close "$window"
wait_program_end "$voyage_pid" 10000
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
