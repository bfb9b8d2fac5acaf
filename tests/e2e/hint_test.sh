#!/usr/bin/env bash
# The tooltip of "next" on the demo screen: with the pointer resting on the
# button, nothing shows after 0.2 s and the hint's panel hangs below the
# pointer within 2 s (the delay counts the game's frame time, so it is
# polled); moving along the button moves the panel; leaving the button
# removes it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_lib.sh"
cd "$E2E_WORK"

write_windowed_settings
use_demo_screen "$GAME_DIR"

# The panel is 320 x 44 GUI units with its top centre at the pointer; these
# two points lie inside it, left and right of its centred text.
panel='g > r + 40 && g > b + 20'
left_of() { echo $(($1 - 145)); }
right_of() { echo $(($1 + 145)); }
below() { echo $(($1 - 22)); }

# shows_panel IMAGE X Y: the panel of a pointer at GUI (X, Y) is drawn.
shows_panel() {
  colour_is "$(pixel "$1" "$(left_of "$2")" "$(below "$3")")" "$panel" &&
    colour_is "$(pixel "$1" "$(right_of "$2")" "$(below "$3")")" "$panel"
}
# shows_none IMAGE X Y: neither point of that panel shows the panel's colour.
shows_none() {
  ! colour_is "$(pixel "$1" "$(left_of "$2")" "$(below "$3")")" "$panel" &&
    ! colour_is "$(pixel "$1" "$(right_of "$2")" "$(below "$3")")" "$panel"
}
# wait_until TEST X Y WHAT: polls screenshots for 2 s until TEST passes.
wait_until() {
  for _ in $(seq 1 20); do
    shot poll.png
    "$1" poll.png "$2" "$3" && return 0
    sleep 0.1
  done
  cp poll.png failed.png
  fail "$4 within 2 s"
}

start_game
shot before.png
shows_none before.png 330 150 || fail "the hint's colour is on the screen before any rest"

xdotool mousemove "$(sx 330)" "$(sy 150)"
sleep 0.2
shot early.png
shows_none early.png 330 150 || fail "the hint shows after 0.2 s of rest"
wait_until shows_panel 330 150 "no hint below the pointer resting on \"next\""

xdotool mousemove "$(sx 450)" "$(sy 140)"
wait_until shows_panel 450 140 "the hint did not follow the pointer along the button"
shot moved.png
! colour_is "$(pixel moved.png "$(left_of 330)" "$(below 150)")" "$panel" ||
  fail "the hint's left end stayed where the pointer was"

xdotool mousemove "$(sx 800)" "$(sy 400)"
wait_until shows_none 450 140 "the hint stayed after the pointer left the button"

kill "$GAME_PID"
wait_for_exit "$GAME_PID" 20
grep -q "PROGRAM ABORTING" game.out && { cat game.out; fail "the game logged a fatal entry"; }
echo "hint test passed"
