# Where each screen of the menus shows its own backdrop colour: a GUI point
# and the colour there (red green blue), for the scripts that walk the
# screens. Sourced after demo_lib.sh.
declare -A PROBES=(
  [logo_main]="60 700 247 242 230"
  [logo_portal]="60 700 224 237 247"
  [main_menu]="60 60 41 48 74"
  [name_box]="241 384 190 235 140"
  [options]="216 384 190 200 170"
  [records]="216 384 162 223 170"
  [users_menu]="216 384 162 212 200"
  [help]="166 384 180 212 160"
  [game_help]="166 384 190 235 200"
)
# Each channel may stray this far (software rendering, blending).
PROBE_TOLERANCE=12

# on_screen IMAGE SCREEN: the screen's colour is at its probe point.
on_screen() {
  local probe
  probe=${PROBES[$2]:-}
  [[ -n "$probe" ]] || fail "no probe for the screen '$2'"
  read -r px py r g b <<< "$probe"
  local seen
  seen=$(pixel "$1" "$px" "$py")
  colour_is "$seen" "r >= $r - $PROBE_TOLERANCE && r <= $r + $PROBE_TOLERANCE && \
g >= $g - $PROBE_TOLERANCE && g <= $g + $PROBE_TOLERANCE && b >= $b - $PROBE_TOLERANCE && b <= $b + $PROBE_TOLERANCE"
}

# wait_for_screen SCREEN SECONDS: polls screenshots until the screen shows.
wait_for_screen() {
  for _ in $(seq 1 $(($2 * 4))); do
    shot probe.png
    on_screen probe.png "$1" && return 0
    sleep 0.25
  done
  cp probe.png "not-$1.png"
  fail "no $1 within $2 s (at its probe point: $(pixel probe.png ${PROBES[$1]%% *} $(cut -d' ' -f2 <<< "${PROBES[$1]}")))"
}
