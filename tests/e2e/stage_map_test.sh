#!/usr/bin/env bash
# The test profile's stage map, worked by clicks: it starts past the last
# location, so the journal holds all six location cards; the last card shows
# its fourteen stage tabs; the newspaper button opens the last page and the
# page's button closes it; the trophy button opens the room and its back
# button closes it. After Alt+F4 the profile file holds the medal entries the
# map made for the stages it looked up.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_lib.sh"
source "$(dirname "$0")/probes.sh"
cd "$E2E_WORK"

folder="$XDG_DATA_HOME/Brightfen Studio/amber_voyage"
[[ -x "$WRITE_PROFILE" ]] || fail "WRITE_PROFILE is not set"

write_windowed_settings
# The access code names the test profile; hint 24 (the map's tabs) is seen.
"$WRITE_PROFILE" "$folder" 20406080 24 || fail "the profile could not be written"
"$WRITE_PROFILE" --show "$folder" | grep -q "furthest_location=6" || fail "not the test profile"

start_game
wait_for_screen main_menu 20
click_at 512 552 # "start_game_btn"
sleep 3
shot map.png
kill -0 "$GAME_PID" 2>/dev/null || { cat game.out; fail "the game ended before the map"; }
page=$(pixel map.png 272 480) # the left page between the location slots
slot=0
for y in 645 445 245; do
  for x in 162 382; do
    [[ $(pixel map.png "$x" "$y") != "$page" ]] || fail "the card of location $slot is not on the page"
    slot=$((slot + 1))
  done
done
last_tab=(970 179) # the first location has four tabs: the page shows here

click_at 382 245 # "center_card"
sleep 1
shot center.png
[[ $(pixel center.png "${last_tab[@]}") != $(pixel map.png "${last_tab[@]}") ]] ||
  fail "the last location shows no fourteenth tab over the page"

click_at 312 68 # "whitepaper"
sleep 1.5
shot newspaper.png
[[ $(pixel newspaper.png 512 384) != $(pixel center.png 512 384) ]] || fail "no newspaper page over the map"
click_at 512 98 # "exit_to_stage_screen"
sleep 1.5
shot closed.png
[[ $(pixel closed.png 512 384) == $(pixel center.png 512 384) ]] || fail "the newspaper page stayed"

click_at 504 68 # "trophy"
sleep 1.5
shot room.png
[[ $(pixel room.png 512 384) != $(pixel center.png 512 384) ]] || fail "no trophy room over the map"
click_at 912 58 # the room's "back_button"
sleep 1.5
shot back.png
[[ $(pixel back.png 512 384) == $(pixel center.png 512 384) ]] || fail "the trophy room stayed"
kill -0 "$GAME_PID" 2>/dev/null || { cat game.out; fail "the game ended on the map"; }

xdotool key alt+F4
answer_exit yes
ends_cleanly "the exit question"
# Location 0's four stages and location 5's fourteen were looked up.
"$WRITE_PROFILE" --show "$folder" | grep -q "medals=18" ||
  { "$WRITE_PROFILE" --show "$folder"; fail "the profile does not hold the map's medal entries"; }
echo "stage map test passed"
