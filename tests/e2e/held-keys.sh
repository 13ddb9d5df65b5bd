#!/usr/bin/env bash
# A held Return or Space clicks the focused Start once, however long it is
# held and whether or not a game is playing; a separate press nests a new
# game, however it overlaps another. A key held across a change of focus, or
# pressed before the window had it, clicks nothing more. The X server
# repeats a held key after 660 ms, 25 times a second.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "PROGRAM" "$@"
source "$(dirname "$0")/session.sh"
source "$here/hold-a-key.sh"

use_clock real
start_display

# Return held from the click on: one game.
start_program "$1"
clicked=$(now_ms)
xdotool keydown Return
held_since=$clicked
hold_without_a_new_game Return 2500
# A separate press, after the release, starts a game inside it.
xdotool key Return
clicked=$(now_ms)
await "$(deadline_ms 1500)" "Panel1 lit by a second press of Return" lit 1
kill "$program_pid"

# Space held during a game: no game while it is down, one when it comes up.
start_program "$1"
click_start
hold_without_a_new_game space 2500
clicked=$(now_ms)
await "$(deadline_ms 1500)" "Panel1 lit when Space came up" lit 1
kill -0 "$program_pid" || fail "the program ended"
kill "$program_pid"

# How many games start while the steps run in the background: each new game
# lights Panel1 for its first 500 ms, which no game that plays lights again.
games_during() {
  local seconds=$1; shift
  "$@" &
  local steps=$! games=0 was_lit=no deadline=$(( $(now_ms) + seconds * 1000 ))
  while (( $(now_ms) < deadline )); do
    snap
    if lit 1; then
      [[ $was_lit == yes ]] || games=$((games + 1))
      was_lit=yes
    else
      was_lit=no
    fi
    sleep 0.05
  done
  wait "$steps" || fail "the steps $* failed"
  echo "$games"
}
# Another program's window, out of the way, to take the focus.
needs xmessage
xmessage -geometry +0+0 elsewhere >"$work/xmessage.log" 2>&1 &
pids+=($!)
other_window() { other=$(xdotool search --onlyvisible --name '^xmessage$' 2>/dev/null | head -n 1) && [[ -n $other ]]; }
within "$setup_ms" "another program's window" other_window
focus_away_and_back() {
  xdotool windowactivate --sync "$other"
  sleep 0.3
  xdotool windowactivate --sync "$window"
}
# Without --sync, which waits for a motion that a pointer already there
# never makes.
mouse_on_start() {
  local s
  read -ra s <<<"${control[Start]}"
  xdotool mousemove $((cx + s[0] + s[2] / 2)) $((cy + s[1] + s[3] / 2))
  sleep 0.1
}

# Each press clicks once, however the presses overlap: Return as it goes
# down, Space and the mouse as they come up.
space_across_return() { xdotool keydown space; sleep 0.3; xdotool keydown Return; sleep 0.3; xdotool keyup Return; sleep 1.2; xdotool keyup space; }
space_across_return_released_together() { xdotool keydown space; sleep 0.3; xdotool keydown Return; sleep 1.5; xdotool keyup Return keyup space; }
space_across_a_click() { xdotool keydown space; sleep 0.3; mouse_on_start; xdotool click 1; sleep 1.5; xdotool keyup space; }
mouse_across_space() { mouse_on_start; xdotool mousedown 1; sleep 0.3; xdotool key space; sleep 1.5; xdotool mouseup 1; }
# A key held as the focus leaves and comes back clicks no more.
return_across_a_focus_change() { xdotool keydown Return; sleep 1; focus_away_and_back; sleep 1.5; xdotool keyup Return; }
for case in "space_across_return 2" "space_across_return_released_together 2" "space_across_a_click 2" \
            "mouse_across_space 2" "return_across_a_focus_change 1"; do
  read -r steps expected <<<"$case"
  start_program "$1"
  games=$(games_during 4 "$steps")
  (( games == expected )) || fail "$steps: $games games, not $expected"
  kill "$program_pid"
done

# A key held down in another window as the program starts, and released
# once its window has the focus, starts no game.
for key in Return space; do
  xdotool keydown "$key"
  start_program "$1"
  sleep 1.5
  xdotool keyup "$key"
  sleep 0.5
  program_idle || fail "$key, held as the program started, started a game"
  kill "$program_pid"
done
echo "1 passed, 0 failed"
