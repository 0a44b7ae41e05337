#!/usr/bin/env bash
# Without the font: the error box "Unhandled Error #258" comes up over a
# window of 640 x 400 pixels.
#   missing_font.sh yes  Yes, clicked with the mouse: the box goes and the
#                        ship list stands in the built-in font.
#   missing_font.sh no   No, reached with Tab and taken with Enter: the
#                        program ends with status 0 and no error output.
source "$(dirname "$0")/lib.sh"
answer=${1:?yes or no}
start_x
root=$(no_font_root)
start_voyage "$root"
box=$(wait_window "Unhandled Error #258")
window=$(wait_window Untitled)
wait_window_size "$window" 640x400

case "$answer" in
  yes)
    # The transcript tool answers the box Yes too, and gives its text.
    expected_screen start "" "$root" builtin
    box_layout start "Unhandled Error #258"
    wait_window_size "$box" "${box_width}x${box_height}"
    xdotool mousemove --window "$box" $((yes_x + yes_width / 2)) $((yes_y + yes_height / 2)) click 1
    wait_no_window "Unhandled Error #258"
    xdotool windowmove --sync "$window" 0 0
    wait_screen "$window" start
    kill -0 "$voyage_pid" || fail "the program ended after Yes"
    ;;
  no)
    focus "$box"
    xdotool key Tab Return
    wait_program_end "$voyage_pid" 10000
    [ "$exit_status" = 0 ] || fail "exit status $exit_status after No"
    no_error_output
    ;;
  *) fail "missing_font.sh yes|no" ;;
esac
