#!/usr/bin/env bash
# A voyage that ends by itself: a ship with little tightness run aground
# again and again until the flooding passes 9. "Press any key to continue"
# then stands on row 25 and the next key ends the program with status 0.
# The program reads ship.dat beside its executable, so a copy of it runs
# from a folder with this ship file.
source "$(dirname "$0")/lib.sh"

mkdir -p "$work/ship"
cp "$VOYAGE" "$work/ship/voyage"
cat >"$work/ship/ship.dat" <<'SHIP'
Ship name,Kestrel 54
Size value,9
Sail grade,A
Rig,Square
Seamanship port watch,60
Seamanship starboard watch,55
Shipwright port watch,50
Shipwright starboard watch,45
Hazardrating port watch,80
Hazardrating starboard watch,70
Hull factor maximum,60
Hull damage,0
Tightness maximum,40
Tightness damage,0
Rigging maximum,60
Rigging damage,0
SHIP
VOYAGE=$work/ship/voyage

# The ship of the file, default crew and date; then each watch's choice and
# waters key, until the flooding check of the twelfth watch ends the voyage.
keys=$'0\n\n\n\n'"4OGR5GR3RASGcxO4RGRGRGRGRG"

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
