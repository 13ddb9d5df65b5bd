#!/usr/bin/env bash
# On screens of several sizes the window keeps its designed place where it
# fits whole, and otherwise moves just enough to show whole, so that Start
# can always be clicked. Where even that is too little it is drawn smaller,
# in quarter steps down to half size, every control drawn and Start working;
# as it is at a scale below 1 asked for.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "PROGRAM" "$@"
source "$(dirname "$0")/session.sh"

use_clock real

# screen size, the scale it is drawn at, where the window's frame must stand,
# and the settings that ask for a scale (Qt 6.8 takes no screen factor below
# 1, Qt 6.4 does)
for case in "1024x768 1 307,110" "800x600 1 221,110" "640x480 1 61,27" \
            "800x440 0.75 230,83" "400x300 0.5 110,55" "290x227 0.5 0,0" \
            "1024x768 0.75 230,83 QT_SCALE_FACTOR=0.75" \
            "1024x768 0.75 230,83 QT_SCALE_FACTOR=0.5 QT_SCREEN_SCALE_FACTORS=1.5"; do
  read -r size scale place asked <<<"$case"
  what="$size${asked:+ $asked}"
  # The design's outer size at that scale, each edge rounded.
  outer=$(awk -v s="$scale" 'BEGIN {printf "%dx%d", int(579 * s + 0.5), int(453 * s + 0.5)}')
  start_display "$size"
  # shellcheck disable=SC2086 # the settings are words
  launch_program QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 $asked "$1"
  within "$setup_ms" "$what: the window at rest" settled
  read_controls
  read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ {sub("x", " ", $2); print $2}')
  (( outer_left >= 0 && outer_top >= 0 && outer_left + outer_width <= screen_width &&
     outer_top + outer_height <= screen_height )) || fail "$what: the window is not whole on the screen"
  snap
  rest=$(window_colour)
  for n in 1 2 3 4 5 6 7 8; do
    (( $(lightness "$(bevel_of $n)") > $(lightness "$rest") )) ||
      fail "$what: panel $n shows no raised bevel: $(bevel_of $n)"
  done
  [[ "$outer_left,$outer_top ${outer_width}x$outer_height" == "$place $outer" ]] ||
    fail "$what: the window's frame is $outer_left,$outer_top ${outer_width}x$outer_height, not $place $outer"
  click_start
  await "$(deadline_ms 1500)" "$what: Panel1 lit" lit 1
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  pids=()
done
echo "1 passed, 0 failed"
