#!/usr/bin/env bash
# Alt+F4 puts the exit question over the (still) demo screen while the game runs on; asked
# again while it is up, nothing changes; "no" takes it away and the game goes
# on. The window's close button asks the same question, and "yes" ends the
# game cleanly.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_lib.sh"
cd "$E2E_WORK"

write_windowed_settings
use_demo_screen "$GAME_DIR"
start_game
window=$(xdotool search --onlyvisible --name "^$TITLE\$" | head -n 1)

# Inside the box's panel, between the buttons and below the text.
spot_x=512 spot_y=346
shot before.png
under=$(pixel before.png $spot_x $spot_y)

# asked WHAT: the question is over the screen a second after WHAT, and the
# game runs on.
asked() {
  sleep 1
  shot asked.png
  [[ $(pixel asked.png $spot_x $spot_y) != "$under" ]] || fail "no exit question over the screen after $1"
  kill -0 "$GAME_PID" 2>/dev/null || { cat game.out; fail "the game ended without an answer after $1"; }
}

press_alt_f4 "$window"
asked "Alt+F4"
question=$(pixel asked.png $spot_x $spot_y)
press_alt_f4 "$window"
asked "a second Alt+F4"
[[ $(pixel asked.png $spot_x $spot_y) == "$question" ]] || fail "a second Alt+F4 changed the question"

answer_exit no
sleep 1
shot answered.png
[[ $(pixel answered.png $spot_x $spot_y) == "$under" ]] || fail "the exit question stays after \"no\""
kill -0 "$GAME_PID" 2>/dev/null || { cat game.out; fail "\"no\" ended the game"; }

press_close_button "$window"
asked "the close button"
answer_exit yes
ends_cleanly "\"yes\" to the close button's question"
echo "exit test passed"
