# shellcheck shell=bash
# The end-to-end tests of the Windows program: Wine on the X11 session's
# virtual screen and window manager, in a Wine prefix of the test's own.
# Builds on the X11 session's helpers. Sourced, not run.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
needs wine wineboot wineserver

# Read by read_controls.
controls_from=description
export WINEPREFIX=$work/wine WINEDEBUG=-all
# Wine's server outlives the programs: it goes before the prefix does.
trap 'wineserver --kill 2>/dev/null || true; cleanup' EXIT

# The window manager frames the window's client area on the X side; on the
# Windows side Wine gives it a frame of its own: a title bar, no border. The
# designed outer rectangle, 579 x 453 at 307,110, is the Windows one.
at_designed_size() {
  read_window
  (( cx == 307 && width == 579 && cy + height == 110 + 453 && cy - 110 >= 15 && cy - 110 <= 40 ))
}

source "$here/wine-prefix.sh"
