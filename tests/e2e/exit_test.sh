#!/usr/bin/env bash
# Alt+F4 puts the exit question over the screen while the game runs on;
# "no" takes it away and the game goes on; asked again, "yes" ends the game
# with status 0.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_lib.sh"
cd "$E2E_WORK"

write_windowed_settings
start_game
window=$(xdotool search --onlyvisible --name "^$TITLE\$" | head -n 1)

# Inside the box's panel, between the buttons and below the text.
spot_x=512 spot_y=346
shot before.png
under=$(pixel before.png $spot_x $spot_y)

press_alt_f4 "$window"
sleep 1
shot asked.png
[[ $(pixel asked.png $spot_x $spot_y) != "$under" ]] || fail "no exit question over the screen after Alt+F4"
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || { cat game.out; fail "the game ended without an answer"; }

answer_exit no
sleep 1
shot answered.png
[[ $(pixel answered.png $spot_x $spot_y) == "$under" ]] || fail "the exit question stays after \"no\""
kill -0 "$GAME_PID" 2>/dev/null || { cat game.out; fail "\"no\" ended the game"; }

press_alt_f4 "$window"
answer_exit yes
wait_for_exit "$GAME_PID" 20
[[ "$EXIT_STATUS" == 0 ]] || { cat game.out; fail "\"yes\" ended the game with $EXIT_STATUS, expected 0"; }
echo "exit test passed"
