#!/usr/bin/env bash
# The mini-games through the game flow, played as the test profile
# "20406080" plays them: from the main menu to the stage map, where the keys
# 1 to 5 open mini-games 0 to 4, each after its opening dialogue (clicked
# through). Games 0, 1, 2 and 4 each open over the map and their back button
# leads to the main menu; the lock (key 4) is won by dragging its boards
# where the built layout puts them, its closing dialogue shows and the game
# goes back to the map, and after a normal quit the profile marks
# "minigame_3" played and no other.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_lib.sh"
source "$(dirname "$0")/layout_lib.sh"
source "$(dirname "$0")/probes.sh"
cd "$E2E_WORK"

folder="$XDG_DATA_HOME/Brightfen Studio/amber_voyage"
lock_layout="$GAME_DIR/data/minigames/minigame_3/minigame_3.resource"
[[ -x "$WRITE_PROFILE" ]] || fail "WRITE_PROFILE is not set"
[[ -f "$lock_layout" ]] || fail "the built lock layout is missing"

write_windowed_settings
# Hint 24 (the stage map's) is marked as shown, so the map takes the keys at once.
"$WRITE_PROFILE" "$folder" 20406080 24 || fail "the test profile could not be written"

# differs A B: the two screenshots differ in a good part of the screen.
differs() {
  local changed
  changed=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  (( ${changed%%.*} > 50000 ))
}
press_key() {
  xdotool keydown "$1"
  sleep 0.3
  xdotool keyup "$1"
}
# open_game KEY NAME: on the map, the key starts the mini-game's opening
# dialogue, clicked through, and the game then opens over the map within
# 6 s; its help text is clicked away.
open_game() {
  press_key "$1"
  click_through_dialogue "dialog_b_$2"
  for _ in $(seq 1 30); do
    sleep 0.2
    shot "$2.png"
    differs map.png "$2.png" && break
  done
  differs map.png "$2.png" || fail "key $1 did not open $2 over the map"
  sleep 1.5 # the fade-in and the help's first second
  click_at 512 700
  sleep 0.5
}
# map_shown: from the main menu the game starts its flow and shows the stage map.
map_shown() {
  start_game
  wait_for_screen main_menu 20
  click_at 512 552 # "start_game_btn"
  sleep 3
  shot map.png
  kill -0 "$GAME_PID" 2>/dev/null || { cat game.out; fail "the game ended before the map"; }
}
quit_game() {
  xdotool key alt+F4
  answer_exit yes
  ends_cleanly "the exit question"
}

for game in 1:minigame_0 2:minigame_1 3:minigame_2 5:minigame_4; do
  map_shown
  open_game "${game%%:*}" "${game#*:}"
  click_window "minigames\\${game#*:}\\${game#*:}" back_button
  kill -0 "$GAME_PID" 2>/dev/null || { cat game.out; fail "the game ended after ${game#*:}'s back button"; }
  wait_for_screen main_menu 10
  quit_game
done

# board N: the GUI centre of board N where the built layout starts it:
# its quad's centre moved "pos" times by its "slide".
board() {
  awk -v name="board_$1" '
    $0 ~ "<model name=\"" name "\"" {
      match($0, /quad="[^"]*"/); split(substr($0, RSTART + 6, RLENGTH - 7), q, " ")
      match($0, /slide="[^"]*"/); split(substr($0, RSTART + 7, RLENGTH - 8), s, " ")
    }
    $0 ~ "<window name=\"" name "\"" { match($0, /pos="[^"]*"/); pos = substr($0, RSTART + 5, RLENGTH - 6) }
    END { printf "%d %d %d %d\n", q[1] + q[3] / 2 + pos * s[1], q[2] + q[4] / 2 + pos * s[2], s[1], s[2] }
  ' "$lock_layout"
}
# drag X Y DX DY: pressed at the GUI point, moved by (DX, DY) in twenty steps, released.
drag() {
  xdotool mousemove "$(sx "$1")" "$(sy "$2")"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  for i in $(seq 1 20); do
    xdotool mousemove "$(sx $(($1 + $3 * i / 20)))" "$(sy $(($2 + $4 * i / 20)))"
    sleep 0.05
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.4
}

map_shown
open_game 4 minigame_3
read -r x0 y0 step0x _ <<< "$(board 0)"
read -r x1 y1 _ step1y <<< "$(board 1)"
read -r x2 y2 step2x _ <<< "$(board 2)"
# Board 2 back to the start of its track, board 1 to the end of its own,
# then the key board out to the end of its track, which wins at once.
drag "$x2" "$y2" $((-step2x)) 0
drag "$x1" "$y1" 0 $((2 * step1y))
shot moved.png
drag "$x0" "$y0" $((2 * step0x)) 0
sleep 3 # the "complete" text and the fade-out
click_through_dialogue dialog_minigame_3
shot after.png
kill -0 "$GAME_PID" 2>/dev/null || { cat game.out; fail "the game ended after the lock"; }
differs moved.png after.png || fail "the won lock stayed on screen"
differs map.png after.png && fail "the won lock did not lead back to the map"
quit_game
"$WRITE_PROFILE" --show "$folder" | grep -q "played=minigame_3$" ||
  { "$WRITE_PROFILE" --show "$folder"; fail "the profile does not mark the lock, and only it, played"; }
echo "mini-games test passed"
