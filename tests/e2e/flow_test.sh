#!/usr/bin/env bash
# A new player's first road: from the main menu "start_game_btn" fades over
# to the game's flow, which plays both start pages of the first location (each
# ended by a click once its "press key" line shows), then the first stage's
# dialogue over the stage map, clicked through line by line; "play_button"
# opens the shop, whose first visit begins with its own dialogue; the player's
# file then marks the intro as seen.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_lib.sh"
source "$(dirname "$0")/layout_lib.sh"
source "$(dirname "$0")/probes.sh"
cd "$E2E_WORK"

folder="$XDG_DATA_HOME/Brightfen Studio/amber_voyage"
log_file="$folder/amber_voyage.txt"
[[ -x "$WRITE_PROFILE" ]] || fail "WRITE_PROFILE is not set"

write_windowed_settings
"$WRITE_PROFILE" "$folder" Ann || fail "the profile could not be written"
"$WRITE_PROFILE" --show "$folder" | grep -q "intro_done=0" || fail "a new profile has seen its intro"

start_game
wait_for_screen main_menu 20
click_at 512 552 # "start_game_btn"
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
dialogue=$(stage_dialogue 0 0)
[[ -n "$dialogue" ]] || fail "the first stage has no dialogue"
sleep 1 # the speakers slide in
shot dialogue.png
click_through_dialogue "$dialogue"
shot map.png
kill -0 "$GAME_PID" 2>/dev/null || { cat game.out; fail "the game ended during the pages"; }
[[ $(pixel page_0.png 512 384) != $(pixel map.png 512 384) ]] || fail "the first page never showed over the map"
# The first line's speaker stands in its portrait's place, then is gone.
first_speaker=$(xml_query "$GAME_DIR/data/game_config/dialogs.xml" "string(/all/dialog[@name='$dialogue']/line[1]/@hero)")
portrait=$(layout_centre "gui\\dialogues\\$first_speaker" portrait)
# shellcheck disable=SC2086
[[ $(pixel dialogue.png $portrait) != $(pixel map.png $portrait) ]] ||
  fail "the dialogue's first speaker never showed over the map"

click_window 'gui\stage_screen\stage_screen' play_button
sleep 2 # the shop fades in, its dialogue's speakers slide in
shot shop.png
kill -0 "$GAME_PID" 2>/dev/null || { cat game.out; fail "the game ended on the way to the shop"; }
# The shop's lamp, where the map shows its backdrop.
lamp=$(layout_centre 'gui\shop_screen\shop_screen' lamp)
# shellcheck disable=SC2086
[[ $(pixel shop.png $lamp) != $(pixel map.png $lamp) ]] || fail "the shop is not on screen"
click_through_dialogue dialog_shop
kill -0 "$GAME_PID" 2>/dev/null || { cat game.out; fail "the game ended in the shop"; }
"$WRITE_PROFILE" --show "$folder" | grep -q "intro_done=1" ||
  { "$WRITE_PROFILE" --show "$folder"; cat "$log_file"; fail "the profile does not mark the intro done"; }

xdotool key alt+F4
answer_exit yes
ends_cleanly "the exit question"
echo "flow test passed"
