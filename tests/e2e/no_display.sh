#!/usr/bin/env bash
# Without an X server to run in, the program says so in one line that names
# DISPLAY and ends with status 1 (no abort):
#   no_display.sh unset  DISPLAY is not set;
#   no_display.sh absent DISPLAY names a display that no server serves;
#   no_display.sh no-gl  the server has no OpenGL (GLX);
#   no_display.sh lost   the server goes away while the program waits at
#                        the ship prompt ("the window was lost").
source "$(dirname "$0")/lib.sh"
case "${1:?unset, absent, no-gl or lost}" in
  unset)
    unset DISPLAY
    start_voyage "$(font_root)"
    said="could not be opened (DISPLAY is not set)"
    ;;
  absent)
    absent_display
    start_voyage "$(font_root)"
    said="could not be opened (DISPLAY=\"$DISPLAY\")"
    ;;
  no-gl)
    start_x -extension GLX
    start_voyage "$(font_root)"
    said="could not be opened (DISPLAY=\"$DISPLAY\")"
    ;;
  lost)
    start_x
    start_voyage_at_ship_list
    said="was lost (DISPLAY=\"$DISPLAY\")"
    stop_x KILL
    ;;
  *) fail "no_display.sh unset|absent|no-gl|lost" ;;
esac
wait_program_end "$voyage_pid" 10000
[ "$exit_status" = 1 ] || fail "exit status $exit_status, not 1"
[ "$(wc -l <"$work/stderr")" = 1 ] || fail "error output of more than one line: $(cat "$work/stderr")"
grep -qF "voyage: the window $said" "$work/stderr" || fail "error output: $(cat "$work/stderr")"
cat "$work/stderr"
