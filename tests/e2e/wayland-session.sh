# shellcheck shell=bash
# The end-to-end tests on Wayland: a real compositor (weston, drawing in
# software) started for the test with its own runtime folder and socket, the
# program on Qt's Wayland platform, the screen read back from the compositor.
# Builds on the X11 session's helpers. Sourced, not run.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

# A black desktop with no panel: the window is all that shows.
cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xff000000
panel-position=none
locking=false
animation=none
startup-animation=none
close-animation=none
focus-animation=none
INI

compositor_up() { [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] || ! kill -0 "${pids[-1]}" 2>/dev/null; }

# weston with its headless backend, which has no input devices: input goes
# through assistive technology, over a session bus of the test's own.
start_compositor() {
  needs weston weston-screenshooter convert
  start_session_bus
  export WAYLAND_DISPLAY=tormelsang-test
  # --debug lets the test's screenshooter read the screen.
  weston --config="$work/weston.ini" --backend=headless-backend.so --width=1024 --height=768 --use-pixman \
    --socket="$WAYLAND_DISPLAY" --debug >"$work/weston.log" 2>&1 &
  pids+=($!)
  within "$setup_ms" "the compositor" compositor_up
  [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] || fail "the compositor did not start"
}

# The compositor's screenshot comes as a PNG, decoded once into
# $work/screen.ppm for the reader.
snap() {
  mkdir -p "$work/shots"
  (cd "$work/shots" && rm -f ./*.png && weston-screenshooter >/dev/null) || fail "the compositor gave no screenshot"
  convert "$work/shots/"*.png "$work/screen.ppm"
  pixels load "$work/screen.ppm" >/dev/null
}

# The window's outer rectangle as it shows on the screen, once it is at
# least the client's width.
window_shown() {
  snap
  read -r outer_width outer_height outer_left outer_top < <(pixels trim)
  (( outer_width >= width ))
}

# Wayland tells no client where its window is: the window's place is read
# off the screen, and its controls' places, relative to the window, from
# assistive technology. Qt draws the decorations itself, a border of equal
# width on three sides below the title bar.
start_program() {
  env QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${program_clock[@]}" "$@" >"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  cx=0 cy=0
  read_controls
  read -r _ _ _ width height _ < <(controls geometry | grep '^frame ')
  within "$setup_ms" "the window on the screen" window_shown
  local border=$(( (outer_width - width) / 2 ))
  cx=$((outer_left + border))
  cy=$((outer_top + outer_height - border - height))
}

# As assistive technology presses it.
click_start() {
  controls press Start
  clicked=$(now_ms)
}
