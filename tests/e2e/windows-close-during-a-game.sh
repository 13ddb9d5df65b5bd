#!/usr/bin/env bash
# The Windows program under Wine: a user clicks Start, then closes the window
# while the game plays; the window stays until the game is over, then the
# program ends successfully. $1: the program.
set -euo pipefail
source "$(dirname "$0")/wine-session.sh"

start_display
start_wine
start_program wine "$1"
click_start
await 1500 "Panel1 lit" lit 1
wmctrl -c 'kolvan 12 ; Tormelsang'
await 4000 "Panel5 gone after the first round" panel_gone 5
xdotool search --onlyvisible --name '^kolvan 12 ; Tormelsang$' >/dev/null || fail "the window closed during the game"

program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
within 40000 "the program's end after the game" program_ended
status=0
wait "$program_pid" || status=$?
(( status == 0 )) || fail "the program ended with status $status"
(( $(since_click) >= 21000 )) || fail "the program ended $(since_click) ms after the click, before the game was over"
echo "1 passed, 0 failed"
