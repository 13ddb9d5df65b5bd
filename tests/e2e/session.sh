# Shared by the end-to-end tests: a real X server with a window manager, the
# program in it, and the screen read back. Sourced, not run.

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

start_display() {
  # Xvfb picks a free display and writes its number to this pipe.
  exec {displayfd}<> <(:)
  Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  read -r -t 10 number <&"$displayfd" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$number"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
    sleep 0.1
  done
  fail "the window manager did not start"
}

# Starts the program and waits for its window; sets program_pid, window, and
# the window's client origin on screen (cx, cy).
start_program() {
  env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" "$1" >"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=($program_pid)
  window=$(timeout 15 xdotool search --sync --onlyvisible --name '^kolvan 12 ; Tormelsang$' | head -n 1) ||
    fail "no window appeared: $(cat "$work/program.log")"
  # The window manager decorates the window shortly after it maps, and the
  # program then refits its client area to the frame.
  for _ in $(seq 100); do
    xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' && break
    sleep 0.1
  done
  sleep 0.5
  read -r cx cy < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
}

snap() { xwd -root -silent | convert xwd:- "$work/screen.miff"; }

# "R G B" of the last snapshot at a point of the window's client area.
rgb_at() {
  local x=$((cx + $1)) y=$((cy + $2))
  convert "$work/screen.miff" -format "%[fx:int(255*p{$x,$y}.r+.5)] %[fx:int(255*p{$x,$y}.g+.5)] %[fx:int(255*p{$x,$y}.b+.5)]" info:
}

# A part of the window's client area from the last snapshot, saved as $1.
crop() { convert "$work/screen.miff" -crop "$4x$5+$((cx + $2))+$((cy + $3))" +repage "$work/$1.png"; }
same_picture() { [[ $(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1) == 0 ]]; }

# The designed panels: left, top, width, height, in client coordinates.
panels=("220 24 97 41" "330 102 98 41" "421 180 98 41" "330 258 98 41"
        "220 343 97 40" "109 258 98 41" "18 180 98 41" "109 102 98 41")
background="239 239 239"

# The light edge of panel N's bevel, on its left side.
bevel_of() { local p=(${panels[$1 - 1]}); rgb_at "${p[0]}" $((p[1] + p[3] / 2)); }
face_of() { local p=(${panels[$1 - 1]}); rgb_at $((p[0] + 4)) $((p[1] + p[3] / 2)); }
panel_gone() { [[ $(bevel_of "$1") == "$background" ]]; }

click_start() {
  xdotool mousemove --sync $((cx + 437 + 36)) $((cy + 365 + 16)) click 1
  clicked=$(now_ms)
}
since_click() { echo $(( $(now_ms) - clicked )); }

# Snaps the screen until the condition holds, or fails after the deadline
# (milliseconds after the click).
await() {
  local deadline=$1 what=$2; shift 2
  while snap; ! "$@"; do
    (( $(since_click) < deadline )) || fail "not seen within $deadline ms of the click: $what"
    sleep 0.05
  done
}
