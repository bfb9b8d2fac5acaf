#!/usr/bin/env bash
# run-under-xvfb.sh SCRIPT GAME_DIR
# Runs one end-to-end script on a private X display, with a private per-user
# folder and runtime folder, SDL's dummy audio and Mesa's software OpenGL.
set -euo pipefail
script=$1
game_dir=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/runtime"
chmod 700 "$work/runtime"

export E2E_WORK=$work
export GAME_DIR=$game_dir
export XDG_DATA_HOME=$work/data
export XDG_RUNTIME_DIR=$work/runtime
export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1

# Not exec: the trap must outlive the script to remove the work folder.
"$(dirname "$0")/with-xvfb.sh" bash "$script"
