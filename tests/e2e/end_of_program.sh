#!/usr/bin/env bash
# A voyage that ends by itself: a ship with little tightness run aground
# again and again until the flooding passes 9. "Press any key to continue"
# then stands on row 25 and the next key ends the program with status 0.
# The program reads ship.dat beside its executable, so a copy of it runs
# from a folder with this ship file.
source "$(dirname "$0")/lib.sh"

# The ship and the watches are the long voyage of the scenario tests
# (tests/voyage/fixtures).
fixtures="$(dirname "$0")/../voyage/fixtures"
VOYAGE=$(program_in_folder ship)
cp "$fixtures/kestrel_54.dat" "$work/ship/ship.dat"

# The ship of the file, default crew and date; then each watch's choice and
# waters keys, until the flooding check of the twelfth watch ends the voyage.
# The last watch's waters key is left out: the test presses the key that
# answers "Press any key to continue" itself.
keys=$'0\n\n\n\n'
while read -r choice waters; do
  [[ -z $choice || $choice == \#* ]] && continue
  keys+=$choice$waters
  last_waters=$waters
done <"$fixtures/long_voyage.watches"
keys=${keys%"$last_waters"}

start_x
root=$(font_root)
expected_screen ended "$keys" "$root"
grep -qx '=== end' "$work/ended.transcript" || fail "the key script does not end the voyage"

start_voyage_at_ship_list

focus "$window"
for ((i = 0; i < ${#keys}; i++)); do
  key=${keys:i:1}
  if [ "$key" = $'\n' ]; then xdotool key Return; else xdotool type "$key"; fi
done
wait_screen "$window" ended
kill -0 "$voyage_pid" || fail "the program ended before the last key"

xdotool key space
wait_program_end "$voyage_pid" 10000
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
no_error_output
