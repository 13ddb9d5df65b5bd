#!/usr/bin/env bash
# On Wayland: a user starts the program, starts a game (pressing Start
# through assistive technology: the headless compositor has no input
# devices) and watches it to the end on the compositor's screen.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "PROGRAM" "$@"
source "$(dirname "$0")/wayland-session.sh"

use_clock 2 "$1"
start_compositor
start_program "$1"
[[ ${outer_width}x$outer_height == 579x453 ]] || fail "the window's outer size is ${outer_width}x$outer_height"

watch_a_whole_game
echo "1 passed, 0 failed"
