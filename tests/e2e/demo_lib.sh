# Helpers of the scripts that work the game's window; sourced after lib.sh.

# What start_game runs: the game, or with use_demo_screen the engine's demo
# screen on the game's start-up.
GAME_ARGS=()
# use_demo_screen FOLDER: start_game runs the demo screen on the game in FOLDER.
use_demo_screen() {
  [[ -x "${DEMO_SCREEN:-}" ]] || fail "DEMO_SCREEN names no built demo_screen"
  GAME=$DEMO_SCREEN
  GAME_ARGS=("$1")
}

# write_windowed_settings: the game starts windowed at 1024 x 768, so that a
# GUI unit is a pixel.
write_windowed_settings() {
  local folder="$XDG_DATA_HOME/Brightfen Studio/amber_voyage"
  mkdir -p "$folder"
  cat > "$folder/amber_voyage.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<config>
	<config>
		<item id="video_fullscreen" value="false"/>
		<item id="x_size" value="1024"/>
		<item id="m_video_mode.y_size" value="768"/>
	</config>
</config>
XML
}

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
# True when the colour "r,g,b" passes the awk test on r, g and b.
colour_is() { awk -F, -v test="$2" '{ r=$1; g=$2; b=$3 } END { exit !(eval_test(r, g, b)) }
  function eval_test(r, g, b) { return '"$2"' }' <<< "$1"; }

# start_game: starts the game with the pointer away from the window and
# waits until its first frames are drawn; sets GAME_PID and the window's place.
start_game() {
  xdotool mousemove 5 5
  "$GAME" "${GAME_ARGS[@]}" > game.out 2>&1 &
  GAME_PID=$!
  local window
  window=$(wait_for_window "$GAME_PID")
  place_of "$window"
  for _ in $(seq 1 80); do
    shot frame.png
    [[ $(pixel frame.png 20 20) != "0,0,0" ]] && break
    sleep 0.25
  done
  sleep 1.5 # the demo's greeting grows in over 0.6 s
}

# click_at X Y: a click at the GUI point. A press and its release within one
# frame would be no press: each is held a while.
click_at() {
  xdotool mousemove "$(sx "$1")" "$(sy "$2")"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.3
  xdotool mouseup 1
}

# answer_exit yes|no: once the exit question that Alt+F4 or the close button
# puts has grown in, a click on its button; X and Y hold the window's place.
answer_exit() {
  sleep 1
  case $1 in
    yes) click_at 402 307 ;;
    no) click_at 622 307 ;;
    *) fail "answer_exit: yes or no, not '$1'" ;;
  esac
}

# ends_cleanly WHAT: the game (GAME_PID, output in game.out) ends with
# status 0 and no fatal entry after WHAT.
ends_cleanly() {
  wait_for_exit "$GAME_PID" 20
  [[ "$EXIT_STATUS" == 0 ]] || { cat game.out; fail "$1 ended the game with $EXIT_STATUS, expected 0"; }
  if grep -q "PROGRAM ABORTING" game.out; then cat game.out; fail "the game logged a fatal entry"; fi
}

# click_quit: a click on the demo screen's "quit", which must end it cleanly.
click_quit() {
  click_at 560 140
  ends_cleanly "\"quit\""
}
