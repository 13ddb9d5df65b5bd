#!/usr/bin/env bash
# A user clicks Start, then closes the window while the game plays: the
# window stays until the game is over, then the program ends successfully.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "PROGRAM" "$@"
source "$(dirname "$0")/session.sh"

use_clock 3 "$1"
start_display
start_program "$1"
close_during_a_game
echo "1 passed, 0 failed"
