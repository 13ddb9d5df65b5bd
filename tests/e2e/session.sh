# shellcheck shell=bash
# Shared by the end-to-end tests: a real X server with a window manager and a
# session bus, the program in it, its controls found as assistive technology
# finds them, and the screen read back. Sourced, not run.
#
# What it sets for the tests: work (a folder of the test's own, removed at
# exit), here (this folder), pids (the processes ended at exit); once the
# program runs, program_pid, window, its client place and size (cx, cy, width,
# height), its outer rectangle (outer_*), control[NAME] and, after a click,
# clicked. What it reads: controls_from=description (set by a session built
# on this one) takes the controls' places from the window description.

here=$(dirname "${BASH_SOURCE[0]}")
# needs, and the package of each tool.
source "$here/../support/script.sh"

# A test runs in namespaces of its own: a network namespace, where X
# servers' abstract sockets and the session buses live, a mount namespace with
# a /tmp of its own (X's sockets and lock files, Wine's server) and a folder
# of its own for the keymap Xvfb compiles (named after the display, it would
# be shared by every server on :0), a /dev/shm of its own (where libfaketime
# leaves its shared memory behind a program that is killed), and a process
# namespace that takes every server with it when the test ends. It meets no server it did not start, and
# its X server is always :0. Where namespaces cannot be had, its servers
# start one at a time under a lock instead. Scripts outside the tests (a
# screenshot, the benchmark) run as they are.
isolation_needed() {
  [[ ${TORMELSANG_E2E_ISOLATED:-} != yes && $(realpath "$(dirname "$0")") == "$(realpath "$here")" ]]
}
isolated=no
# Temporary files go to /tmp, the test's own where it has namespaces, and
# TMPDIR is left unset rather than set to it: Wine 10 aborts ("free():
# invalid pointer") whenever TMPDIR is set, to any folder.
unset TMPDIR
if isolation_needed; then
  namespaces=(--net --mount --pid --fork --mount-proc --kill-child)
  # As a user, through a user namespace in which the user is root.
  (( EUID == 0 )) || namespaces=(--user --map-root-user "${namespaces[@]}")
  # A private /tmp would hide a program or folder the test was given there.
  # TORMELSANG_E2E_NAMESPACES=no asks for none, where they break a program.
  if [[ ${TORMELSANG_E2E_NAMESPACES:-} != no && " $PWD $* " != *" /tmp/"* ]] &&
    unshare "${namespaces[@]}" true 2>/dev/null; then
    # The shell that mounts stays as the namespace's first process, which
    # ignores the signals it has no handler for: the test's shell, its
    # child, can be interrupted.
    exec env TORMELSANG_E2E_ISOLATED=yes unshare "${namespaces[@]}" \
      sh -c 'mount -t tmpfs -o mode=1777 tmpfs /tmp && { [ ! -d /var/lib/xkb ] || mount -t tmpfs tmpfs /var/lib/xkb; } &&
        { [ ! -d /dev/shm ] || mount -t tmpfs -o mode=1777 tmpfs /dev/shm; } && "$@"' sh bash "$0" "$@"
  fi
  echo "note: no namespaces for this test's servers (user namespaces disabled, or not asked for): they start one at a time" \
    "under a lock, and X servers outside it can still meet them" >&2
elif [[ ${TORMELSANG_E2E_ISOLATED:-} == yes ]]; then
  isolated=yes
  unset TORMELSANG_E2E_ISOLATED
fi

