#!/usr/bin/env bash
# The Windows program under Wine: a user starts it, clicks Start and watches
# the whole game. $1: the program.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "PROGRAM" "$@"
source "$(dirname "$0")/wine-session.sh"

use_clock real
start_display
start_wine
start_program wine "$1"
watch_a_whole_game
echo "1 passed, 0 failed"
