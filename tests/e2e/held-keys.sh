#!/usr/bin/env bash
# A held Return or Space clicks the focused Start once, however long it is
# held and whether or not a game is playing; a separate press nests a new
# game. The X server repeats a held key after 660 ms, 25 times a second.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "PROGRAM" "$@"
source "$(dirname "$0")/session.sh"

start_display
# A new game lights Panel1 at once; in the game that is playing Panel1 is lit
# only in the first 500 ms and never again. Snaps the screen from 700 ms
# after Panel1 was first seen lit until the key has been held for HOLD ms,
# and fails if Panel1 lights up again.
hold_without_a_new_game() {
  local key=$1 hold=$2
  await 1500 "Panel1 lit" lit 1
  local lit_seen=$(( $(now_ms) ))
  [[ ${held_since:-} ]] || { xdotool keydown "$key"; held_since=$(now_ms); }
  while (( $(now_ms) - held_since < hold )); do
    if (( $(now_ms) - lit_seen >= 700 )); then
      snap
      ! lit 1 || fail "holding $key started another game"
    fi
    sleep 0.05
  done
  xdotool keyup "$key"
  held_since=
}

# Return held from the click on: one game.
start_program "$1"
clicked=$(now_ms)
xdotool keydown Return
held_since=$clicked
hold_without_a_new_game Return 2500
# A separate press, after the release, starts a game inside it.
xdotool key Return
clicked=$(now_ms)
await 1500 "Panel1 lit by a second press of Return" lit 1
kill "$program_pid"

# Space held during a game: no game while it is down, one when it comes up.
start_program "$1"
click_start
hold_without_a_new_game space 2500
clicked=$(now_ms)
await 1500 "Panel1 lit when Space came up" lit 1
kill -0 "$program_pid" || fail "the program ended"
echo "1 passed, 0 failed"
