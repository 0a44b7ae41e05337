#!/usr/bin/env bash
# Closing the window ends the program within a second, with exit status 0
# and no error output:
#   close_window.sh prompt  while it waits for the typed ship number;
#   close_window.sh box     while it waits for the answer of an error box.
source "$(dirname "$0")/lib.sh"
start_x
case "${1:?prompt or box}" in
  prompt)
    start_voyage_at_ship_list
    ;;
  box)
    start_voyage "$(no_font_root)"
    wait_window "Unhandled Error #258" >/dev/null
    window=$(wait_window Untitled)
    ;;
  *) fail "close_window.sh prompt|box" ;;
esac
"$XPROBE" close "$window"
wait_program_end "$voyage_pid" 1000
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
no_error_output
echo "ended ${gone_ms} ms after the close"
