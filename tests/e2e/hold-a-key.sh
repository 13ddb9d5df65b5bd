# shellcheck shell=bash
# Holds a key on the program's focused Start, for the tests that do, on any
# X11 session. Sourced, not run.

# A new game lights Panel1 at once; in the game that is playing Panel1 is lit
# only in the first 500 ms and never again. Snaps the screen from 700 ms of
# the game after Panel1 was first seen lit until the key has been held for
# HOLD ms (the X server's, which repeats the key), and fails if Panel1 lights
# up again.
hold_without_a_new_game() {
  local key=$1 hold=$2
  await "$(deadline_ms 1500)" "Panel1 lit" lit 1
  local lit_seen=$(( $(now_ms) ))
  [[ ${held_since:-} ]] || { xdotool keydown "$key"; held_since=$(now_ms); }
  while (( $(now_ms) - held_since < hold )); do
    if (( $(now_ms) - lit_seen >= $(game_ms 700) )); then
      snap
      ! lit 1 || fail "holding $key started another game"
    fi
    sleep 0.05
  done
  xdotool keyup "$key"
  held_since=
}
