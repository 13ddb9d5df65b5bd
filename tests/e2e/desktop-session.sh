# shellcheck shell=bash
# The end-to-end tests on the desktops' own window managers and compositors,
# GNOME's mutter and Plasma's KWin, each started for the test as openbox and
# weston are: on X11 as the window manager of the test's X server, on
# Wayland headless, with a screen of 1280x1024. desktop (mutter or kwin) says
# which; openbox, the other tests' window manager, for a comparison. Builds
# on the X11 session's helpers. Sourced, not run.
# shellcheck source=tests/e2e/session.sh
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

[[ ${desktop:-} =~ ^(mutter|kwin|openbox)$ ]] || fail "no desktop named: ${desktop:-}"
app_id=org.tormelsang.tormelsang
title='kolvan 12 ; Tormelsang'
wm_log=$work/$desktop.log

# The program's desktop entry and icons, installed for the test's own
# desktop, which finds them where it looks for every program's.
mkdir -p "$work/share/applications"
cp "$here/../../packaging/$app_id.desktop" "$work/share/applications/"
for picture in "$here"/../../packaging/icons/*.png; do
  size=$(basename "$picture" .png)
  mkdir -p "$work/share/icons/hicolor/${size}x$size/apps"
  cp "$picture" "$work/share/icons/hicolor/${size}x$size/apps/$app_id.png"
done
export XDG_DATA_DIRS=$work/share:/usr/share
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data

# KWin's binary carries a file capability (cap_sys_resource), which a
# sandbox without it refuses to execute; a copy does without. The copy is
# what runs, not a shell around it: the test ends the process it started.
kwin_binary() {
  [[ -x $work/$1 ]] || cp "$(command -v "$1")" "$work/$1"
  echo "$work/$1"
}

# What the desktop runs: on X11 (start_display checks for it) and on Wayland.
case $desktop in
  mutter) window_manager_tools=(mutter) compositor_tools=(mutter) ;;
  kwin) window_manager_tools=(kwin_x11 dbus-send) compositor_tools=(kwin_wayland dbus-send) ;;
esac

[[ $desktop == openbox ]] || start_window_manager() {
  case $desktop in
    mutter) mutter --x11 --replace --sm-disable >"$wm_log" 2>&1 & ;;
    # Compositing on, as Plasma has it: drawn by OpenGL, on a software
    # renderer here. KWin 6 composites on X11 only through a GL that
    # Xvfb does not offer: there it manages the windows uncomposited.
    kwin)
      local compose=O
      [[ $("$(kwin_binary kwin_x11)" --version 2>/dev/null) == "kwin 5."* ]] || compose=N
      KWIN_COMPOSE=$compose "$(kwin_binary kwin_x11)" --replace >"$wm_log" 2>&1 &
      ;;
  esac
  pids+=($!)
}

# A compositor shows a new window some frames after it maps, mutter with an
# animation: the program is watched once the window manager has given it the
# focus, as it gives a new window, and the screen shows Panel1 at rest, as the
# window around it, twice in a row.
start_drawn() {
  start_program "$1"
  within "$setup_ms" "the window focused" focused
  within "$setup_ms" "the window drawn on the screen" drawn
}
focused() { [[ $(xprop -root _NET_ACTIVE_WINDOW) == *" $(printf '%#x' "$window")" ]]; }
at_rest() { snap; [[ $(face_of 1) == "$(window_colour)" ]] && echo "$(face_of 1) $(bevel_of 1)"; }
drawn() {
  local before
  before=$(at_rest) && sleep 0.2 && [[ $(at_rest) == "$before" ]]
}

# The pointer comes to rest on Start before it clicks, as a user's does:
# under mutter about one click in ten that came with the pointer's arrival
# was lost, the window focused and the pointer on Start (Qt 6.4, mutter 43).
click_start() {
  local s
  read -ra s <<<"${control[Start]}"
  xdotool mousemove --sync $((cx + s[0] + s[2] / 2)) $((cy + s[1] + s[3] / 2)) sleep 0.3
  clicked=$(now_ms)
  xdotool click --delay 0 1
}

# The compositor headless, on Wayland only, with a session bus of the test's
# own: sets WAYLAND_DISPLAY, and leaves no DISPLAY, so that nothing the test
# starts can fall back on X11.
start_compositor() {
  needs "${compositor_tools[@]}"
  unset DISPLAY
  start_session_bus
  export WAYLAND_DISPLAY=tormelsang-test
  case $desktop in
    mutter) mutter --headless --wayland --no-x11 --virtual-monitor 1280x1024 --wayland-display "$WAYLAND_DISPLAY" \
      >"$wm_log" 2>&1 & ;;
    kwin) QT_QPA_PLATFORM=offscreen "$(kwin_binary kwin_wayland)" --virtual --width 1280 --height 1024 --socket "$WAYLAND_DISPLAY" \
      --no-lockscreen --no-global-shortcuts >"$wm_log" 2>&1 & ;;
  esac
  pids+=($!)
  within "$setup_ms" "the compositor" compositor_up
  [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] || fail "the compositor did not start"
}

compositor_up() { [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] || ! kill -0 "${pids[-1]}" 2>/dev/null; }

# Runs JavaScript in KWin, as its scripting interface does, and prints what
# the script prints: KWin writes that into its log, "js: " before each line.
kwin_scripts=0
kwin_script() {
  local name=tormelsang-$((++kwin_scripts))
  local script=$work/$name.js from
  printf '%s\nprint("%s over");\n' "$1" "$name" >"$script"
  from=$(( $(wc -l <"$wm_log") + 1 ))
  dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.loadScript \
    string:"$script" string:"$name" >/dev/null
  dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.start >/dev/null
  within "$setup_ms" "KWin's script $name" script_over "$from" "$name"
  dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.unloadScript \
    string:"$name" >/dev/null
  # KWin on X11 writes each line twice: what comes before the first end.
  tail -n "+$from" "$wm_log" | sed -n 's/^js: //p' | sed "/^$name over\$/Q"
}

script_over() { tail -n "+$1" "$wm_log" | grep -aqx "js: $2 over"; }

# The program's windows as KWin knows them, one a line: the desktop entry it
# ties the window to ("-" for none: on X11 a task bar matches the window's
# class with the entry's instead), the window's class, and whether it has an
# icon to show.
# KWin 6 names the list windowList, KWin 5 clientList.
windows='(workspace.windowList ? workspace.windowList() : workspace.clientList())'
kwin_windows() {
  kwin_script "for (const window of $windows)
  if (window.caption == '$title')
    print((window.desktopFileName || '-') + ' ' + window.resourceClass + ' ' +
          (String(window.icon).includes('QIcon(null)') ? 'no-icon' : 'icon'));"
}

# Closes the program's window as its close button does.
kwin_close() {
  kwin_script "for (const window of $windows)
  if (window.caption == '$title')
    window.closeWindow();" >/dev/null
}
