#!/usr/bin/env bash
# "-pack" writes the packs "data" and "localization" as the archives
# "my_data" and "my_localization" and ends with status 0, saving no settings.
# The archives then stand in for the folders: the game mounts them without an
# error, and packing again from them gives the same bytes. A damaged archive
# is refused with an error in the log while the game runs on.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_lib.sh"

copy=$E2E_WORK/game
cp -r "$GAME_DIR" "$copy"
GAME=$copy/zorvatine
folder="$XDG_DATA_HOME/Brightfen Studio/amber_voyage"
log="$folder/amber_voyage.txt"
settings="$folder/amber_voyage.xml"
cd "$copy"

is_archive() { [[ -s "$1" && "$(head -c 4 "$1")" == "RDFZ" ]]; }

# Errors of mounting or reading the packs; the settings file that a first run
# does not find yet is none of them.
mount_errors() {
  [[ -f "$log" ]] || return 1
  grep -E 'is damaged|cannot be entered|is not followed|Could not open file: ([^ ]*/)?(data|localization)[\\ ]' "$log"
}

# run_and_close: starts the game, waits for its window, runs the check given
# as arguments while it runs, then closes it with Alt+F4 and "yes".
run_and_close() {
  "$GAME" > run.out 2>&1 &
  local pid=$!
  local window
  window=$(wait_for_window "$pid")
  place_of "$window"
  "$@" || { kill "$pid" 2>/dev/null; cat run.out; fail "check '$*' failed"; }
  kill -0 "$pid" 2>/dev/null || fail "the game ended by itself"
  press_alt_f4 "$window"
  answer_exit yes
  wait_for_exit "$pid" 20
  [[ "$EXIT_STATUS" == 0 ]] || { cat run.out; fail "Alt+F4 ended the game with $EXIT_STATUS, expected 0"; }
}

# Packing from the folders.
[[ -d data && -d localization ]] || fail "the game folder has no data and localization folders"
status=0
"$GAME" -pack > pack.out 2>&1 || status=$?
[[ "$status" == 0 ]] || { cat pack.out; fail "-pack ended with $status, expected 0"; }
is_archive my_data || fail "my_data does not start with the archive magic"
is_archive my_localization || fail "my_localization does not start with the archive magic"
[[ ! -e "$settings" ]] || fail "-pack saved the settings file"
! mount_errors || fail "mounting the folders logged errors"

# The archives stand in for the folders.
rm -rf data localization
mv my_data data
mv my_localization localization
"$GAME" -pack > repack.out 2>&1 || { cat repack.out; fail "-pack from the archives failed"; }
cmp -s data my_data || fail "packing the mounted data archive gave other bytes"
cmp -s localization my_localization || fail "packing the mounted localization archive gave other bytes"
rm -f my_data my_localization

# The later runs are windowed, so that the exit question is where its layout puts it.
write_windowed_settings

# The window opens before the packs are mounted: give the start a moment.
no_mount_errors() { sleep 1; ! mount_errors; }
run_and_close no_mount_errors

# A damaged archive: its tables cut short.
head -c 24 data > damaged && mv damaged data
damaged_logged() {
  for _ in $(seq 1 50); do
    grep -q 'Archive "data" is damaged' "$log" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}
run_and_close damaged_logged
echo "pack test passed"
