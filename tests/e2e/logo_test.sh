#!/usr/bin/env bash
# The logo the game starts with: the main logo, also with a file named
# "splash" beside the game; with a folder "splash" the second logo.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_lib.sh"
source "$(dirname "$0")/probes.sh"

copy=$E2E_WORK/game
cp -r "$GAME_DIR" "$copy"
GAME=$copy/zorvatine
cd "$copy"
write_windowed_settings

# shows_logo LOGO: the game starts with that logo; then it is closed.
shows_logo() {
  start_game
  wait_for_screen "$1" 5
  kill "$GAME_PID"
  wait_for_exit "$GAME_PID" 20
}

shows_logo logo_main
echo "not a folder" > splash
shows_logo logo_main
rm splash
mkdir splash
shows_logo logo_portal
echo "logo test passed"
