#!/usr/bin/env bash
# The demo screen built from the sample form, worked with the mouse: the
# backdrop, the buttons in their normal look and the texts (Latin and
# Cyrillic) where the form places them; over "next" the button shows its
# hover look, pressed its pressed look, and the release changes the
# greeting; "quit" ends the game with status 0. The archives that "-pack"
# writes, mounted in place of the folders, draw the same screen.
source "$(dirname "$0")/lib.sh"

copy=$E2E_WORK/game
cp -r "$GAME_DIR" "$copy"
GAME=$copy/zorvatine
cd "$copy"

# Windowed at 1024 x 768, so that a GUI unit is a pixel.
folder="$XDG_DATA_HOME/Brightfen Studio/amber_voyage"
mkdir -p "$folder"
cat > "$folder/amber_voyage.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<config>
	<config>
		<item id="video_fullscreen" value="false"/>
		<item id="x_size" value="1024"/>
		<item id="m_video_mode.y_size" value="768"/>
	</config>
</config>
EOF

# The window's place on the screen, for a window id, once the game has
# given it its size.
place_of() {
  for _ in $(seq 1 80); do
    window_geometry "$1"
    [[ "$W" == 1024 && "$H" == 768 ]] && return 0
    sleep 0.25
  done
  fail "the window is ${W}x${H}, not 1024x768"
}
# Screen coordinates of a GUI point (y upwards from the bottom).
sx() { echo $((X + $1)); }
sy() { echo $((Y + 767 - $1)); }
shot() { import -window root "$1" || fail "no screenshot"; }
# red,green,blue of the GUI point in a screenshot.
pixel() {
  convert "$1" -format '%[fx:int(255*r+0.5)],%[fx:int(255*g+0.5)],%[fx:int(255*b+0.5)]' \
    -crop "1x1+$(sx "$2")+$(sy "$3")" +repage info:
}
# How many near-white pixels (glyphs) lie in the GUI box x, y, width, height.
glyph_pixels() {
  convert "$1" -crop "$4x$5+$(sx "$2")+$(( $(sy "$3") - $5 + 1 ))" +repage \
    -fx '(r>0.85&&g>0.85&&b>0.85)?1:0' -format '%[fx:int(mean*w*h+0.5)]' info:
}
crop_of() { convert "$1" -crop "$4x$5+$(sx "$2")+$(( $(sy "$3") - $5 + 1 ))" +repage "$6"; }
# True when the colour "r,g,b" passes the awk test on r, g and b.
colour_is() { awk -F, -v test="$2" '{ r=$1; g=$2; b=$3 } END { exit !(eval_test(r, g, b)) }
  function eval_test(r, g, b) { return '"$2"' }' <<< "$1"; }

normal='b > r + 80 && b > 150 && g < 150'
hover='b > 200 && g > 130'
pressed='r > 180 && b < 100'

# start_game: starts the game with the pointer away from the window and
# waits until its first frames are drawn; sets GAME_PID and the window's place.
start_game() {
  xdotool mousemove 5 5
  "$GAME" > game.out 2>&1 &
  GAME_PID=$!
  local window
  window=$(wait_for_window "$GAME_PID")
  place_of "$window"
  for _ in $(seq 1 80); do
    shot frame.png
    [[ $(pixel frame.png 20 20) != "0,0,0" ]] && break
    sleep 0.25
  done
  sleep 1.5 # the greeting grows in over 0.6 s
}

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

# A press and its release within one frame would be no press: each is held a while.
xdotool mousemove "$(sx 560)" "$(sy 140)"
sleep 0.3
xdotool mousedown 1
sleep 0.3
xdotool mouseup 1
wait_for_exit "$GAME_PID" 20
[[ "$EXIT_STATUS" == 0 ]] || { cat game.out; fail "\"quit\" ended the game with $EXIT_STATUS"; }
grep -q "PROGRAM ABORTING" game.out && { cat game.out; fail "the game logged a fatal entry"; }

# The archives draw the same screen.
status=0
"$GAME" -pack > pack.out 2>&1 || status=$?
[[ "$status" == 0 ]] || { cat pack.out; fail "-pack ended with $status"; }
rm -rf data localization
mv my_data data
mv my_localization localization
start_game
shot packed.png
kill "$GAME_PID"
wait_for_exit "$GAME_PID" 20
differing=$(compare -metric AE first.png packed.png null: 2>&1 || true)
[[ "$differing" == 0 ]] || fail "the archived form draws otherwise: $differing pixels differ"
echo "demo test passed"
