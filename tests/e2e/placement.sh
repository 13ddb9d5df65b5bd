#!/usr/bin/env bash
# Where the window opens: where -geometry asks, on the primary one of two
# monitors, on the monitor -geometry names where the two have different
# factors, with a window manager or none, and at a scale factor too large for
# the screen, scaled down until the whole window shows. A scale factor that
# can draw no usable window is refused in one line.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "PROGRAM" "$@"
source "$(dirname "$0")/session.sh"
needs xrandr

use_clock real

# Starts the program with the given arguments and waits for its window,
# framed where a window manager runs, to stay put for half a second: a window
# that passes its place on the way elsewhere does not count.
manager=openbox
start_placed() {
  if [[ $manager == openbox ]]; then
    launch_program "$@"
  else
    env -u QT_QPA_PLATFORM "$@" >"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    within "$setup_ms" "the program's window" find_window
  fi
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

# Two monitors side by side, L and R, each 1280x1024, each at the factor Qt
# is given for it (as a desktop on X11 gives them), under a window manager or
# none. Where -geometry gives no place, the design's on the primary one
# holds; where it gives one, in the screens' own pixels, the window is drawn
# at that monitor's factor, or smaller where it would not fit the monitor at
# it, and stands at that place where it fits there, otherwise moved just
# enough to show whole on that monitor.
# primary, factors (- for none), window manager, the frame's place asked in
# the screens' pixels, the scale the window is drawn at, and the arguments
for case in "R -       openbox 1587,110 1" \
            "L L=2;R=1 openbox 614,220  2" \
            "L L=1;R=3 openbox 1500,100 2 -geometry +1500+100" \
            "L L=2;R=1 none    1500,100 1 -geometry +1500+100" \
            "L L=2;R=1 openbox 1500,100 1 -geometry +1500+100" \
            "L L=1;R=2 openbox 1500,100 2 -geometry +1500+100" \
            "L L=1;R=2 none    1500,100 2 -geometry +1500+100"; do
  read -r primary factors manager asked scale arguments <<<"$case"
  [[ $factors != - ]] || factors=''
  what="primary $primary${factors:+ $factors}, $manager${arguments:+, $arguments}"
  start_display 2560x1024
  other=L
  [[ $primary == L ]] && other=R
  for monitor in "*$primary" "$other"; do
    [[ $monitor == *L ]] && left=0 || left=1280
    xrandr --setmonitor "$monitor" "1280/338x1024/270+$left+0" none >/dev/null
  done
  [[ $manager == openbox ]] || end_window_manager
  # shellcheck disable=SC2086 # the arguments are words
  start_placed env ${factors:+QT_SCREEN_SCALE_FACTORS="$factors"} "$1" $arguments
  IFS=, read -r asked_left asked_top <<<"$asked"
  # The monitor the place lies on.
  (( asked_left < 1280 )) && monitor_left=0 || monitor_left=1280
  # Above 1 the window manager's frame, in whole pixels of the screen, meets
  # the window's size and place in whole pixels of the window: up to two of
  # the window's pixels off.
  slack=$(( scale == 1 ? 0 : scale * 2 ))
  scaled_width=$(( 579 * scale )) scaled_height=$(( 453 * scale ))
  (( outer_width >= scaled_width - slack && outer_width <= scaled_width + slack &&
     outer_height >= scaled_height - slack && outer_height <= scaled_height + slack )) ||
    fail "$what: the window is ${outer_width}x$outer_height, not drawn at $scale (${scaled_width}x$scaled_height)"
  expected_left=$(( asked_left + outer_width <= monitor_left + 1280 ? asked_left : monitor_left + 1280 - outer_width ))
  expected_top=$(( asked_top + outer_height <= 1024 ? asked_top : 1024 - outer_height ))
  (( expected_left >= monitor_left && expected_top >= 0 )) || fail "$what: the case does not fit its monitor"
  (( outer_left >= monitor_left && outer_top >= 0 && outer_left + outer_width <= monitor_left + 1280 &&
     outer_top + outer_height <= 1024 )) ||
    fail "$what: the window is not whole on its monitor: $outer_left,$outer_top ${outer_width}x$outer_height"
  (( outer_left - expected_left <= slack && expected_left - outer_left <= slack &&
     outer_top - expected_top <= slack && expected_top - outer_top <= slack )) ||
    fail "$what: the window is at $outer_left,$outer_top ${outer_width}x$outer_height, not $expected_left,$expected_top"
  stop_all
  manager=openbox
done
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
