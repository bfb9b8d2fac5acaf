#!/usr/bin/env bash
# The game opens its window, refuses a second instance while it runs, and
# Alt+F4 answered with "yes" ends it with status 0.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_lib.sh"
cd "$E2E_WORK"

write_windowed_settings

"$GAME" > first.out 2>&1 &
first=$!
window=$(wait_for_window "$first")
place_of "$window"

import -window root screenshot.png || fail "no screenshot"
[[ -s screenshot.png ]] || fail "empty screenshot"

"$GAME" > second.out 2>&1 &
second=$!
wait_for_exit "$second" 20
[[ "$EXIT_STATUS" == 1 ]] || fail "second instance ended with $EXIT_STATUS, expected 1"
[[ $(window_count) == 1 ]] || fail "expected one game window, found $(window_count)"
kill -0 "$first" 2>/dev/null || fail "the first instance ended with the second"

press_alt_f4 "$window"
answer_exit yes
wait_for_exit "$first" 20
[[ "$EXIT_STATUS" == 0 ]] || { cat first.out; fail "Alt+F4 ended the game with $EXIT_STATUS, expected 0"; }
echo "window test passed"
