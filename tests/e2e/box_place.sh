#!/usr/bin/env bash
# An error box opens centred on the screen's window where that window stands
# when the box opens, moved as little as needed to stand wholly on the X
# screen. Ship number 99 at the ship list gives seven boxes of error 9 one
# after another; before each opens, the window is moved somewhere else
# (while the box before it is up), also partly off the screen on each side:
#   box_place.sh plain   the window stands on the root window;
#   box_place.sh framed  it stands in a window manager's frame (xprobe
#                        frame), 24 pixels below the frame's top, and the
#                        frame is moved: the window itself never moves
#                        within its parent.
source "$(dirname "$0")/lib.sh"
case "${1:?plain or framed}" in plain | framed) ;; *) fail "box_place.sh plain|framed" ;; esac
start_x
start_voyage_at_ship_list
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
moved=$window
if [ "$1" = framed ]; then
  "$XPROBE" frame "$window" >"$work/frame" &
  frame_lines() { wc -l <"$work/frame"; }
  wait_for_output "the frame's id" 1 frame_lines
  moved=$(cat "$work/frame")
fi

# Where the window (or its frame) is moved before each box, with a window
# of 1040 x 550 (Noto Mono) on a screen of 1280 x 1024: inside the screen
# twice, then past the bottom right corner, past the top left one, past the
# left edge, past the right edge and past the bottom edge alone.
positions=("100 200" "150 330" "1000 900" "-900 -500" "-1000 100" "900 40" "60 800")

# Sets x, y, w and h to the place on the root window and the size of
# window $1.
geometry() {
  eval "$(xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ { print "x=" $4 } /Absolute upper-left Y:/ { print "y=" $4 }
    /Width:/ { print "w=" $2 } /Height:/ { print "h=" $2 }')"
}

# The place along one axis where a box of $3 pixels opens for a window at
# $1 of $2 pixels on a screen of $4 pixels: centred on the window, else at
# the edge of the screen that it would pass.
want_place() {
  local at=$1 size=$2 box=$3 screen=$4 centre
  centre=$((at + (size - box) / 2))
  if ((centre < 0)); then echo 0
  elif ((centre > screen - box)); then echo $((screen - box))
  else echo "$centre"
  fi
}

box=
for i in "${!positions[@]}"; do
  xdotool windowmove --sync "$moved" ${positions[$i]}
  geometry "$window"
  wx=$x wy=$y ww=$w wh=$h
  if [ -z "$box" ]; then
    focus "$window"
    xdotool type --delay 40 "99"
    xdotool key Return
  else
    focus "$box"
    xdotool key y
  fi
  box=$(wait_new_window "Unhandled Error #9" "$box")
  geometry "$box"
  want_x=$(want_place "$wx" "$ww" "$w" "$screen_w")
  want_y=$(want_place "$wy" "$wh" "$h" "$screen_h")
  # Half a pixel either way for the centre.
  ((x >= want_x - 1 && x <= want_x + 1 && y >= want_y - 1 && y <= want_y + 1)) ||
    fail "box $((i + 1)), the window at ($wx, $wy): the box ${w}x$h opened at ($x, $y), not at ($want_x, $want_y)"
  ((x >= 0 && y >= 0 && x + w <= screen_w && y + h <= screen_h)) ||
    fail "box $((i + 1)) at ($x, $y), ${w}x$h, is not wholly on the ${screen_w}x$screen_h screen"
  echo "box $((i + 1)): the window at ($wx, $wy), the box at ($x, $y)"
done
no_error_output
