#!/usr/bin/env bash
# The shop as a player meets it: the test player, with his money, presses
# play on the stage map; the shop opens with its first dialogue, presents
# each goods the stage unlocks with its help pop-up, and the player buys the
# scroll and the time totem. The game is killed at once; after a restart the
# player's file holds the spent money and both levels, and the shop shows the
# slot the scroll opened. The totem then put into that slot is back in it,
# without a flight, after a normal quit and another restart.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_lib.sh"
source "$(dirname "$0")/layout_lib.sh"
source "$(dirname "$0")/probes.sh"
cd "$E2E_WORK"

folder="$XDG_DATA_HOME/Brightfen Studio/amber_voyage"
log_file="$folder/amber_voyage.txt"
shop='gui\shop_screen\shop_screen'
[[ -x "$WRITE_PROFILE" && -x "$SHOW_GOODS" ]] || fail "WRITE_PROFILE or SHOW_GOODS is not set"

# The value of a field of show_goods' line; an entry of a list with an index.
field() { sed -n "s/.*\\b$2=\\([^ ]*\\).*/\\1/p" <<< "$1"; }
entry() { cut -d, -f$(($3 + 1)) <<< "$(field "$1" "$2")"; }
price() {
  xml_query "$GAME_DIR/data/game_config/shop.xml" "string(/all/goods[@name='$1']/level[@id='$2']/@price)"
}
# The entries of the profile's lists that the scroll and the time totem use.
scroll_entry=3
totem_time_entry=3

write_windowed_settings
# The stage map's hint and the shop's tutorial pointers count as shown, so
# the player's own clicks buy.
"$WRITE_PROFILE" "$folder" 20406080 24 12 13 14 16 17 26 || fail "the profile could not be written"
start_money=$(field "$("$SHOW_GOODS" "$folder")" money)
[[ "$start_money" -gt 0 ]] || fail "the test player has no money"

open_shop() {
  click_window 'gui\stage_screen\stage_screen' play_button
  sleep 1.5 # the shop fades in
  kill -0 "$GAME_PID" 2>/dev/null || { cat game.out; fail "the game ended on the way to the shop"; }
}
slot=$(layout_centre "$shop" totem_0)
coins=$(layout_quad "$shop" coins_box)

# The current player starts the game from the main menu's "start_game_btn".
start_from_menu() {
  start_game
  wait_for_screen main_menu 20
  click_at 512 552
  sleep 1 # the menu fades over to the stage map
}

# First run: the first visit, two purchases, then the game is killed.
start_from_menu
open_shop
click_through_dialogue dialog_shop
for goods in scroll totem_time; do
  sleep 1.5 # its give animation, then its help pop-up grows in
  shot "help_$goods.png"
  click_window 'gui\windows\shop_help_window' back_to_game
done
sleep 1
shot closed_slot.png
click_window "$shop" scroll_buy
sleep 1.5
click_window "$shop" totem_time_buy
sleep 1.5
kill -9 "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true

goods=$("$SHOW_GOODS" "$folder")
expected=$((start_money - $(price scroll 1) - $(price totem_time 1)))
[[ $(field "$goods" money) == "$expected" ]] ||
  { cat "$log_file"; fail "after the kill the player has $(field "$goods" money), not $expected: $goods"; }
[[ $(entry "$goods" general $scroll_entry) == 2/2 ]] || fail "the scroll was not bought to level 2: $goods"
[[ $(entry "$goods" totem $totem_time_entry) == 2/2 ]] || fail "the time totem was not bought to level 2: $goods"

# Second run: the shop shows the open slot; the totem goes into it.
start_from_menu
open_shop
shot open_slot.png
# shellcheck disable=SC2086
[[ $(pixel open_slot.png $slot) != $(pixel closed_slot.png $slot) ]] ||
  fail "the shop does not show the slot the scroll opened"
# shellcheck disable=SC2086
[[ $(glyph_pixels open_slot.png $coins) != $(glyph_pixels closed_slot.png $coins) ]] ||
  fail "the shop shows the money it showed before the purchases"
click_window "$shop" totem_time
sleep 2 # it fades in at its mark and flies into the slot
shot filled_slot.png
# shellcheck disable=SC2086
[[ $(pixel filled_slot.png $slot) != $(pixel open_slot.png $slot) ]] || fail "the totem did not go into the slot"
press_alt_f4 "$(wait_for_window "$GAME_PID")"
answer_exit yes
ends_cleanly "the exit question"
goods=$("$SHOW_GOODS" "$folder")
[[ $(field "$goods" chosen_totems) == 3 ]] || fail "the player's file does not hold the totem in the slot: $goods"
[[ $(field "$goods" money) == "$expected" ]] || fail "the money changed without a purchase: $goods"

# Third run: the totem stands in its slot as soon as the shop shows, with no flight.
start_from_menu
click_window 'gui\stage_screen\stage_screen' play_button
sleep 1
shot restored_slot.png
# shellcheck disable=SC2086
[[ $(pixel restored_slot.png $slot) != $(pixel open_slot.png $slot) ]] ||
  fail "the totem is not back in its slot when the shop opens"
press_alt_f4 "$(wait_for_window "$GAME_PID")"
answer_exit yes
ends_cleanly "the exit question"
if grep -q "): Error: " "$log_file"; then cat "$log_file"; fail "the game logged an error"; fi
echo "shop test passed"
