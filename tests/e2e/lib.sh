# Helpers shared by the end-to-end scripts; sourced, not run.
set -euo pipefail

GAME=$GAME_DIR/zorvatine
TITLE="Zorvatine Relics"

fail() { echo "FAIL: $*" >&2; exit 1; }

# wait_for_window PID: prints the id of the game's window once it is mapped.
wait_for_window() {
  local pid=$1
  # A loaded machine can take long to start the game; 60 s keeps it from failing for that alone.
  for _ in $(seq 1 600); do
    kill -0 "$pid" 2>/dev/null || fail "the game ended before its window appeared"
    local id
    id=$(xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null | head -n 1 || true)
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window titled '$TITLE' within 60 s"
}

# wait_for_exit PID SECONDS: sets EXIT_STATUS to the exit status of PID,
# failing when it outlives SECONDS. Not for $(...): only this shell can wait.
wait_for_exit() {
  local pid=$1 seconds=$2
  for _ in $(seq 1 $((seconds * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      EXIT_STATUS=0
      wait "$pid" || EXIT_STATUS=$?
      return 0
    fi
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null || true
  fail "process $pid still running after $seconds s"
}

# window_geometry WINDOW: sets X, Y, W and H to the window's place and size on the screen.
window_geometry() {
  local geometry
  geometry=$(xwininfo -id "$1")
  X=$(awk '/Absolute upper-left X/ {print $4}' <<< "$geometry")
  Y=$(awk '/Absolute upper-left Y/ {print $4}' <<< "$geometry")
  W=$(awk '/Width:/ {print $2}' <<< "$geometry")
  H=$(awk '/Height:/ {print $2}' <<< "$geometry")
}

window_count() { xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null | wc -l; }

# press_close_button WINDOW: what a window manager sends when the player
# clicks the window's close button (WM_DELETE_WINDOW).
press_close_button() {
  [[ -x "${CLOSE_WINDOW:-}" ]] || fail "CLOSE_WINDOW names no built close_window helper"
  "$CLOSE_WINDOW" "$1" || fail "close_window could not send the close request"
}

# press_alt_f4 WINDOW: Alt+F4 as the player types it, to the focused game window.
press_alt_f4() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  sleep 0.3
  xdotool key --clearmodifiers alt+F4
}
