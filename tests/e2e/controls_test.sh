#!/usr/bin/env bash
# The controls of the demo screen under the mouse and the keyboard: a check
# box click shows its checked look, a radio click moves the check, a menu
# item click shows its select model and drops the other's, a drag moves the
# slider's toddler, typed characters appear in the edit box and Left and
# BackSpace edit them, and the justified story's first line ends at its
# box's right edge.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_lib.sh"

cd "$E2E_WORK"
write_windowed_settings
use_demo_screen "$GAME_DIR"
start_game
shot start.png

# Holds each press and release a while: one frame sees only their sum.
click() {
  xdotool mousemove "$(sx "$1")" "$(sy "$2")"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.3
  xdotool mouseup 1
  sleep 0.3
  xdotool mousemove 5 5
  sleep 0.5
}
normal='b > r + 80 && b > 150 && g < 150'
checked='g > r + 60 && g > b + 30'
unchecked='b > r + 80 && b > 150'
look_at() { # image x y rule what
  local seen
  seen=$(pixel "$1" "$2" "$3")
  colour_is "$seen" "$4" || fail "$5 is $seen"
}

look_at start.png 242 74 "$unchecked" "the first check box before a click"
look_at start.png 298 74 "$checked" "the second check box, checked by the form"
look_at start.png 52 74 "$checked" "the first radio button, checked by the form"
click 254 64
shot checked.png
look_at checked.png 242 74 "$checked" "the first check box after a click"

click 120 64
shot radio.png
look_at radio.png 108 74 "$checked" "the second radio button after a click"
look_at radio.png 52 74 "$unchecked" "the first radio button after its sibling's click"

before=$(pixel start.png 14 530)
click 56 530
shot shop.png
look_at shop.png 14 530 "$normal" "the select model of \"shop\""
click 56 580
shot play.png
look_at play.png 14 580 "$normal" "the select model of \"play\""
[[ $(pixel play.png 14 530) == "$before" ]] || fail "the select model of \"shop\" stays after \"play\" was clicked"

look_at start.png 386 64 "$normal" "the toddler at the start of its track"
xdotool mousemove "$(sx 386)" "$(sy 64)"
sleep 0.3
xdotool mousedown 1
sleep 0.3
for x in 406 426 446 466 486; do
  xdotool mousemove "$(sx "$x")" "$(sy 64)"
  sleep 0.15
done
sleep 0.3
xdotool mouseup 1
xdotool mousemove 5 5
sleep 0.5
shot dragged.png
look_at dragged.png 470 64 "$normal" "the toddler after a drag of 100 units"
[[ $(pixel dragged.png 386 64) != $(pixel start.png 386 64) ]] || fail "the toddler stayed at the start"

# The upper half of the edit box's line: glyphs, not the cursor below them.
(( $(glyph_pixels start.png 708 216 80 16) == 0 )) || fail "the empty edit box shows glyphs"
window=$(xdotool search --onlyvisible --name "^$TITLE\$" | head -n 1)
xdotool windowfocus "$window" 2>/dev/null || true
sleep 0.3
xdotool type --delay 250 "abc"
sleep 0.5
shot typed.png
typed=$(glyph_pixels typed.png 708 216 80 16)
(( typed > 20 )) || fail "no glyphs after typing into the edit box ($typed)"
xdotool key --delay 250 Left BackSpace
sleep 0.5
shot edited.png
edited=$(glyph_pixels edited.png 708 216 80 16)
(( edited > 10 && edited < typed )) || fail "Left, BackSpace left $edited glyph pixels of $typed"

# The first line of the story is justified: its last word reaches x 672.
(( $(glyph_pixels start.png 652 226 20 28) > 10 )) || fail "the story's first line stops short of its box's edge"
(( $(glyph_pixels start.png 674 226 20 28) == 0 )) || fail "the story runs past its box"

kill "$GAME_PID"
wait_for_exit "$GAME_PID" 20
grep -q "PROGRAM ABORTING" game.out && { cat game.out; fail "the game logged a fatal entry"; }
echo "controls test passed"
