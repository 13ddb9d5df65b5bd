#!/usr/bin/env bash
# On a stack far smaller than the usual 8 MB, clicks on Start far faster
# than games end nest games only as deep as the stack holds: Start then
# shows it takes no more, and the deepest games play on.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "PROGRAM" "$@"
source "$(dirname "$0")/session.sh"

start_display
# shellcheck disable=SC2016 # the inner shell expands $0
start_program bash -c 'ulimit -s 256 && exec "$0"' "$1"

# Start's caption: black where it takes clicks, grey where it does not.
darkest_of_start() {
  local s
  read -r -a s <<<"${control[Start]}"
  pixels crop "$work/start.ppm" $((cx + s[0] + 4)) $((cy + s[1] + 4)) $((s[2] - 8)) $((s[3] - 8)) >/dev/null
  convert "$work/start.ppm" -colorspace Gray -format '%[fx:int(255*minima)]' info:
}
takes_no_more() { (( $(darkest_of_start) > enabled + 40 )); }
snap
enabled=$(darkest_of_start)

read -r -a s <<<"${control[Start]}"
xdotool mousemove --sync $((cx + s[0] + s[2] / 2)) $((cy + s[1] + s[3] / 2)) click --repeat 150 --delay 5 1
clicked=$(now_ms)
await 5000 "Start showing that it takes no more" takes_no_more
# The deepest games light their places and paint on the small stack.
sleep 2
kill -0 "$program_pid" || fail "the program ended on a small stack"
snap
takes_no_more || fail "Start took clicks again before any game had ended"
echo "1 passed, 0 failed"
