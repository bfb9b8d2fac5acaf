#!/usr/bin/env bash
# with-xvfb.sh COMMAND [ARGS...]
# Runs a command on a private X server. Xvfb picks a free display itself
# (-displayfd), so runs that start at the same moment never share one, as
# they can with xvfb-run's own search for a free number.
set -euo pipefail

fifo_dir=$(mktemp -d)
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo_dir/display" 2>"$fifo_dir/xvfb.log" &
server=$!
cleanup() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$fifo_dir"
}
trap cleanup EXIT

if ! read -r -t 20 number < "$fifo_dir/display"; then
  cat "$fifo_dir/xvfb.log" >&2
  echo "with-xvfb: the X server did not start" >&2
  exit 1
fi
export DISPLAY=":$number"
"$@"
