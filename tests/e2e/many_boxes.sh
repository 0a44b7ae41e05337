#!/usr/bin/env bash
# Every answer belongs to its box: a ship file of 4096 NUL bytes gives
# sixteen error boxes "Unhandled Error #62", one per line of the file. Yes,
# typed into each box as soon as it appears, goes on each time, and the
# ship list comes. Several runs, to catch an answer that lands on the next
# box.
source "$(dirname "$0")/lib.sh"
runs=${1:-8}
boxes=16

VOYAGE=$(program_in_folder ship)
head -c 4096 /dev/zero >"$work/ship/ship.dat"

start_x
root=$(font_root)
expected_screen start "" "$root"
[ "$(grep -c '^=== box Unhandled Error #62$' "$work/start.transcript")" = "$boxes" ] ||
  fail "the ship file does not give $boxes boxes"

for ((run = 1; run <= runs; run++)); do
  start_voyage "$root"
  answer_boxes_yes "Unhandled Error #62" "$boxes"
  window=$(wait_window Untitled)
  xdotool windowmove --sync "$window" 0 0
  wait_screen "$window" start
  kill -0 "$voyage_pid" || fail "run $run: the program ended though every box was answered Yes"
  no_error_output
  kill "$voyage_pid"
  wait "$voyage_pid" || true
  voyage_pid=
  wait_no_window Untitled
done
echo "$runs runs of $boxes boxes answered Yes"
