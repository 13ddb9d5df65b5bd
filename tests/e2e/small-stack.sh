#!/usr/bin/env bash
# A stack too small for start-up is refused in one line with status 1. On
# the smallest stack taken, and on one far smaller than the usual 8 MB,
# clicks on Start far faster than games end nest games only as deep as the
# stack holds with room for painting: Start then shows it takes no more, and
# the deepest games play on.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "PROGRAM" "$@"
source "$(dirname "$0")/session.sh"

needs convert
use_clock real
start_display

# Start-up's font configuration alone failed below about 104 KB; painting
# at the depth limit failed on 100 and 104 KB.
for kb in 64 96 104 136; do
  status=0
  said=$(bash -c 'ulimit -s "$1" && exec "$0"' "$1" "$kb" 2>&1 >/dev/null) || status=$?
  [[ $status == 1 && $said == "tormelsang: cannot open a window: too small a stack (ulimit -s $kb)" ]] ||
    fail "ulimit -s $kb: status $status, said: $said"
done

# Start's caption: black where it takes clicks, grey where it does not.
darkest_of_start() {
  local s
  read -r -a s <<<"${control[Start]}"
  pixels crop "$work/start.ppm" $((cx + s[0] + 4)) $((cy + s[1] + 4)) $((s[2] - 8)) $((s[3] - 8)) >/dev/null
  convert "$work/start.ppm" -colorspace Gray -format '%[fx:int(255*minima)]' info:
}
takes_no_more() { (( $(darkest_of_start) > enabled + 40 )); }

for kb in 144 256; do
  # shellcheck disable=SC2016 # the inner shell expands $0 and $1
  start_program bash -c 'ulimit -s "$1" && exec "$0"' "$1" "$kb"
  snap
  enabled=$(darkest_of_start)

  read -r -a s <<<"${control[Start]}"
  xdotool mousemove --sync $((cx + s[0] + s[2] / 2)) $((cy + s[1] + s[3] / 2)) click --repeat 150 --delay 5 1
  clicked=$(now_ms)
  await 5000 "Start showing that it takes no more (ulimit -s $kb)" takes_no_more
  # The deepest games light their places and paint on the small stack.
  sleep 2
  kill -0 "$program_pid" || fail "the program ended on a stack of $kb KB"
  snap
  takes_no_more || fail "Start took clicks again before any game had ended (ulimit -s $kb)"
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
done
echo "1 passed, 0 failed"
