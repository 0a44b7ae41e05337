#!/usr/bin/env bash
# The keys that freeglut does not pass on, at the ship prompt:
#   pause_keys.sh pause  Pause holds the program until the next key, which
#                        the pause takes: after Pause, 1, 2 only "2" is echoed.
#   pause_keys.sh break  Ctrl+Break ends the program at once, with
#                        exit status 0 and no error output.
source "$(dirname "$0")/lib.sh"
start_x
start_voyage_at_ship_list
focus "$window"
case "${1:?pause or break}" in
  pause)
    xdotool key Pause
    xdotool type --delay 40 "12"
    expected_screen typed "2" "$root"
    wait_screen "$window" typed
    ;;
  break)
    xdotool key ctrl+Pause
    wait_program_end "$voyage_pid" 10000
    [ "$exit_status" = 0 ] || fail "exit status $exit_status"
    no_error_output
    ;;
  *) fail "pause_keys.sh pause|break" ;;
esac
