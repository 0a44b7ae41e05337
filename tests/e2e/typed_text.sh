#!/usr/bin/env bash
# Keys typed into the window reach the program: digits are echoed at the
# ship prompt, Backspace takes one back, Enter takes the entry.
source "$(dirname "$0")/lib.sh"
start_x
start_voyage_at_ship_list

focus "$window"
xdotool type --delay 40 "12"
expected_screen typed "12" "$root"
wait_screen "$window" typed

xdotool key BackSpace
expected_screen erased "12{Backspace}" "$root"
wait_screen "$window" erased

xdotool key Return
expected_screen entered "1
" "$root"
wait_screen "$window" entered
no_error_output
