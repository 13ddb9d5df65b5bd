#!/usr/bin/env bash
# Another client destroys the window outright (no request to close): the
# program ends as a close would, at once when idle, after the game otherwise,
# and has nothing to say, idle for seconds or after a game.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "PROGRAM" "$@"
source "$(dirname "$0")/session.sh"

ends_well() {
  local status=0
  wait "$program_pid" || status=$?
  (( status == 0 )) || fail "$1: the program ended with status $status"
  [[ ! -s $work/program.log ]] || fail "$1: the program said: $(cat "$work/program.log")"
}

use_clock 3 "$1"
start_display
start_program "$1"
# Left alone with its window shown for a while, as a user leaves it: that
# is when assistive technology's clients call, and an idle program must
# still have said nothing.
sleep 5
find_window || fail "the idle window is gone"
xdotool windowclose "$window"
within 3000 "the idle program's end" program_ended
ends_well idle

start_program "$1"
click_start
await "$(deadline_ms 1500)" "Panel1 lit" lit 1
xdotool windowclose "$window"
within "$(deadline_ms 40000)" "the program's end after the game" program_ended
(( $(since_click) >= $(game_ms 21000) )) ||
  fail "the program ended $(since_click) ms after the click, before the game was over"
ends_well "during a game"
echo "1 passed, 0 failed"
