#!/usr/bin/env bash
# Closing the window ends the program at once, with exit status 0 and no
# error output:
#   close_window.sh prompt  while it waits for the typed ship number;
#   close_window.sh box     while it waits for the answer of an error box.
#   close_window.sh box-destroyed  Another client destroys the error box
#                           (not the screen's window): that is the answer
#                           No, which ends the program in the same way.
source "$(dirname "$0")/lib.sh"
start_x
case "${1:?prompt or box}" in
  prompt)
    start_voyage_at_ship_list
    ;;
  box | box-destroyed)
    start_voyage "$(no_font_root)"
    box=$(wait_window "Unhandled Error #258")
    window=$(wait_window Untitled)
    [ "$1" = box ] || window=$box
    ;;
  *) fail "close_window.sh prompt|box|box-destroyed" ;;
esac
if [ "$1" = box-destroyed ]; then xdotool windowclose "$window"; else "$XPROBE" close "$window"; fi
wait_program_end "$voyage_pid" 10000
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
no_error_output
echo "ended ${gone_ms} ms after the close"
