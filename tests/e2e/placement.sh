#!/usr/bin/env bash
# Where the window opens under a window manager: where -geometry asks, on the
# primary one of two monitors, and at a scale factor too large for the
# screen, scaled down until the whole window shows. A scale factor that can
# draw no usable window is refused in one line.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "PROGRAM" "$@"
source "$(dirname "$0")/session.sh"
needs xrandr

use_clock real

# Starts the program with the given arguments and waits for its framed
# window to stay put for half a second: a window that passes its place on
# the way elsewhere does not count.
start_placed() {
  launch_program "$@"
  within "$setup_ms" "the window at rest" settled
}
stop_all() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  pids=()
}

# screen | arguments | outer place and size, client size where -geometry gives
# one: where it gives no place, the design's holds; where it gives one side,
# the other is the design's.
for case in "1280x1024 | -geometry +600+500 | 600,500 579x453" \
            "1280x1024 | -geometry 640x480+20+30 | 20,30 client 640x480" \
            "1024x768 | -geometry +600+500 | 445,315 579x453" \
            "1280x1024 | -geometry 579x453+50+50 | 50,50 client 579x453" \
            "1280x1024 | -geometry 579x453 | 307,110 client 579x453" \
            "1280x1024 | -geometry 100x | 307,110 client 100x428" \
            "1280x1024 | -geometry 0x0 | 307,110 client 1x1"; do
  IFS='|' read -r size arguments expected <<<"$case"
  start_display "${size// /}"
  # shellcheck disable=SC2086 # the arguments are words
  start_placed "$1" $arguments
  if [[ $expected == *client* ]]; then
    seen="$outer_left,$outer_top client ${width}x$height"
  else
    seen="$outer_left,$outer_top ${outer_width}x$outer_height"
  fi
  [[ $seen == "${expected# }" ]] || fail "$size,$arguments: the window is at $seen, not $expected"
  stop_all
done

# Two monitors side by side, the primary one on the right: the design's
# place is the primary one's.
start_display 2560x1024
xrandr --setmonitor '*right' 1280/338x1024/270+1280+0 none >/dev/null
xrandr --setmonitor left 1280/338x1024/270+0+0 none >/dev/null
start_placed "$1"
[[ "$outer_left,$outer_top" == 1587,110 ]] || fail "two monitors: the window is at $outer_left,$outer_top, not 1587,110"
stop_all

# Too large for the screen at the factor asked, the window is drawn at the
# largest quarter step at which it shows whole.
for case in "1366x768 2" "1280x1024 3"; do
  read -r size factor <<<"$case"
  start_display "$size"
  start_placed env QT_SCALE_FACTOR="$factor" "$1"
  IFS=x read -r screen_width screen_height <<<"$size"
  (( outer_left >= 0 && outer_top >= 0 && outer_left + outer_width <= screen_width &&
     outer_top + outer_height <= screen_height )) ||
    fail "$size at $factor: the window is not whole on the screen: $outer_left,$outer_top ${outer_width}x$outer_height"
  (( outer_width > 579 )) || fail "$size at $factor: the window was not drawn larger than designed: $outer_width wide"
  stop_all
done

# A factor that draws no usable window: one line and status 1, at once.
start_display
# The line names the variable that asked for the factor.
for asked in QT_SCALE_FACTOR=0 QT_SCALE_FACTOR=-1 QT_SCALE_FACTOR=0.1 QT_SCALE_FACTOR=100 QT_SCREEN_SCALE_FACTORS=100; do
  factor=${asked#*=}
  status=0
  output=$(timeout 10 env -u QT_QPA_PLATFORM "$asked" XDG_RUNTIME_DIR="$work" "$1" 2>&1 >/dev/null) || status=$?
  [[ $status == 1 ]] || fail "$asked: status $status, said: $output"
  [[ $output == "tormelsang: cannot open a window: the scale factor $factor "*"($asked)" ]] ||
    fail "$asked: said: $output"
done
echo "1 passed, 0 failed"
