#!/usr/bin/env bash
# On screens of several sizes the window keeps its designed place where it
# fits whole, and otherwise moves just enough to show whole, so that Start
# can always be clicked.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "PROGRAM" "$@"
source "$(dirname "$0")/session.sh"

# screen size, and where the window's frame must stand
for case in "1024x768 307,110" "800x600 221,110" "640x480 61,27"; do
  read -r size place <<<"$case"
  start_display "$size"
  start_program "$1"
  [[ "$outer_left,$outer_top" == "$place" ]] || fail "$size: window placed at $outer_left,$outer_top, not $place"
  read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ {sub("x", " ", $2); print $2}')
  (( outer_left >= 0 && outer_top >= 0 && outer_left + outer_width <= screen_width &&
     outer_top + outer_height <= screen_height )) || fail "$size: the window is not whole on the screen"
  click_start
  await 1500 "$size: Panel1 lit" lit 1
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  pids=()
done
echo "1 passed, 0 failed"
