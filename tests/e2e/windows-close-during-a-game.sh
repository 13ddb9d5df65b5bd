#!/usr/bin/env bash
# The Windows program under Wine: a user clicks Start, then closes the window
# while the game plays; the window stays until the game is over, then the
# program ends successfully. $1: the program.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "PROGRAM" "$@"
source "$(dirname "$0")/wine-session.sh"

use_clock 3 "$1"
start_display
start_wine
start_program wine "$1"
close_during_a_game
echo "1 passed, 0 failed"
