#!/usr/bin/env bash
# On a desktop's own compositor on Wayland, mutter or KWin ($1), headless:
# the program runs natively and plays a game, which assistive technology
# follows (the compositor has no input devices, and its screen is not read
# here). On KWin, which can say so, the compositor ties the window to the
# program's desktop entry and its icon, and a close request during a game,
# sent as the window's close button sends it, waits for the game and then
# ends the program with status 0. $2: the program.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "mutter|kwin PROGRAM" "$@"
desktop=$1
source "$(dirname "$0")/desktop-session.sh"

start_native() {
  env QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" >"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  within "$setup_ms" "the program's window" window_open
}
window_open() { controls showing >/dev/null 2>&1; }
# What assistive technology shows: the places that show and the rhyme's word.
showing() { [[ $(controls showing | paste -sd ' ') == "$1" ]]; }
# The children's names in every place, whichever word the rhyme's box shows:
# a word shows for one beat only, which a slow look can miss.
named() { [[ $(controls showing | paste -sd ' ') == "$all "* ]]; }
all="Ovra Tavoran Rivu Mibo Falto Ubek Hovi Ezu"
press_start() {
  controls press Start
  clicked=$(now_ms)
}
# Like await, with assistive technology for the screen.
follow() {
  local deadline=$1 what=$2; shift 2
  until "$@"; do
    (( $(since_click) < deadline )) || fail "not heard within $deadline ms of the press: $what"
    sleep 0.05
  done
}

start_compositor
start_native "$2"
showing "Panel1 Panel2 Panel3 Panel4 Panel5 Panel6 Panel7 Panel8 ein Blatt fällt ab" ||
  fail "the window shows: $(controls showing | paste -sd ' ')"
if [[ $desktop == kwin ]]; then
  [[ $(kwin_windows) == "$app_id $app_id icon" ]] || fail "KWin knows the window as: $(kwin_windows)"
fi

press_start
follow 1500 "the children's names" named
follow 4000 "Falto gone after the first round" showing "${all/Falto /} ab"
(( $(since_click) >= 1900 )) || fail "Falto went after only $(since_click) ms"
follow 30000 "every place gone" showing ab
(( $(since_click) >= 21000 )) || fail "the last place went after only $(since_click) ms"
kill -0 "$program_pid" || fail "the program ended by itself"

if [[ $desktop == kwin ]]; then
  kill "$program_pid"
  start_native "$2"
  press_start
  follow 1500 "the children's names" named
  kwin_close
  follow 4000 "Falto gone after the first round" showing "${all/Falto /} ab"
  [[ -n $(kwin_windows) ]] || fail "the window closed during the game"
  within 40000 "the program's end after the game" program_ended
  status=0
  wait "$program_pid" || status=$?
  (( status == 0 )) || fail "the program ended with status $status"
  (( $(since_click) >= 21000 )) || fail "the program ended $(since_click) ms after the press, before the game was over"
fi
echo "1 passed, 0 failed"
