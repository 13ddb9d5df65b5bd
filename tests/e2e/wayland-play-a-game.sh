#!/usr/bin/env bash
# On Wayland: a user starts the program, starts a game (pressing Start
# through assistive technology: the headless compositor has no input
# devices) and watches it to the end on the compositor's screen.
set -euo pipefail
source "$(dirname "$0")/wayland-session.sh"

start_compositor
start_program "$1"
[[ ${outer_width}x$outer_height == 579x453 ]] || fail "the window's outer size is ${outer_width}x$outer_height"

snap
rest=$(window_colour)
for n in 1 2 3 4 5 6 7 8; do
  (( $(lightness "$(bevel_of $n)") > $(lightness "$rest") )) || fail "panel $n shows no raised bevel: $(bevel_of $n)"
  [[ $(face_of $n) == "$rest" ]] || fail "panel $n is not at rest: $(face_of $n)"
done
crop_rhyme design

click_start
await 1500 "Panel1 lit" lit 1
await 4000 "Panel5 gone after the first round" panel_gone 5
(( $(since_click) >= 1900 )) || fail "Panel5 went after only $(since_click) ms"
! panel_gone 1 || fail "Panel1 went in the first round"
crop_rhyme ab
same_picture ab design && fail "the label still shows its design text after the first round"

await 30000 "every panel gone" all_gone
(( $(since_click) >= 21000 )) || fail "the last panel went after only $(since_click) ms"
within 5000 "the game over" program_idle
snap
crop_rhyme end
same_picture end ab || fail "the label does not show \"ab\" after the game"
kill -0 "$program_pid" || fail "the program ended by itself"
echo "1 passed, 0 failed"
