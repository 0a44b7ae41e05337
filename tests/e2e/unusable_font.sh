#!/usr/bin/env bash
# A font file that can't be loaded is error 258 at once, in the window and
# in the transcript tool alike:
#   unusable_font.sh pipe  a named pipe without a writer as the font file
#   unusable_font.sh cut   the first 5000 bytes of Noto Mono
# The box comes up over a window of 640 x 400 pixels (the built-in font);
# No ends the program with status 0.
source "$(dirname "$0")/lib.sh"
kind=${1:?pipe or cut}
mkdir -p "$work/bad/fonts"
font="$work/bad/fonts/DroidSansMono.ttf"
case "$kind" in
  pipe) mkfifo "$font" ;;
  cut) head -c 5000 "$NOTO" >"$font" ;;
  *) fail "unusable_font.sh pipe|cut" ;;
esac

# The transcript tool: the box first, without waiting for the pipe.
printf '' | (cd "$(dirname "$VOYAGE")" && SYSTEMROOT="$work/bad" timeout 10 "$TRANSCRIPT" --answers n) \
  >"$work/transcript" || fail "the transcript tool failed or hung (status $?)"
head -n 1 "$work/transcript" | grep -qx '=== box Unhandled Error #258' ||
  fail "the transcript tool shows no box 258: $(head -n 3 "$work/transcript")"

start_x
start_voyage "$work/bad"
box=$(wait_window "Unhandled Error #258")
window=$(wait_window Untitled)
wait_window_size "$window" 640x400
focus "$box"
xdotool key Tab Return
wait_program_end "$voyage_pid" 10000
[ "$exit_status" = 0 ] || fail "exit status $exit_status after No"
no_error_output
