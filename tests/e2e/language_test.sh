#!/usr/bin/env bash
# The game's texts and fonts come from its start-up description: the exit
# question shows text in its title and question lines; a copy of the game
# whose description selects "ru" shows other text there; a copy without the
# description runs, logs that it is missing and shows no text in the box.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_lib.sh"
cd "$E2E_WORK"
log="$XDG_DATA_HOME/Brightfen Studio/amber_voyage/amber_voyage.txt"
write_windowed_settings
# Over the still demo screen, so that only the box's texts differ.
use_demo_screen "$GAME_DIR"

# The box's title and its first question line (GUI x, y, width, height).
title=(282 449 460 44)
question=(282 393 460 36)

# ask_and_close NAME: starts the game, puts the exit question, keeps a
# screenshot NAME.png and the region crops, then answers "yes".
ask_and_close() {
  start_game
  local window
  window=$(xdotool search --onlyvisible --name "^$TITLE\$" | head -n 1)
  press_alt_f4 "$window"
  sleep 1.5
  shot "$1.png"
  convert "$1.png" -crop "${title[2]}x${title[3]}+$(sx "${title[0]}")+$(( $(sy "${title[1]}") - title[3] + 1 ))" \
    +repage "$1-title.png"
  convert "$1.png" -crop "${question[2]}x${question[3]}+$(sx "${question[0]}")+$(( $(sy "${question[1]}") - question[3] + 1 ))" \
    +repage "$1-question.png"
  answer_exit yes
  wait_for_exit "$GAME_PID" 20
  [[ "$EXIT_STATUS" == 0 ]] || { cat game.out; fail "$1: the game ended with $EXIT_STATUS, expected 0"; }
  if grep -q "PROGRAM ABORTING" game.out; then cat game.out; fail "$1: the game logged a fatal entry"; fi
}
# glyphs NAME REGION...: the text pixels of a region in NAME.png.
glyphs() { local name=$1; shift; glyph_pixels "$name.png" "$@"; }
# differing A B: how many pixels two crops of one size differ in.
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# The built game: English.
ask_and_close en
en_title=$(glyphs en "${title[@]}")
en_question=$(glyphs en "${question[@]}")
echo "en: $en_title title and $en_question question pixels"
(( en_title > 50 && en_question > 50 )) || fail "the exit question shows no text ($en_title, $en_question)"

# A copy whose description selects "ru".
cp -r "$GAME_DIR" ru
sed -i 's/<active_language lang="en"\/>/<active_language lang="ru"\/>/' ru/data/game_init/game_init.xml
grep -q '<active_language lang="ru"/>' ru/data/game_init/game_init.xml || fail "the copy's description selects no \"ru\""
use_demo_screen "$PWD/ru"
ask_and_close ru
ru_title=$(glyphs ru "${title[@]}")
ru_question=$(glyphs ru "${question[@]}")
echo "ru: $ru_title title and $ru_question question pixels"
(( ru_title > 50 && ru_question > 50 )) || fail "the Russian exit question shows no text ($ru_title, $ru_question)"
title_changes=$(differing en-title.png ru-title.png)
question_changes=$(differing en-question.png ru-question.png)
echo "ru against en: $title_changes title and $question_changes question pixels differ"
(( title_changes > 50 && question_changes > 50 )) || fail "the Russian texts look like the English ones"

# A copy without the description.
cp -r "$GAME_DIR" bare
rm bare/data/game_init/game_init.xml
use_demo_screen "$PWD/bare"
ask_and_close bare
grep -qF 'Resource:game_init\game_init not found' "$log" || { cat "$log"; fail "the missing description is not logged"; }
bare_title=$(glyphs bare "${title[@]}")
bare_question=$(glyphs bare "${question[@]}")
echo "no description: $bare_title title and $bare_question question pixels"
(( bare_title < 10 && bare_question < 10 )) || fail "without fonts the box still shows text ($bare_title, $bare_question)"
echo "language test passed"
