#!/usr/bin/env bash
# A resized window shows the whole screen, scaled to fit, in its proportions
# and in the middle, on black: at half the size every other pixel of the
# screen; in a window too tall or too wide the picture fills the width or
# the height. Back at its own size the window shows the screen unscaled.
source "$(dirname "$0")/lib.sh"
start_x
start_voyage_at_ship_list

# The bounding box of what is not black in window $1: "WIDTHxHEIGHT+X+Y".
picture_box() {
  screenshot "$1" "$work/box.ppm"
  convert "$work/box.ppm" -bordercolor black -border 1 -trim -format '%wx%h%X%Y' info: |
    awk -F'[x+]' '{ printf "%dx%d+%d+%d", $1, $2, $3 - 1, $4 - 1 }'
}

# Waits up to 10 s until the picture in window $1 stands at $2.
wait_picture_box() { wait_for_output "the picture's place" "$2" picture_box "$1"; }

xdotool windowsize --sync "$window" 520 275
wait_window_size "$window" 520x275
# Each window pixel shows the screen pixel under its centre, 2k+1 of 2k and
# 2k+1: ImageMagick samples there at an offset of 75 % of the 2 pixels.
convert "$work/start.ppm" -define sample:offset=75 -sample 520x275 "$work/half.ppm"
wait_screen "$window" half

# 1200 x 900: 1040 x 550 times 1200/1040 is 1200 x 634.6 from row 133 of
# the window: the 635 rows whose centres it covers.
xdotool windowsize --sync "$window" 1200 900
wait_window_size "$window" 1200x900
wait_picture_box "$window" 1200x635+0+133

# 1040 x 300: times 300/550 is 567.3 x 300 from column 236: 567 columns.
xdotool windowsize --sync "$window" 1040 300
wait_window_size "$window" 1040x300
wait_picture_box "$window" 567x300+236+0

xdotool windowsize --sync "$window" 1040 550
wait_window_size "$window" 1040x550
wait_screen "$window" start

# The screen goes on: a key at the prompt shows as always.
focus "$window"
xdotool type "7"
expected_screen typed "7" "$root"
wait_screen "$window" typed
no_error_output
