#!/usr/bin/env bash
# With the font: the window is 80 cells as wide as Noto Mono's "W" by 25
# cells of 22 pixels, it shows the first screen as drawn offline, and only
# in black and white (no smoothing).
source "$(dirname "$0")/lib.sh"
start_x
root=$(font_root)
start_voyage "$root"
window=$(wait_window Untitled)
xdotool windowmove --sync "$window" 0 0

# The advance of "W" at 22 pixels per em, from ImageMagick's own reading of
# the font.
advance=$(convert -debug annotate -density 72 -font "$NOTO" -pointsize 22 label:W null: 2>&1 |
  sed -n 's/.*origin: \([0-9.]*\),.*/\1/p' | head -n 1)
[ -n "$advance" ] || fail "ImageMagick gave no advance for W"
cell_width=$(printf '%.0f' "$advance")
wait_window_size "$window" "$((80 * cell_width))x$((25 * 22))"

expected_screen start "" "$root"
wait_screen "$window" start

screenshot "$window" "$work/colours.ppm"
colours=$(convert "$work/colours.ppm" -depth 8 -unique-colors txt:- | grep -o '#[0-9A-F]\{6\}' | sort | tr '\n' ' ')
[ "$colours" = "#000000 #FFFFFF " ] || fail "colours on the screen: $colours"
no_error_output
