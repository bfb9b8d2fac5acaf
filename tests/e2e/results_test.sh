#!/usr/bin/env bash
# A won level's way back to the stage map, as the test profile "20406080"
# plays it: from the main menu through the stage's dialogue, the map and the
# shop to the first level, won by holding and releasing Page Down. The
# complete text shows, then the results panel; a click shows it whole, its
# back button closes it, the map shows again, and after a normal quit the
# profile holds the level's result.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_lib.sh"
source "$(dirname "$0")/layout_lib.sh"
source "$(dirname "$0")/probes.sh"
cd "$E2E_WORK"

folder="$XDG_DATA_HOME/Brightfen Studio/amber_voyage"
results='gui\windows\end_level_window'
[[ -x "$WRITE_PROFILE" ]] || fail "WRITE_PROFILE is not set"
write_windowed_settings
# Every hint marked as shown: nothing points at a move or holds the map.
"$WRITE_PROFILE" "$folder" 20406080 $(seq 0 27) || fail "the test profile could not be written"
"$WRITE_PROFILE" --show "$folder" | grep -q " medals=0 " ||
  { "$WRITE_PROFILE" --show "$folder"; fail "a new test profile already holds a result"; }

# near A B: the colours "r,g,b" differ by at most 24 in each channel.
near() {
  awk -F, -v a="$1" -v b="$2" 'BEGIN { split(a, x); split(b, y)
    for (i = 1; i <= 3; ++i) { d = x[i] - y[i]; if (d > 24 || d < -24) exit 1 } }'
}
# differs A B: the two screenshots differ in a good part of the screen.
differs() {
  local changed
  changed=$(compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1 || true)
  (( ${changed%%.*} > 30000 ))
}
alive() { kill -0 "$GAME_PID" 2>/dev/null || { cat game.out; fail "the game ended $1"; }; }

start_game
wait_for_screen main_menu 20
click_at 512 552 # "start_game_btn"
sleep 3
dialogue=$(stage_dialogue 0 0)
[[ -n "$dialogue" ]] && click_through_dialogue "$dialogue"
shot map.png
alive "on the way to the map"
shop_to_level
shot level.png
alive "on the way to the level"
differs map.png level.png || fail "the level did not open over the map"

xdotool mousemove "$(sx 900)" "$(sy 40)"
xdotool keydown Next
sleep 1.5
xdotool keyup Next
# The complete text's glyphs in its panel's box, where the board shows few.
read -r tx ty tw th <<< "$(layout_quad 'gui\windows\level_complete_text' panel)"
glyphs_before=$(glyph_pixels level.png "$tx" "$ty" "$tw" "$th")
glyphs=0
for _ in $(seq 1 24); do
  sleep 0.25
  shot complete.png
  glyphs=$(glyph_pixels complete.png "$tx" "$ty" "$tw" "$th")
  (( glyphs > glyphs_before + 300 )) && break
done
alive "after Page Down"
echo "complete text: $glyphs glyph pixels, $glyphs_before on the level"
(( glyphs > glyphs_before + 300 )) || fail "no complete text after Page Down ($glyphs glyph pixels, $glyphs_before before)"

# The panel's back row, below the board's rows, stands out once the results show.
read -r px py <<< "$(layout_centre "$results" row_2)"
shown=
for _ in $(seq 1 40); do
  sleep 0.25
  shot results.png
  near "$(pixel results.png "$px" "$py")" "$(pixel level.png "$px" "$py")" || { shown=1; break; }
done
[[ -n "$shown" ]] || fail "no results panel at its row ($px, $py): $(pixel results.png "$px" "$py")"
sleep 1
click_at 900 40 # skips the count to the whole panel
sleep 1.5
shot whole.png
alive "after the click on the results"
near "$(pixel whole.png "$px" "$py")" "$(pixel level.png "$px" "$py")" &&
  fail "the results panel went at the click: $(pixel whole.png "$px" "$py")"
click_window "$results" back_to_game
sleep 5 # the panel and the level go, the end runes, the map's fade-in
shot grant.png
# The map grants the medal over its faded journal; a click lets it go on.
differs map.png grant.png || fail "the map granted no medal after the results"
click_at 512 384
sleep 3 # the journal fades back in
shot back.png
alive "after the results' back button"
# The journal is back, on the next stage's tab: its back button where the first map showed it.
read -r bx by <<< "$(layout_centre 'gui\stage_screen\stage_screen' back_button)"
near "$(pixel back.png "$bx" "$by")" "$(pixel map.png "$bx" "$by")" ||
  fail "the map did not show again: ($bx, $by) is $(pixel back.png "$bx" "$by"), not $(pixel map.png "$bx" "$by")"

xdotool key alt+F4
answer_exit yes
ends_cleanly "the exit question over the map"
# The map keeps a medal entry per stage it has shown, the won one among them.
medals=$("$WRITE_PROFILE" --show "$folder" | sed -n 's/.* medals=\([0-9]*\) .*/\1/p')
(( ${medals:-0} >= 1 )) || { "$WRITE_PROFILE" --show "$folder"; fail "the profile holds no result for the level"; }
echo "results test passed"
