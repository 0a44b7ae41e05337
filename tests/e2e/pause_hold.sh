#!/usr/bin/env bash
# Pause holds the program at its next statement until the next key, also
# while it is busy: during a long read of the ship file, whose first label is
# 4 GB of NUL bytes (a sparse file) and whose sixteen values lie past its
# end, so that sixteen error boxes "Unhandled Error #62" follow the read.
# The read finishes; then no box comes while the program is held. The next
# key ends the hold and is used up; the boxes come, each answered Yes, then
# the ship list, which takes the next key typed.
source "$(dirname "$0")/lib.sh"
boxes=16

# The same ship file, small, for the screens the window should show.
small=$(program_in_folder small)
big=$(program_in_folder big)
head -c 4096 /dev/zero >"$work/small/ship.dat"
truncate -s 4G "$work/big/ship.dat"

start_x
root=$(font_root)
VOYAGE=$small expected_screen start "" "$root"
VOYAGE=$small expected_screen typed "5" "$root"
[ "$(grep -c '^=== box Unhandled Error #62$' "$work/start.transcript")" = "$boxes" ] ||
  fail "the ship file does not give $boxes boxes"

VOYAGE=$big start_voyage "$root"
window=$(wait_window Untitled)
xdotool windowmove --sync "$window" 0 0
focus "$window"
xdotool key Pause

# The position in the ship file, or "closed" once the program closed it.
ship_file_position() {
  local fd
  for fd in /proc/"$voyage_pid"/fd/*; do
    if [ "$(readlink "$fd")" = "$work/big/ship.dat" ]; then
      awk '/^pos:/ { print $2 }' "/proc/$voyage_pid/fdinfo/${fd##*/}"
      return
    fi
  done
  echo closed
}
# The read of the first label ends at the end of the file, 4 GB on; allow
# it 60 s on a loaded machine.
for i in $(seq 1200); do
  position=$(ship_file_position)
  [ "$position" = $((4 << 30)) ] || [ "$position" = closed ] && break
  kill -0 "$voyage_pid" 2>/dev/null || fail "the program ended during the read"
  sleep 0.05
done
[ "$position" = $((4 << 30)) ] || fail "the ship file is $position after 60 s, not read to its end"

# Held: no box comes (a program that runs on shows the first at once).
for i in $(seq 30); do
  [ -z "$(xdotool search --name '^Unhandled Error #62$' 2>/dev/null || true)" ] || fail "an error box came while paused"
  sleep 0.1
done

xdotool key x
answer_boxes_yes "Unhandled Error #62" "$boxes"
wait_screen "$window" start
focus "$window"
xdotool type "5"
wait_screen "$window" typed
no_error_output
echo "held through the read; $boxes boxes after the key that ended the pause"
