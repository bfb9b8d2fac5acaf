#!/usr/bin/env bash
# A new player's first road: the game starts its flow at once, plays both
# start pages of the first location (each ended by a click once its "press
# key" line shows), then the stage map; "play_button" fades over to the level
# screen, and the player's file then marks the intro as seen.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_lib.sh"
cd "$E2E_WORK"

folder="$XDG_DATA_HOME/Brightfen Studio/amber_voyage"
log_file="$folder/amber_voyage.txt"
[[ -x "$WRITE_PROFILE" ]] || fail "WRITE_PROFILE is not set"

write_windowed_settings
"$WRITE_PROFILE" "$folder" Ann || fail "the profile could not be written"
"$WRITE_PROFILE" --show "$folder" | grep -q "intro_done=0" || fail "a new profile has seen its intro"

start_game
grep -q "No profile is current" "$log_file" && fail "the game stayed in the menu"
# The picture of the first page slides in over two seconds; only then does
# a click end it.
page_place=(512 384)
sleep 3
shot page_0.png
for page in 0 1; do
  click_at "${page_place[@]}"
  sleep 2.5 # the fade-out, then the next page's picture
  sleep 2
done
shot map.png
kill -0 "$GAME_PID" 2>/dev/null || { cat game.out; fail "the game ended during the pages"; }
[[ $(pixel page_0.png 512 384) != $(pixel map.png 512 384) ]] || fail "the first page never showed over the map"

click_at 904 68 # "play_button"
sleep 3
shot level.png
kill -0 "$GAME_PID" 2>/dev/null || { cat game.out; fail "the game ended on the way to the level"; }
[[ $(pixel level.png 512 384) != $(pixel map.png 512 384) ]] || fail "the stage map is still on screen"
"$WRITE_PROFILE" --show "$folder" | grep -q "intro_done=1" ||
  { "$WRITE_PROFILE" --show "$folder"; cat "$log_file"; fail "the profile does not mark the intro done"; }

xdotool key alt+F4
answer_exit yes
ends_cleanly "the exit question"
echo "flow test passed"
