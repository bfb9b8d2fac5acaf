#!/usr/bin/env bash
# The first start, with no settings file: full screen at 1024 x 768 on a
# display of another size, with no window manager. The window covers the
# screen, the frame is stretched over all of it (the logo's backdrop at the
# four corners and at its probe point, scaled), and the exit question's "yes",
# clicked where its layout puts it, scaled, ends the game with status 0.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_lib.sh"
source "$(dirname "$0")/probes.sh"

cd "$E2E_WORK"

root=$(xwininfo -root)
SW=$(awk '/Width:/ {print $2}' <<< "$root")
SH=$(awk '/Height:/ {print $2}' <<< "$root")
(( SW != 1024 || SH != 768 )) || fail "the display is 1024x768: the stretch would go untested"

# Screen coordinates of a GUI point (1024 x 768, y upwards from the bottom),
# in place of the windowed ones of demo_lib.sh.
sx() { echo $(($1 * SW / 1024)); }
sy() { echo $(((767 - $1) * SH / 768)); }

corners_drawn() {
  local seen
  for point in "6 6" "1017 6" "6 761" "1017 761"; do
    seen=$(pixel "$1" $point)
    [[ "$seen" != "0,0,0" ]] || return 1
  done
}

xdotool mousemove 5 5
"$GAME" > game.out 2>&1 &
GAME_PID=$!
window=$(wait_for_window "$GAME_PID")
for _ in $(seq 1 80); do
  window_geometry "$window"
  [[ "$X,$Y,$W,$H" == "0,0,$SW,$SH" ]] && break
  sleep 0.25
done
[[ "$X,$Y,$W,$H" == "0,0,$SW,$SH" ]] || fail "the window is ${W}x${H}+$X+$Y, not the ${SW}x${SH} screen"

for _ in $(seq 1 80); do
  shot frame.png
  corners_drawn frame.png && break
  sleep 0.25
done
corners_drawn frame.png || fail "the screen's corners are black: the frame does not cover the screen"
# The logo lasts four seconds; a slow start may have reached the menu.
on_screen frame.png logo_main || on_screen frame.png main_menu || on_screen frame.png name_box ||
  fail "neither the logo's nor the menu's backdrop is at its probe point, scaled"

press_alt_f4 "$window"
answer_exit yes
ends_cleanly "\"yes\" to the exit question"
echo "full-screen test passed"
