#!/usr/bin/env bash
# Closing the screen's window ends the program at once, with exit status 0
# and no error output; so does another client that destroys it. In the
# state $1:
#   prompt  while it waits for the typed ship number;
#   box     while it waits for the answer of an error box (the font is
#           missing);
#   busy    while it reads a ship file whose first label is 1 TB of NUL
#           bytes (a sparse file): it is still reading, for minutes yet;
# in the way $2:
#   close   (the default) the window is asked to close, as by a window
#           manager's close button;
#   destroy another client destroys the window (xdotool windowclose);
#   wm-dies the window stands in the frame of a window manager (xprobe
#           frame), which dies: xkill -id of the frame ends that client,
#           and the X server destroys the frame and the window in it.
#   close_window.sh box-destroyed  Another client destroys the error box
#                           (not the screen's window): that is the answer
#                           No, which ends the program in the same way.
source "$(dirname "$0")/lib.sh"
how=${2:-close}
start_x
case "${1:?prompt, box, busy or box-destroyed}" in
  prompt)
    start_voyage_at_ship_list
    ;;
  box | box-destroyed)
    start_voyage "$(no_font_root)"
    box=$(wait_window "Unhandled Error #258")
    window=$(wait_window Untitled)
    [ "$1" = box ] || { window=$box how=destroy; }
    ;;
  busy)
    big=$(program_in_folder big)
    truncate -s 1T "$work/big/ship.dat"
    VOYAGE=$big start_voyage "$(font_root)"
    window=$(wait_window Untitled)
    ;;
  *) fail "close_window.sh prompt|box|busy|box-destroyed [close|destroy|wm-dies]" ;;
esac
case "$how" in
  close) act() { "$XPROBE" close "$window"; } ;;
  destroy) act() { xdotool windowclose "$window"; } ;;
  wm-dies)
    "$XPROBE" frame "$window" >"$work/frame" &
    frame_lines() { wc -l <"$work/frame"; }
    wait_for_output "the frame's id" 1 frame_lines
    frame=$(cat "$work/frame")
    act() { xkill -id "$frame" >/dev/null; }
    ;;
  *) fail "no way \"$how\" to end the window" ;;
esac
if [ "$1" = busy ]; then
  reading() { if ls -l "/proc/$voyage_pid/fd" | grep -qF "$work/big/ship.dat"; then echo yes; else echo no; fi; }
  wait_for_output "whether the ship file is read" yes reading
  [ -z "$(xdotool search --name '^Unhandled Error' 2>/dev/null || true)" ] || fail "an error box came during the read"
fi
act
wait_program_end "$voyage_pid" 10000
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
no_error_output
echo "ended ${gone_ms} ms after the window was ended ($how)"
