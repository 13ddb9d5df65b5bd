#!/usr/bin/env bash
# On a desktop's own compositor on Wayland, mutter or KWin ($1), headless:
# the program runs natively and plays a game, which assistive technology
# follows (the compositor's screen is not read here). A close request during
# a game, sent by the compositor as it sends every close of its own (KWin's
# close button, mutter's close key), waits for the game and then ends the
# program with status 0. KWin is asked through its scripting interface to
# close the window, and says which desktop entry and icon it ties the window
# to. mutter is given the keys of its close binding through its remote
# desktop interface, the only input it has; mutter alone has no interface
# that says which app id it holds for a window (on GNOME the shell matches
# that with the desktop entries), so there the program's own side is read
# instead, in the protocol as the client library logs it: the app id its
# window gives, which names the entry. $2: the program.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "mutter|kwin PROGRAM" "$@"
desktop=$1
source "$(dirname "$0")/desktop-session.sh"

# $2...: the program's environment besides.
start_native() {
  env QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${program_clock[@]}" "${@:2}" "$1" \
    >"$work/program.log" 2>&1 &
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
    (( $(since_click) < deadline )) || fail "not heard within $deadline ms of the press: $what; shows: $(controls showing | paste -sd " ")"
    sleep 0.05
  done
}

# Whether the client library logged (on mutter, with WAYLAND_DEBUG=client) a
# request or event of the program's that matches an extended regular
# expression.
logged() { grep -aqE -e "$1" "$work/program.log"; }
app_ids() { grep -aoP -- '-> xdg_toplevel[@#]\d+\.set_app_id\("\K[^"]*' "$work/program.log" | paste -sd ' '; }
# mutter closes the focused window, the program's new one, when the keys of
# its close binding come (Alt+F4: the test's settings are its own), with the
# close request that every close of mutter's sends.
mutter_close() {
  /usr/bin/python3 "$here/mutter-keys.py" LEFTALT F4
  within "$setup_ms" "mutter's close request" logged 'xdg_toplevel[@#][0-9]+\.close\(\)'
}

use_clock 2 "$2"
start_compositor
start_native "$2"
showing "Panel1 Panel2 Panel3 Panel4 Panel5 Panel6 Panel7 Panel8 ein Blatt fällt ab" ||
  fail "the window shows: $(controls showing | paste -sd ' ')"
if [[ $desktop == kwin ]]; then
  [[ $(kwin_windows) == "$app_id $app_id icon" ]] || fail "KWin knows the window as: $(kwin_windows)"
fi

press_start
follow "$(deadline_ms 1500)" "the children's names" named
follow "$(deadline_ms 4000)" "Falto gone after the first round" showing "${all/Falto /} ab"
(( $(since_click) >= $(game_ms 1900) )) || fail "Falto went after only $(since_click) ms"
follow "$(deadline_ms 30000)" "every place gone" showing ab
(( $(since_click) >= $(game_ms 21000) )) || fail "the last place went after only $(since_click) ms"
kill -0 "$program_pid" || fail "the program ended by itself"

kill "$program_pid"
case $desktop in
  kwin) start_native "$2" ;;
  # The client library logs each request and event after its object's
  # interface and number: "xdg_toplevel@21", "xdg_toplevel#21" from
  # libwayland 1.23 on; the requests after an arrow. An xdg_toplevel's close
  # is an event only.
  mutter)
    start_native "$2" WAYLAND_DEBUG=client
    [[ $(app_ids) == "$app_id" ]] || fail "the window's app id, as the program gave it: $(app_ids)"
    ;;
esac
press_start
follow "$(deadline_ms 1500)" "the children's names" named
case $desktop in
  kwin) kwin_close ;;
  mutter) mutter_close ;;
esac
follow "$(deadline_ms 4000)" "Falto gone after the first round" showing "${all/Falto /} ab"
case $desktop in
  kwin) [[ -n $(kwin_windows) ]] || fail "the window closed during the game" ;;
  mutter) ! logged '-> xdg_toplevel[@#][0-9]+\.destroy\(\)' || fail "the program withdrew its window during the game" ;;
esac
within "$(deadline_ms 40000)" "the program's end after the game" program_ended
status=0
wait "$program_pid" || status=$?
(( status == 0 )) || fail "the program ended with status $status"
(( $(since_click) >= $(game_ms 21000) )) ||
  fail "the program ended $(since_click) ms after the press, before the game was over"
echo "1 passed, 0 failed"