work=$(mktemp -d)
# The runtime folder of every server and client the test starts: the
# accessibility bus, the compositor's socket.
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A home of the test's own: what its servers and programs keep in a home
# (Wine's menu entries and desktop files, caches, settings) stays in the
# test's folders. The user's desktop entries are looked at when the test
# ends: none may name the test's folder, as Wine's name their prefix.
user_entries=${XDG_DATA_HOME:-$HOME/.local/share}/applications
export HOME=$work/home
mkdir "$HOME"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
pids=()
# Every process the test starts carries this mark in its environment,
# wherever it goes in the process tree: one that a wrapper started, or that
# left its parent, is still the test's.
export TORMELSANG_E2E_SESSION=$work
cleanup() {
  for pid in "${pids[@]}" "${pixels_pid:-}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  # The namespaces would end what is left unseen; without them it would run
  # on. Given a few seconds to go, what still runs fails the test, and ends.
  local deadline=$(( $(now_ms) + 10000 )) faults=() written
  while find_survivors && (( ${#survivors[@]} > 0 && $(now_ms) < deadline )); do sleep 0.1; done
  if (( ${#survivors[@]} > 0 )); then
    faults+=("still running after the test: $(ps -o pid=,args= -p "$(IFS=,; echo "${survivors[*]}")")")
    kill -KILL "${survivors[@]}" 2>/dev/null || true
  fi
  written=$(grep -rlsF -- "$work/" "$user_entries" | head -n 5) || true
  [[ -z $written ]] || faults+=("written into the user's home: $written")
  rm -rf "$work"
  (( ${#faults[@]} == 0 )) || { printf 'FAIL: %s\n' "${faults[@]}" >&2; exit 1; }
}
# Sets survivors to the test's processes, other than its own shell.
find_survivors() {
  local environ variables variable
  survivors=()
  for environ in /proc/[0-9]*/environ; do
    [[ $environ != "/proc/$$/environ" ]] || continue
    mapfile -d '' -t variables 2>/dev/null <"$environ" || continue
    for variable in "${variables[@]}"; do
      [[ $variable != "TORMELSANG_E2E_SESSION=$work" ]] || { environ=${environ#/proc/}; survivors+=("${environ%/environ}"); break; }
    done
  done
}
trap cleanup EXIT

# A failure shows, besides its cause, the last words of every server the
# test started and of the program.
fail() {
  echo "FAIL: $*" >&2
  local log
  for log in "$work"/*.log; do
    [[ -s $log ]] && { echo "--- ${log##*/}:"; tail -n 5 "$log"; } >&2
  done
  # A program that still runs says where it waits: the kernel's wait
  # channel and, for a thread in a system call, its number.
  if [[ -n ${program_pid:-} && -d /proc/$program_pid ]]; then
    echo "--- the program still runs: waits in $(cat "/proc/$program_pid/wchan" 2>/dev/null)," \
      "system call $(cut -d' ' -f1 "/proc/$program_pid/syscall" 2>/dev/null)," \
      "$(find "/proc/$program_pid/task" -mindepth 1 -maxdepth 1 | wc -l) threads" >&2
    [[ -z ${DISPLAY:-} ]] || { echo "--- its windows on $DISPLAY:"; xwininfo -root -tree 2>&1 | grep -i 'kolvan\|error' || true; } >&2
  fi
  exit 1
}
# A command that fails where the test expects no failure ends it (set -e)
# without a word: it is named, with the servers' last words.
set -o errtrace
trap '[[ $BASHPID != "$$" ]] || fail "$BASH_COMMAND failed (line $LINENO of ${BASH_SOURCE[0]##*/})"' ERR
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# The test's own servers and the program's start-up are waited for as long as
# a loaded machine may need; only what the program does is timed tightly.
setup_ms=30000

# The program's clock. A test whose subject is not time may run the program
# on a faster one: libfaketime, preloaded into the program alone (the
# servers, the window manager and the test itself keep the real clock). The
# times a test checks against the game are written in the game's own
# milliseconds and turned into real ones here. TORMELSANG_E2E_CLOCK (real,
# or a rate) takes the place of every test's choice.
clock_rate=1
program_clock=()
# What no clock shortens: a click reaching the program, its painting, a
# snapshot, on a loaded machine; as long as a game's first light may take to
# show on the real clock.
latency_ms=1500

# Chooses the program's clock, RATE times as fast as the real one ("real"
# for 1) for PROGRAM, and says which. libfaketime's shared memory, left
# behind by a program that is killed, must go into the test's own /dev/shm:
# without namespaces the program keeps the real clock.
use_clock() {
  local rate=${TORMELSANG_E2E_CLOCK:-$1} program=${2:-} library
  [[ $rate =~ ^(real|[1-9][0-9]*)$ ]] || fail "no clock named $rate"
  if [[ $rate == real || $rate == 1 ]]; then
    echo "clock: real"
    return
  fi
  if [[ $isolated != yes || ! -d /dev/shm ]]; then
    echo "clock: real (no /dev/shm of the test's own for libfaketime)"
    return
  fi
  library=$(dpkg -L "libfaketime:$(dpkg --print-architecture)" 2>/dev/null | grep '/faketime/libfaketime\.so\.1$') ||
    library=
  if [[ -z $library ]]; then
    echo "clock: real (libfaketime is not installed)"
    return
  fi
  clock_rate=$rate
  # Files keep their real times (NO_FAKE_STAT): with their times moved too,
  # one start in five under load never mapped its window.
  program_clock=(LD_PRELOAD="$library${LD_PRELOAD:+:$LD_PRELOAD}" FAKETIME="+0 x$rate" NO_FAKE_STAT=1)
  # AddressSanitizer wants its runtime first among the libraries; a
  # library preloaded before it intercepts nothing that it does.
  [[ $(ldd "$program" 2>/dev/null || true) != *libasan* ]] ||
    program_clock+=(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
  echo "clock: ${rate}x faster (libfaketime)"
}
# A time of the game in real milliseconds: for what must not come sooner.
game_ms() { echo $(( $1 / clock_rate )); }
# A deadline of the game in real milliseconds: for what must come by then,
# with the machine's own latency where the clock is faster.
deadline_ms() { echo $(( clock_rate == 1 ? $1 : $1 / clock_rate + latency_ms )); }

# Repeats a condition every 50 ms until it holds, or fails after MS ms.
within() {
  local ms=$1 what=$2; shift 2
  local deadline=$(( $(now_ms) + ms ))
  until "$@"; do
    (( $(now_ms) < deadline )) || fail "not seen within $ms ms: $what"
    sleep 0.05
  done
}

wm_ready() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]]; }

# A session bus of the test's own, for assistive technology: sets
# DBUS_SESSION_BUS_ADDRESS.
start_session_bus() {
  needs dbus-daemon
  exec {busfd}<> <(:)
  dbus-daemon --session --nofork --print-address="$busfd" >"$work/dbus.log" 2>&1 &
  pids+=($!)
  read -r -t $((setup_ms / 1000)) DBUS_SESSION_BUS_ADDRESS <&"$busfd" || fail "no session bus"
  export DBUS_SESSION_BUS_ADDRESS
}

# A virtual screen (1024x768 unless given) with a window manager and a session
# bus for assistive technology.
start_display() {
  needs Xvfb xdpyinfo dbus-daemon xprop "${window_manager_tools[@]}"
  start_screen "$@"
  start_session_bus
  start_window_manager
  within "$setup_ms" "the window manager" wm_ready
}
# Its settings and log are the test's own, not the user's. A session built on
# this one may start another, and names what it runs in window_manager_tools.
window_manager_tools=(openbox)
start_window_manager() {
  XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache openbox --sm-disable >"$work/openbox.log" 2>&1 &
  window_manager_pid=$!
  pids+=($!)
}
# The display without its window manager, for a test whose windows must show
# as their programs map them. The server has let go of the window manager
# once the window it names itself by is gone.
end_window_manager() {
  local named
  named=$(xprop -root _NET_SUPPORTING_WM_CHECK | awk '/window id/ {print $NF}')
  kill "$window_manager_pid"
  wait "$window_manager_pid" 2>/dev/null || true
  within "$setup_ms" "the window manager's end" window_gone "$named"
}
window_gone() { ! xwininfo -id "$1" >/dev/null 2>&1; }

# The virtual screen alone: sets DISPLAY.
start_screen() {
  needs Xvfb xdpyinfo
  local size=${1:-1024x768} number=0
  # Xvfb keeps its screen in a file, as an X window dump: a snapshot is a
  # read of it, with no client asking the server for the picture. The
  # pointer, which the file would show wherever a click left it, is not
  # drawn.
  mkdir -p "$work/framebuffer"
  framebuffer=$work/framebuffer/Xvfb_screen0
  # An X server resets when its last client leaves, and compiles its keymap
  # again: the probe below would be that client, and the window manager
  # would meet a server in the middle of its reset.
  local screen=(-screen 0 "${size}x24" -fbdir "$work/framebuffer" -nocursor -nolisten tcp -noreset)
  # Xvfb writes its display's number to this pipe once it listens.
  exec {displayfd}<> <(:)
  if [[ $isolated == yes ]]; then
    Xvfb ":$number" -displayfd "$displayfd" "${screen[@]}" >"$work/xvfb.log" 2>&1 &
    pids+=($!)
  else
    # Without namespaces Xvfb picks a free display. Servers that start
    # together probe the same numbers without a lock file and can take over
    # each other's socket: the tests' servers start one at a time.
    # Shared by every user: made writable by all, and locked read-only.
    local lock=/tmp/tormelsang-e2e-display.lock
    [[ -e $lock ]] || (umask 0 && : >>"$lock")
    exec {startlock}<"$lock"
    flock "$startlock"
    Xvfb -displayfd "$displayfd" "${screen[@]}" {startlock}>&- >"$work/xvfb.log" 2>&1 &
    pids+=($!)
  fi
  read -r -t $((setup_ms / 1000)) number <&"$displayfd" || fail "Xvfb did not start"
  [[ $isolated == yes ]] || exec {startlock}>&-
  export DISPLAY=":$number"
  xdpyinfo >/dev/null 2>&1 || fail "Xvfb gave display $DISPLAY, which does not answer"
}

# Sets frame (left right top bottom), the outer size, and the client origin on
# screen (cx, cy) of the program's window. The outer place (outer_left,
# outer_top) is for the tests that source this file.
# shellcheck disable=SC2034
read_window() {
  read -r frame_left frame_right frame_top frame_bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null |
    tr -d ',' | awk '/=/ {print $3, $4, $5, $6}')
  read -r cx cy width height < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  outer_width=$((width + frame_left + frame_right))
  outer_height=$((height + frame_top + frame_bottom))
  outer_left=$((cx - frame_left))
  outer_top=$((cy - frame_top))
}
framed() { [[ $(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null) == *=* ]]; }
# The framed window stays put for half a second: a window that passes a place
# on the way elsewhere has not settled there.
settled() {
  local before
  read_window
  before="$outer_left $outer_top $outer_width $outer_height"
  sleep 0.5
  read_window
  [[ $before == "$outer_left $outer_top $outer_width $outer_height" ]]
}
at_designed_size() { read_window; [[ ${outer_width}x$outer_height == 579x453 ]]; }

# Starts the program (settings for its environment, then the command) and
# waits for its window, framed by the window manager; sets program_pid and
# window.
launch_program() {
  needs xdotool xprop xwininfo
  env -u QT_QPA_PLATFORM "${program_clock[@]}" "$@" >"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  within "$setup_ms" "the program's window" find_window
  within "$setup_ms" "the window manager's frame" framed
}

# Sets window to the program's window where it shows. xdotool gives up on
# the first window that vanishes while it looks (BadWindow), as windows do
# while programs start: a search that fails is only asked again. Other
# windows can carry the title: the frames that mutter from 44 on draws in a
# client of its own, and the window of a program just killed, which stays
# until its process is gone (seen with the sanitized build on a loaded
# machine). The program's window is the one that names the program's
# process as its own (_NET_WM_PID, which Qt and Wine alike set).
find_window() {
  local found candidate
  found=$(xdotool search --onlyvisible --name '^kolvan 12 ; Tormelsang$' 2>/dev/null) || return 1
  for candidate in $found; do
    [[ $(xprop -id "$candidate" _NET_WM_PID 2>/dev/null) == "_NET_WM_PID(CARDINAL) = $program_pid" ]] || continue
    window=$candidate
    return 0
  done
  return 1
}

# Starts the program and waits for its window, framed and fitted to its
# designed outer size; sets program_pid, window and the controls' places.
start_program() {
  launch_program QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
  within "$setup_ms" "the window at its designed size" at_designed_size
  read_controls
}

# Asks assistive technology about the program's window (see controls.py).
controls() { /usr/bin/python3 "$here/controls.py" "$program_pid" "$@"; }

# The controls as assistive technology reports them, in client coordinates:
# control[NAME]="left top width height" for Panel1..Panel8, Start, box (the
# rhyme's group box) and the label.
declare -A control
read_controls() {
  local name role x y w h
  local source=("$program_pid" geometry)
  # Wine reaches no assistive technology on Linux: its window is read from
  # the description.
  if [[ ${controls_from:-} == description ]]; then
    source=(design "$here/../../src/kolvan12_Tormelsang.ui" "$cx" "$cy")
  else
    needs python3:pyatspi /usr/libexec/at-spi-bus-launcher
  fi
  while read -r role x y w h name; do
    case $role in
      frame) continue ;;
      panel) name=box ;;
      label) [[ $name == Panel? ]] || name=label ;;
    esac
    control[$name]="$((x - cx)) $((y - cy)) $w $h"
  done < <(/usr/bin/python3 "$here/controls.py" "${source[@]}") || fail "assistive technology cannot read the window"
  [[ -n ${control[Start]:-} && -n ${control[Panel8]:-} && -n ${control[box]:-} ]] ||
    fail "the window's controls were not all found: ${!control[*]}"
}

# Every snapshot is decoded once, by a reader that stays for the whole test
# and answers each question about it (see pixels.py). It is no child of the
# test's shell, so that a test which waits for all of its servers does not
# wait for it.
needs /usr/bin/python3
mkfifo "$work/pixels.in" "$work/pixels.out"
(/usr/bin/python3 "$here/pixels.py" <"$work/pixels.in" >"$work/pixels.out" 2>"$work/pixels.log" &
  echo $! >"$work/pixels.pid")
exec {pixels_in}>"$work/pixels.in" {pixels_out}<"$work/pixels.out"
pixels_pid=$(<"$work/pixels.pid")
# Asks the reader; its answer on standard output.
pixels() {
  local answer
  echo "$*" >&"$pixels_in"
  read -r answer <&"$pixels_out" || fail "the snapshot reader has gone"
  [[ $answer != error:* ]] || fail "snapshot: ${answer#error: }"
  echo "$answer"
}

# The screen as it is now, read by the reader.
snap() { pixels load "$framebuffer" >/dev/null; }

# "R G B" of the last snapshot at a point of the window's client area.
rgb_at() { pixels rgb $((cx + $1)) $((cy + $2)); }
lightness() { local c; read -ra c <<<"$1"; echo $(( c[0] + c[1] + c[2] )); }

# A region of the last snapshot, saved as NAME.ppm: "rhyme" is the inside
# of the rhyme's box, clear of its frame.
crop_rhyme() {
  local b
  read -ra b <<<"${control[box]}"
  pixels crop "$work/$1.ppm" $((cx + b[0] + 3)) $((cy + b[1] + 5)) $((b[2] - 6)) $((b[3] - 8)) >/dev/null
}
same_picture() { cmp -s "$work/$1.ppm" "$work/$2.ppm"; }

# The window's own colour, where no control covers it.
window_colour() { rgb_at 4 4; }
# Panel N's light bevel edge (middle of its left side) and its face (just
# inside the bevel, clear of the caption).
bevel_of() { local p; read -ra p <<<"${control[Panel$1]}"; rgb_at "${p[0]}" $((p[1] + p[3] / 2)); }
face_of() { local p; read -ra p <<<"${control[Panel$1]}"; rgb_at $((p[0] + 4)) $((p[1] + p[3] / 2)); }
panel_gone() { [[ $(bevel_of "$1") == "$(window_colour)" && $(face_of "$1") == "$(window_colour)" ]]; }
# The light, "R G B" of the layer's clLime (0x00BBGGRR), read where the layer
# defines it.
lime=$(grep -o 'clLime = 0x[0-9A-Fa-f]*' "$here/../../formkit/Colors.h") || fail "no clLime in formkit/Colors.h"
lit_colour="$((${lime##* } & 255)) $((${lime##* } >> 8 & 255)) $((${lime##* } >> 16 & 255))"
lit() { [[ $(face_of "$1") == "$lit_colour" ]]; }
all_gone() { for n in 1 2 3 4 5 6 7 8; do panel_gone $n || return 1; done; }

# The click is timed before it is sent, and xdotool's pause after a click
# (100 ms) is left out: the game is under way by the time xdotool returns.
click_start() {
  local s
  read -ra s <<<"${control[Start]}"
  xdotool mousemove --sync $((cx + s[0] + s[2] / 2)) $((cy + s[1] + s[3] / 2))
  clicked=$(now_ms)
  xdotool click --delay 0 1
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

program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

# A game's pauses keep a processor busy; once it is over the program sleeps
# in its event loop. Idle: under 20 ms of processor time in 200 ms.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$program_pid/stat"; }
program_idle() {
  local before after
  before=$(cpu_ticks); sleep 0.2; after=$(cpu_ticks)
  (( (after - before) * 1000 / $(getconf CLK_TCK) < 20 ))
}

# A whole game as a viewer follows it: the places at rest, the first one lit
# at once, Panel5 gone after the first round and every place after the last,
# the rhyme's box showing "ab" at the end, and the program still there.
watch_a_whole_game() {
  snap
  local rest
  rest=$(window_colour)
  for n in 1 2 3 4 5 6 7 8; do
    (( $(lightness "$(bevel_of $n)") > $(lightness "$rest") )) || fail "panel $n shows no raised bevel: $(bevel_of $n)"
    [[ $(face_of $n) == "$rest" ]] || fail "panel $n is not at rest: $(face_of $n)"
  done
  crop_rhyme design

  click_start
  await "$(deadline_ms 1500)" "Panel1 lit" lit 1
  await "$(deadline_ms 4000)" "Panel5 gone after the first round" panel_gone 5
  (( $(since_click) >= $(game_ms 1900) )) || fail "Panel5 went after only $(since_click) ms"
  ! panel_gone 1 || fail "Panel1 went in the first round"
  crop_rhyme ab
  same_picture ab design && fail "the label still shows its design text after the first round"

  await "$(deadline_ms 30000)" "every panel gone" all_gone
  (( $(since_click) >= $(game_ms 21000) )) || fail "the last panel went after only $(since_click) ms"
  within "$(deadline_ms 5000)" "the game over" program_idle
  snap
  crop_rhyme end
  same_picture end ab || fail "the label does not show \"ab\" after the game"
  kill -0 "$program_pid" || fail "the program ended by itself"
}

# A close through the window manager while a game plays: the window stays
# until the game is over, then the program ends successfully.
close_during_a_game() {
  click_start
  await "$(deadline_ms 1500)" "Panel1 lit" lit 1
  needs wmctrl
  wmctrl -c 'kolvan 12 ; Tormelsang'

  await "$(deadline_ms 4000)" "Panel5 gone after the first round" panel_gone 5
  within "$(deadline_ms 1000)" "the window still open during the game" find_window

  within "$(deadline_ms 40000)" "the program's end after the game" program_ended
  local status=0
  wait "$program_pid" || status=$?
  (( status == 0 )) || fail "the program ended with status $status"
  (( $(since_click) >= $(game_ms 21000) )) ||
    fail "the program ended $(since_click) ms after the click, before the game was over"
}
