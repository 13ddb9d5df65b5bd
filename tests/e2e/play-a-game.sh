#!/usr/bin/env bash
# A user starts the program, clicks Start and watches the whole game.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "PROGRAM" "$@"
source "$(dirname "$0")/session.sh"

use_clock real
start_display
start_program "$1"
[[ "$outer_left,$outer_top" == "307,110" ]] || fail "window placed at $outer_left,$outer_top"

watch_a_whole_game
echo "1 passed, 0 failed"
