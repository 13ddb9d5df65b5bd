#!/usr/bin/env bash
# Under a desktop's own window manager on X11, mutter or KWin ($1), with its
# compositing on: the window opens where the design puts it, the window
# manager reads the program's class and icon, a whole game plays on the
# screen, a close during a game waits for it, and a held key starts one game.
# $2: the program.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "mutter|kwin PROGRAM" "$@"
desktop=$1
[[ $desktop != mutter ]] || needs mutter
# GNOME's mutter runs on Wayland alone from version 49 on.
if [[ $desktop == mutter && $(mutter --help 2>&1) != *--x11* ]]; then
  echo "skipped: this mutter ($(mutter --version 2>/dev/null | head -n 1)) is no X11 window manager"
  exit 77
fi
source "$(dirname "$0")/desktop-session.sh"
source "$here/hold-a-key.sh"

use_clock 3 "$2"
start_display 1280x1024
start_drawn "$2"
[[ "$outer_left,$outer_top" == "307,110" ]] || fail "window placed at $outer_left,$outer_top"

# What a task bar or a switcher reads off the window: the class its desktop
# entry names, and pictures of the icon in the sizes they ask for.
[[ $(xprop -id "$window" WM_CLASS) == 'WM_CLASS(STRING) = "tormelsang", "tormelsang"' ]] ||
  fail "the window's class: $(xprop -id "$window" WM_CLASS)"
sizes=$(xprop -len 1000000000 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x' | tr -dc '0-9\n' | sort -n |
  paste -sd ' ')
[[ $sizes == "16 22 24 32 48 64 128 256" ]] || fail "the window's icon comes in the sizes: $sizes"
if [[ $desktop == kwin ]]; then
  # KWin 5 ties an X11 window to no entry (a task bar matches the class with
  # the entry's); KWin 6 ties it to the entry the program names.
  known=$(kwin_windows)
  [[ $known =~ ^(-|org\.tormelsang\.tormelsang)\ tormelsang\ icon$ ]] || fail "KWin knows the window as: $known"
fi

watch_a_whole_game
kill "$program_pid"

start_drawn "$2"
close_during_a_game

# Return held from the click on: one game.
start_drawn "$2"
clicked=$(now_ms)
xdotool windowactivate --sync "$window" keydown Return
held_since=$clicked
hold_without_a_new_game Return 2500
echo "1 passed, 0 failed"
