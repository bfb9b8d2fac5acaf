#!/usr/bin/env bash
# The players' files: a first run leaves an empty list of players and the
# default best scores; planted damage (a cut list beside its backup, a cut
# profile) leaves the game running, logged, with no player lost.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_lib.sh"
cd "$E2E_WORK"

users="$XDG_DATA_HOME/Brightfen Studio/amber_voyage/usersdata"
log_file="$XDG_DATA_HOME/Brightfen Studio/amber_voyage/amber_voyage.txt"

# count_utf16 FILE TEXT: how often TEXT stands in FILE in UTF-16.
count_utf16() {
  python3 -c 'import sys; print(open(sys.argv[1], "rb").read().count(sys.argv[2].encode("utf-16-le")))' "$1" "$2"
}

write_windowed_settings
start_game
press_alt_f4 "$(xdotool search --onlyvisible --name "^$TITLE\$" | head -n 1)"
answer_exit yes
ends_cleanly "the exit question"
[[ -f "$users/profiles.pmf" ]] || fail "no profile list after a first run"
size=$(stat -c %s "$users/profiles.pmf")
[[ "$size" == 17 ]] || fail "the first profile list has $size bytes, not 17"
[[ $(head -c 5 "$users/profiles.pmf") == ZWPMF ]] || fail "the profile list does not start with ZWPMF"
entries=$(count_utf16 "$users/topscores.hsf" "Brightfen Studio")
[[ "$entries" == 10 ]] || fail "the best scores hold $entries default entries, not 10"

# The list of Ann and Bob (Bob current) and both profiles cut; the list's backup whole.
python3 - "$users" <<'PY'
import struct, sys
users = sys.argv[1]
def wide(text):
    return struct.pack("<I", len(text)) + text.encode("utf-16-le")
listing = b"ZWPMF" + struct.pack("<II", 116, 2) + wide("Ann") + wide("Bob") + wide("Bob")
open(users + "/profiles.pmf", "wb").write(listing[:20])
open(users + "/profiles.pmf.bak", "wb").write(listing)
profile = b"ZWPRF" + struct.pack("<I", 102) + struct.pack("<IIii", 0, 0, 4321, 0)
import os
os.makedirs(users + "/profiles", exist_ok=True)
open(users + "/profiles/65110110.prf", "wb").write(profile)
open(users + "/profiles/6611198.prf", "wb").write(profile)
PY
cut_ann=$(md5sum < "$users/profiles/65110110.prf")

start_game
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || { cat game.out; fail "the game ended on the damaged files"; }
# Bob is current: the game comes to the main menu; the exit question ends it.
press_alt_f4 "$(xdotool search --onlyvisible --name "^$TITLE\$" | head -n 1)"
answer_exit yes
ends_cleanly "the exit question"
grep -q "The profile list file .* is damaged" "$log_file" || { cat "$log_file"; fail "no error entry for the cut list"; }
grep -q "The profile file .*6611198.prf.* is damaged" "$log_file" || { cat "$log_file"; fail "no error entry for Bob's cut profile"; }
[[ $(count_utf16 "$users/profiles.pmf" "Ann") == 1 && $(count_utf16 "$users/profiles.pmf" "Bob") == 2 ]] ||
  fail "the list lost a player"
[[ $(stat -c %s "$users/profiles.pmf.damaged") == 20 ]] || fail "the cut list is not kept aside"
[[ -f "$users/profiles/6611198.prf.damaged" ]] || fail "Bob's cut profile is not kept aside"
[[ $(md5sum < "$users/profiles/65110110.prf") == "$cut_ann" ]] || fail "Ann's file, never selected, was touched"
echo "user data test passed"
