# Places and contents the scripts read from the game's built data, so that
# they click where the layouts put things; sourced after lib.sh and demo_lib.sh.

# The data file of a resource name ("gui\shop_screen\shop_screen").
data_file() { echo "$GAME_DIR/data/${1//\\//}.resource"; }

# xml_query FILE XPATH: a configuration file may have several top-level
# elements, so the query runs on them wrapped in one.
xml_query() {
  { echo "<all>"; grep -v '^<?xml' "$1"; echo "</all>"; } | xmllint --xpath "$2" - 2>/dev/null
}

# layout_attribute LAYOUT TAG NAME ATTRIBUTE: the attribute of the first
# element of that tag (a pattern) and name in the built layout. Layouts
# repeat attributes, which XML tools refuse, so they are read as text.
layout_attribute() {
  local file
  file=$(data_file "$1")
  [[ -f "$file" ]] || fail "no layout file $file"
  grep -o "<$2 name=\"$3\"[^>]* $4=\"[^\"]*\"" "$file" | head -n 1 | sed "s/.* $4=\"\\([^\"]*\\)\"/\\1/"
}

# layout_quad LAYOUT MODEL: "x y width height" of the model.
layout_quad() {
  local quad
  quad=$(layout_attribute "$1" model "$2" quad)
  [[ -n "$quad" ]] || fail "the layout $1 has no model $2 with a quad"
  echo "$quad"
}

# layout_centre LAYOUT WINDOW: "x y", the GUI centre of the window's model.
layout_centre() {
  local model
  model=$(layout_attribute "$1" '[a-z_]*' "$2" model)
  [[ -n "$model" ]] || fail "the layout $1 has no window $2 with a model"
  awk '{ printf "%d %d\n", $1 + $3 / 2, $2 + $4 / 2 }' <<< "$(layout_quad "$1" "$model")"
}

# click_window LAYOUT WINDOW: a click in the middle of the window.
click_window() {
  local place
  place=$(layout_centre "$1" "$2")
  # shellcheck disable=SC2086
  click_at $place
}

# The dialogue before a stage: stage_dialogue LOCATION STAGE (from 0). The
# stages file repeats attributes, which XML tools refuse.
stage_dialogue() {
  tr '\n' ' ' < "$GAME_DIR/data/game_config/stages.xml" | awk -v l="$1" -v s="$2" '{
    split($0, locations, "<location"); split(locations[l + 2], stages, "<stage")
    if (match(stages[s + 2], / dialog="[^"]*"/)) print substr(stages[s + 2], RSTART + 9, RLENGTH - 10) }'
}

dialogue_lines() {
  xml_query "$GAME_DIR/data/game_config/dialogs.xml" "count(/all/dialog[@name='$1']/line)"
}

# click_through_dialogue NAME: once the speakers have slid in, a click per
# line, each after the speakers have handed over, on the hero's bubble,
# clear of the skip button; then the time the speakers take to leave.
click_through_dialogue() {
  local lines
  lines=$(dialogue_lines "$1")
  [[ "$lines" -gt 0 ]] || fail "the dialogue $1 has no lines"
  sleep 1
  for _ in $(seq 1 "$lines"); do
    click_window 'gui\dialogues\hero' bubble
    sleep 0.8
  done
  sleep 1
}

# shop_to_level: from the stage map, "Play" through the shop's first visit (its
# dialogue and the help of the two goods the first stage opens) to the level,
# its board filled and at rest.
shop_to_level() {
  click_window 'gui\stage_screen\stage_screen' play_button
  sleep 2 # the shop fades in, its dialogue's speakers slide in
  click_through_dialogue dialog_shop
  for _ in scroll totem_time; do
    sleep 1.5
    click_window 'gui\windows\shop_help_window' back_to_game
  done
  sleep 1
  click_window 'gui\shop_screen\shop_screen' play_button
  sleep 9 # the rune trails, the reveal, the board filling and coming to rest
}
