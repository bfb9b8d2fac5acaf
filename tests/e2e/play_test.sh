#!/usr/bin/env bash
# The first level as a player meets it: from the main menu through the
# start pages, the stage's dialogue, the stage map and the shop to the level,
# whose path picture frames the board after the reveal. The player has seen every hint but the guided first move, so
# the game points at a move and takes clicks only on its two chips: clicking
# every cell in turn makes that move, the board changes and the score rises.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_lib.sh"
source "$(dirname "$0")/layout_lib.sh"
source "$(dirname "$0")/probes.sh"
cd "$E2E_WORK"

folder="$XDG_DATA_HOME/Brightfen Studio/amber_voyage"
[[ -x "$WRITE_PROFILE" ]] || fail "WRITE_PROFILE is not set"
write_windowed_settings
"$WRITE_PROFILE" "$folder" Ann $(seq 1 27) || fail "the profile could not be written"

start_game
wait_for_screen main_menu 20
click_at 512 552 # "start_game_btn"
sleep 3
for page in 0 1; do
  click_at 512 384
  sleep 4.5 # the fade-out, then the next page's picture
done
sleep 1 # the first stage's speakers slide in
click_through_dialogue "$(stage_dialogue 0 0)"
shop_to_level
shot before.png
kill -0 "$GAME_PID" 2>/dev/null || { cat game.out; fail "the game ended on the way to the level"; }
colour_is "$(pixel before.png 512 576)" 'r > 150 && g > 120 && b < 120' ||
  fail "no path picture above the board: $(pixel before.png 512 576)"

# The 8 x 8 board around (512, 384), 48 apart; two cells are blocked.
quick_click() {
  xdotool mousemove "$(sx "$1")" "$(sy "$2")" mousedown 1
  sleep 0.12
  xdotool mouseup 1
  sleep 0.12
}
for pass in 1 2; do
  for row in 0 1 2 3 4 5 6 7; do
    for column in 0 1 2 3 4 5 6 7; do
      [[ "$row$column" == 22 || "$row$column" == 55 ]] && continue
      quick_click $((344 + 48 * column)) $((552 - 48 * row))
    done
  done
done
xdotool mousemove "$(sx 900)" "$(sy 700)"
sleep 2
shot after.png

for shot_name in before after; do
  convert "$shot_name.png" -crop "384x384+$(sx 320)+$(sy 576)" +repage "board_$shot_name.png"
done
board_change=$(compare -metric AE -fuzz 15% board_before.png board_after.png null: 2>&1 || true)
(( ${board_change%.*} > 7000 )) || fail "the board hardly changed after the move: $board_change pixels"
score_before=$(glyph_pixels before.png 40 672 140 32)
score_after=$(glyph_pixels after.png 40 672 140 32)
[[ "$score_before" != "$score_after" ]] || fail "the score did not change ($score_before glyph pixels)"

xdotool key alt+F4
answer_exit yes
ends_cleanly "the exit question over the level"
echo "play test passed"
