#!/usr/bin/env bash
# The engine's demo screen built from the sample form, worked with the mouse: the
# backdrop, the buttons in their normal look and the texts (Latin and
# Cyrillic) where the form places them; over "next" the button shows its
# hover look, pressed its pressed look, and the release changes the
# greeting; "quit" ends the game with status 0. The archives that "-pack"
# writes, mounted in place of the folders, draw the same screen.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_lib.sh"

copy=$E2E_WORK/game
cp -r "$GAME_DIR" "$copy"
cd "$copy"
use_demo_screen "$copy"

write_windowed_settings

crop_of() { convert "$1" -crop "$4x$5+$(sx "$2")+$(( $(sy "$3") - $5 + 1 ))" +repage "$6"; }

normal='b > r + 80 && b > 150 && g < 150'
hover='b > 200 && g > 130'
pressed='r > 180 && b < 100'

check_screen() {
  local image=$1 seen
  seen=$(pixel "$image" 20 20)
  [[ "$seen" != "0,0,0" ]] || fail "no backdrop at the bottom left"
  for button in 330 550; do
    seen=$(pixel "$image" "$button" 152)
    colour_is "$seen" "$normal" || fail "the button at x $button is $seen, not its normal look"
  done
  (( $(glyph_pixels "$image" 350 728 324 40) > 100 )) || fail "no title glyphs at the top"
  (( $(glyph_pixels "$image" 300 262 424 44) > 100 )) || fail "no Cyrillic glyphs in their box"
  (( $(glyph_pixels "$image" 112 440 800 40) > 100 )) || fail "no paragraph glyphs in its first box"
}

start_game
shot first.png
check_screen first.png
crop_of first.png 162 560 700 64 greeting-before.png

xdotool mousemove "$(sx 330)" "$(sy 140)"
sleep 0.5
shot hover.png
seen=$(pixel hover.png 330 152)
colour_is "$seen" "$hover" || fail "over \"next\" the button is $seen, not its hover look"
xdotool mousedown 1
sleep 0.5
shot pressed.png
seen=$(pixel pressed.png 330 152)
colour_is "$seen" "$pressed" || fail "pressed, \"next\" is $seen, not its pressed look"
xdotool mouseup 1
sleep 1.5
shot released.png
crop_of released.png 162 560 700 64 greeting-after.png
compare -metric AE greeting-before.png greeting-after.png null: 2> /dev/null &&
  fail "the release on \"next\" left the greeting as it was"
seen=$(pixel released.png 330 152)
colour_is "$seen" "$hover" || fail "after the click \"next\" is $seen, not its hover look"

click_quit

# The archives draw the same screen.
status=0
"$copy/zorvatine" -pack > pack.out 2>&1 || status=$?
[[ "$status" == 0 ]] || { cat pack.out; fail "-pack ended with $status"; }
rm -rf data localization
mv my_data data
mv my_localization localization
start_game
shot packed.png
kill "$GAME_PID"
wait_for_exit "$GAME_PID" 20
# The edit box's cursor blinks: its box is left out.
for image in first packed; do
  convert "$image.png" -fill black -draw "rectangle $(sx 700),$(sy 244) $(sx 912),$(sy 200)" "$image-still.png"
done
differing=$(compare -metric AE first-still.png packed-still.png null: 2>&1 || true)
[[ "$differing" == 0 ]] || fail "the archived form draws otherwise: $differing pixels differ"
echo "demo test passed"
