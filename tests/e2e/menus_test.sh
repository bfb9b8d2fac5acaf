#!/usr/bin/env bash
# A first start worked as a player: the logo, skipped by a click, ends in the
# name box; "Ann" and Return make her the current player in the main menu.
# The options (cancel), the paged help from the options, the records (ok) and
# the help (return) open and close. In the profile list "Bob" is made, Ann
# picked, renamed "Cid" and deleted, which leaves Bob current. "start_game_btn"
# fades over to the start pages, the first stage's dialogue and the stage map,
# whose back button returns to the main menu; a second start goes straight to
# the map, and its play button on to the shop. Alt+F4 and "yes" end the game with status 0 and no
# error entry in the log.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_lib.sh"
source "$(dirname "$0")/probes.sh"
source "$(dirname "$0")/layout_lib.sh"
cd "$E2E_WORK"

folder="$XDG_DATA_HOME/Brightfen Studio/amber_voyage"
users="$folder/usersdata"
log_file="$folder/amber_voyage.txt"

count_utf16() {
  python3 -c 'import sys; print(open(sys.argv[1], "rb").read().count(sys.argv[2].encode("utf-16-le")))' "$1" "$2"
}
# A key held a while: a press and its release within one frame would be no press.
press_key() {
  xdotool keydown "$1"
  sleep 0.3
  xdotool keyup "$1"
}
# type_name NAME: into the name box, which must show, then Return.
type_name() {
  wait_for_screen name_box 10
  sleep 0.5
  xdotool type --delay 200 "$1"
  sleep 0.3
  press_key Return
}
# open_and_close BUTTON_X BUTTON_Y SCREEN CLOSE_X CLOSE_Y: a menu button
# opens the screen, its button closes it again.
open_and_close() {
  click_at "$1" "$2"
  wait_for_screen "$3" 10
  click_at "$4" "$5"
  wait_for_screen main_menu 10
}

write_windowed_settings
start_game
window=$(xdotool search --onlyvisible --name "^$TITLE\$" | head -n 1)
xdotool windowfocus "$window" 2>/dev/null || true
wait_for_screen logo_main 10
click_at 512 384
type_name Ann
wait_for_screen main_menu 10
[[ $(count_utf16 "$users/profiles.pmf" Ann) -ge 1 ]] || fail "the profile list does not name Ann"
[[ -f "$users/profiles/65110110.prf" ]] || fail "Ann has no profile file"

open_and_close 512 392 options 707 212   # "options_btn", "cancel_btn"
click_at 512 392
wait_for_screen options 10
click_at 712 370                         # "help_button"
wait_for_screen game_help 10
click_at 512 182                         # its "ok"
wait_for_screen options 10
click_at 707 212
wait_for_screen main_menu 10
open_and_close 512 312 records 512 152   # "records_btn", "ok"
open_and_close 512 232 help 512 172      # "help_btn", "return_btn"

click_at 512 472                         # "profile_btn"
wait_for_screen users_menu 10
click_at 297 192                         # "new"
type_name Bob
wait_for_screen users_menu 10
click_at 482 563                         # the first row: Ann
sleep 0.5
click_at 437 192                         # "rename"
wait_for_screen name_box 10
sleep 0.5
for _ in 1 2 3; do press_key BackSpace; done
type_name Cid
wait_for_screen users_menu 10
click_at 577 192                         # "delete"
answer_exit yes                          # the question's "yes" lies where the exit question's does
wait_for_screen users_menu 10
click_at 717 192                         # "back_to_game"
wait_for_screen main_menu 10
for name in Ann Cid; do
  [[ $(count_utf16 "$users/profiles.pmf" "$name") == 0 ]] || fail "the profile list still names $name"
done
[[ $(count_utf16 "$users/profiles.pmf" Bob) -ge 2 ]] || fail "Bob is not listed and current"
[[ ! -e "$users/profiles/67105100.prf" ]] || fail "Cid's file stays after the delete"

shot menu.png
click_at 512 552                         # "start_game_btn"
sleep 3
for page in 0 1; do
  click_at 512 384
  sleep 4.5
done
sleep 1 # the first stage's speakers slide in
click_through_dialogue "$(stage_dialogue 0 0)"
shot map.png
on_screen map.png main_menu && fail "the main menu is still on screen after the start"
[[ $(pixel map.png 512 384) != "0,0,0" ]] || fail "the stage map is not drawn"
click_window 'gui\stage_screen\stage_screen' back_button
wait_for_screen main_menu 15
click_at 512 552
sleep 3
shot map_again.png
[[ $(pixel map_again.png 60 60) == $(pixel map.png 60 60) ]] || fail "a second start does not come to the stage map"
click_window 'gui\stage_screen\stage_screen' play_button
sleep 2 # the shop fades in
shot shop.png
lamp=$(layout_centre 'gui\shop_screen\shop_screen' lamp)
# shellcheck disable=SC2086
[[ $(pixel shop.png $lamp) != $(pixel map.png $lamp) ]] || fail "the shop is not on screen"
kill -0 "$GAME_PID" 2>/dev/null || { cat game.out; fail "the game ended on the way to the shop"; }

press_alt_f4 "$window"
answer_exit yes
ends_cleanly "the exit question"
if grep -q "): Error: " "$log_file"; then grep -A1 "): Error: " "$log_file"; fail "the log has error entries"; fi
echo "menus test passed"
