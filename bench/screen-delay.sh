#!/usr/bin/env bash
# How late the screen shows a lit place where the window manager composites
# (mutter, and KWin drawing with OpenGL), against the same window under
# openbox, which does not: on Xvfb, whose screen file shows what the server
# has drawn, read every millisecond through a whole game. Prints a table;
# run by scripts/bench --screen.
#   bench/screen-delay.sh PROGRAM
set -euo pipefail
bench=$(dirname "$0")
source "$bench/../tests/support/script.sh"
takes "PROGRAM" "$@"
program=$(realpath "$1")
echo "Screen delay of a lit place, one whole game each (ms; due: the click plus the game's own times)"
printf '%-28s %7s %7s %7s %7s %7s %7s\n' "window manager on Xvfb" lights "late" "late" "shown" "shown" "shown"
printf '%-28s %7s %7s %7s %7s %7s %7s\n' "" "" median max median min max
for desktop in openbox mutter kwin; do
  (
    # shellcheck source=tests/e2e/desktop-session.sh
    source "$bench/../tests/e2e/desktop-session.sh"
    start_display 1280x1024
    start_drawn "$program"
    points=()
    for n in 1 2 3 4 5 6 7 8; do
      read -ra p <<<"${control[Panel$n]}"
      points+=($((cx + p[0] + 4)) $((cy + p[1] + p[3] / 2)))
    done
    /usr/bin/python3 "$bench/screen-delay.py" sample "$framebuffer" 25 "$work/events" "$lit_colour" "${points[@]}" &
    sampler=$!
    read -ra s <<<"${control[Start]}"
    xdotool mousemove --sync $((cx + s[0] + s[2] / 2)) $((cy + s[1] + s[3] / 2))
    sleep 0.5
    clicked=$(now_ms)
    xdotool click 1
    wait "$sampler"
    case $desktop in
      openbox) name="openbox (no compositing)" ;;
      mutter) name="mutter (compositing)" ;;
      kwin) name="KWin (compositing, OpenGL)" ;;
    esac
    /usr/bin/python3 "$bench/screen-delay.py" report "$work/events" "$clicked" "$name"
  )
done
