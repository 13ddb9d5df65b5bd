#!/usr/bin/env bash
# A user starts the program, clicks Start and watches the whole game.
set -euo pipefail
source "$(dirname "$0")/session.sh"

lit() { [[ $(face_of "$1") == "0 255 0" ]]; }
all_gone() { for n in 1 2 3 4 5 6 7 8; do panel_gone $n || return 1; done; }

start_display
start_program "$1"

read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')
read -r width height < <(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
[[ "$((cx - left)),$((cy - top))" == "307,110" ]] || fail "window placed at $((cx - left)),$((cy - top))"
[[ "$((width + left + right))x$((height + top + bottom))" == "579x453" ]] ||
  fail "window's outer size is $((width + left + right))x$((height + top + bottom))"

snap
for n in 1 2 3 4 5 6 7 8; do
  [[ $(bevel_of $n) == "255 255 255" ]] || fail "panel $n shows no raised bevel: $(bevel_of $n)"
  [[ $(face_of $n) == "$background" ]] || fail "panel $n is not at rest: $(face_of $n)"
done
crop rhyme 232 195 110 16

click_start
await 1500 "Panel1 lit" lit 1
await 4000 "Panel5 gone after the first round" panel_gone 5
(( $(since_click) >= 1900 )) || fail "Panel5 went after only $(since_click) ms"
! panel_gone 1 || fail "Panel1 went in the first round"
crop ab 232 195 110 16
same_picture ab rhyme && fail "the label still shows its design text after the first round"

await 30000 "every panel gone" all_gone
(( $(since_click) >= 21000 )) || fail "the last panel went after only $(since_click) ms"
sleep 1
snap
crop end 232 195 110 16
same_picture end ab || fail "the label does not show \"ab\" after the game"
kill -0 "$program_pid" || fail "the program ended by itself"
echo "1 passed, 0 failed"
