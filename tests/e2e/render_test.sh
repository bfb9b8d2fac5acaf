#!/usr/bin/env bash
# The game's window shows the frames the renderer draws, not what lies
# beneath it (a magenta backdrop).
source "$(dirname "$0")/lib.sh"
cd "$E2E_WORK"

convert -size 1280x1024 xc:'#FF00FF' backdrop.png || fail "no backdrop image"
display -title backdrop -geometry +0+0 backdrop.png &
backdrop=$!
trap 'kill "$backdrop" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
  xdotool search --onlyvisible --name '^backdrop$' >/dev/null 2>&1 && break
  sleep 0.1
done

"$GAME" > game.out 2>&1 &
game=$!
window=$(wait_for_window "$game")

# red,green,blue of the screenshot's pixel at x,y.
pixel() { convert screenshot.png -format '%[fx:int(255*r+0.5)],%[fx:int(255*g+0.5)],%[fx:int(255*b+0.5)]' \
            -crop "1x1+$1+$2" +repage info:; }

# The first frames may take a while on a loaded machine: wait until the
# window's middle shows a frame, then look at the whole of it.
for _ in $(seq 1 40); do
  window_geometry "$window"
  x=$X y=$Y w=$W h=$H
  import -window root screenshot.png || fail "no screenshot"
  [[ $(pixel $((x + w / 2)) $((y + h / 2))) != "255,0,255" ]] && break
  sleep 0.25
done

for point in "$((x + 2)) $((y + 2))" "$((x + w / 2)) $((y + h / 2))" "$((x + w - 3)) $((y + h - 3))"; do
  # shellcheck disable=SC2086
  seen=$(pixel $point)
  [[ "$seen" != "255,0,255" ]] || { cat game.out; fail "game window pixel at $point shows the backdrop beneath"; }
done
# Where the window leaves the screen uncovered, the backdrop shows: the check above meant something.
if (( x > 8 )); then
  seen=$(pixel $((x / 2)) $((y + h / 2)))
  [[ "$seen" == "255,0,255" ]] || fail "the backdrop is not showing beside the window ($seen)"
fi
grep -q "PROGRAM ABORTING" game.out && { cat game.out; fail "the game logged a fatal entry"; }

# Asked to end by another program, it closes and shuts the device down cleanly.
kill "$game"
wait_for_exit "$game" 20
[[ "$EXIT_STATUS" == 0 ]] || { cat game.out; fail "the game ended with $EXIT_STATUS after the close request"; }
echo "render test passed"
