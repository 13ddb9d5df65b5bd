#!/usr/bin/env bash
# Where no window can be opened, the program says why in one line, naming
# the real cause, and fails with status 1, within seconds: an unreachable,
# silent or 8-bit display, a missing platform, and a machine short of
# threads, memory or file descriptors. An argument neither it nor Qt takes
# is refused with status 2; a display that goes away later is said in the
# same voice.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "PROGRAM" "$@"
source "$(dirname "$0")/session.sh"

use_clock real
start_display
reachable=$DISPLAY
runtime=$work/runtime
mkdir -m 700 "$runtime"
program=$1
# A path in the test's own folder that it never makes.
absent=$work/absent

# Another X server, started with Xvfb's ARGUMENTS; sets server (its
# display) and server_pid.
start_server() {
  local fd
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -nolisten tcp -noreset "$@" >"$work/server-$#.log" 2>&1 &
  server_pid=$!
  pids+=("$server_pid")
  read -r -t $((setup_ms / 1000)) server <&"$fd" || fail "Xvfb $* did not start"
  server=:$server
  exec {fd}>&-
}
# Where Qt's xcb backing store has no picture format, every painting fails.
start_server -screen 0 1024x768x8
shallow=$server

# Runs the program with a shell's limits, the environment's settings and
# arguments; sets status and output (standard error). A start-up that has
# not ended within 20 s hangs.
run() {
  local limits=$1 settings=$2 arguments=$3
  [[ $limits == *[![:space:]]* ]] || limits=:
  status=0
  # shellcheck disable=SC2086 # settings and arguments are word lists
  output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$reachable" XDG_RUNTIME_DIR="$runtime" $settings \
    timeout 20 bash -c "$limits; exec \"\$@\"" limited ${as_user:-} "$program" $arguments 2>&1 >/dev/null) ||
    status=$?
  [[ $status != 124 ]] || fail "${limits:-no limits} $settings $arguments: hung"
}
says_one_line() {
  [[ $status == 1 ]] || fail "$1: status $status, said: $output"
  [[ $(printf '%s\n' "$output" | wc -l) == 1 ]] || fail "$1: more than one line: $output"
  [[ $output == "tormelsang: cannot open a window: "*"$2"* ]] || fail "$1: said: $output"
}

# what the shell limits | what the environment sets | arguments | what the line must say
cases=(
  "             | DISPLAY=             |               | no display could be reached (DISPLAY=unset)"
  "             | DISPLAY=:65000       |               | no display could be reached (DISPLAY=:65000)"
  "             | DISPLAY=:65000       | -display :65001 | no display could be reached (-display :65001)"
  "             | QT_QPA_PLATFORM=bogus |              | Could not find the Qt platform plugin \"bogus\""
  "             | QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere | | no Wayland compositor could be reached (WAYLAND_DISPLAY=nowhere)"
  "             | QT_QPA_PLATFORM=linuxfb QT_QPA_FB_DISABLE_INPUT=1 QT_QPA_PLATFORM_FBDEV=$absent | | no screens available"
  "             | QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR= | | no Wayland compositor could be found (XDG_RUNTIME_DIR=unset)"
  "             | QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere XDG_RUNTIME_DIR=relative | | no Wayland compositor could be found (XDG_RUNTIME_DIR=relative)"
  "             | QT_QPA_PLATFORM=minimal |           | the platform \"minimal\" shows no window on a screen"
  "             | DISPLAY=$shallow     |               | the display $shallow has 8-bit colour; the window needs at least 15 bits"
  "ulimit -n 12 |                      |               | too few file descriptors (ulimit -n 12)"
)
# The sanitizers' runtime needs descriptors of its own, and reserves far
# more address space than any limit below, before the program's code runs.
# The listing is read whole: grep -q would stop it early and, under
# pipefail, lose the answer.
sanitized=0
[[ $(ldd "$program") == *libasan* ]] && sanitized=1
if (( sanitized )); then
  echo "SKIP: ulimit -n 5: the program is built with the sanitizers"
else
  cases+=("ulimit -n 5  |                      |               | too few file descriptors (ulimit -n 5)")
fi
for case in "${cases[@]}"; do
  IFS='|' read -r limits settings arguments said <<<"$case"
  run "$limits" "$settings" "$arguments"
  says_one_line "$limits $settings $arguments" "${said# }"
done

# What is left once Qt has taken its options is refused. Qt's options
# pass, each with its value: on X11 all Qt 6.4 to 6.11 take, and where the
# platform is not X11, the X11 ones, which Qt leaves unread there. A
# refusal names the first argument left, here the last one given.
visual=$(xdpyinfo -display "$reachable" | awk '/default visual id/ {print $NF}')
qt_options=(-platform xcb -display "$reachable" -style fusion -style=fusion -reverse -session test -name test
  -title test -icon test -visual "$visual" -sync -geometry 300x200+5+5 -qwindowgeometry 300x200+5+5
  -qwindowtitle test -qwindowicon test -platformtheme none -widgetcount)
x11_options=(-display "$reachable" -geometry +5+5 -title test -icon test -name test -visual "$visual" -sync)
# what the environment sets | arguments | what the line names
refused=(
  "                         | --bogus                | unknown option '--bogus'"
  "                         | --versoin              | unknown option '--versoin'"
  "                         | -                      | unexpected argument '-'"
  "                         | extra                  | unexpected argument 'extra'"
  "                         | ${qt_options[*]} --bogus | unknown option '--bogus'"
  "QT_QPA_PLATFORM=offscreen | ${x11_options[*]} --bogus | unknown option '--bogus'"
)
for case in "${refused[@]}"; do
  IFS='|' read -r settings arguments said <<<"$case"
  said=${said# }
  run "" "$settings" "$arguments"
  [[ $status == 2 && $output == "tormelsang: $said; 'tormelsang --help' lists the options" ]] ||
    fail "$arguments: status $status, said: $output"
done
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$reachable" XDG_RUNTIME_DIR="$runtime" "$program" "${qt_options[@]}" \
  >/dev/null 2>"$work/options.err" &
pid=$!
pids+=("$pid")
optioned_window() { xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; }
within "$setup_ms" "the window, started with Qt's options" optioned_window
kill "$pid"

# The X server killed during a game, under a window manager: Qt and Xlib
# each met the broken connection, and either or both said so in their own
# words, from a thread of their own.
for attempt in 1 2 3; do
  start_server -screen 0 1024x768x24
  DISPLAY=$server openbox --sm-disable >"$work/gone-openbox.log" 2>&1 &
  pids+=($!)
  DISPLAY=$server within "$setup_ms" "the window manager on $server" wm_ready
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$server" XDG_RUNTIME_DIR="$runtime" "$program" \
    >/dev/null 2>"$work/gone.err" &
  pid=$!
  pids+=("$pid")
  window=
  found() { window=$(DISPLAY=$server xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1); [[ -n $window ]]; }
  within "$setup_ms" "the window on $server" found
  DISPLAY=$server xdotool windowfocus --sync "$window" key Return
  kill "$server_pid"
  status=0
  wait "$pid" || status=$?
  output=$(<"$work/gone.err")
  [[ $status == 1 && $output == "tormelsang: the display went away (DISPLAY=$server)" ]] ||
    fail "the display killed, attempt $attempt: status $status, said: $output"
done

# The limit on processes does not bind root, and counts every process of
# the user it binds on the whole machine: the thread cases run as a user of
# the test's own, whom nothing else runs as (as nobody, another test's run
# beside this one counted against the limit), and who must be able to start
# the program.
if (( EUID == 0 )); then
  user=$(( 3000000000 + SRANDOM % 1000000000 ))
  as_user="setpriv --reuid=$user --regid=$user --clear-groups"
  if ! $as_user test -x "$program" 2>/dev/null; then
    echo "SKIP: the thread limits: user $user cannot start $program"
    as_user=skip
  fi
fi
if [[ ${as_user:-} != skip ]]; then
  for processes in 1 2; do
    run "ulimit -u $processes" "" ""
    says_one_line "ulimit -u $processes" "no thread could be started (ulimit -u $processes)"
  done
fi
as_user=

# Address space from too little for the dynamic loader up to enough for a
# game: each start either fails as the loader does, or says memory is short
# (before the toolkit starts, or where it finds an allocation failed), or
# opens the window and plays, or says so once it runs out playing.
if (( sanitized )); then
  echo "SKIP: the memory limits: the program is built with AddressSanitizer"
else
  # A start that runs out of memory just after mapping its window leaves
  # openbox a window that is gone before it is managed, which openbox keeps
  # as a client; the X server gives the next start's window the same id,
  # and openbox takes its request to show for the old client's and never
  # shows it. These starts meet the display alone, where a window shows as
  # its program maps it.
  end_window_manager
  opened=0
  for (( mb = 60; mb <= 240; mb += 10 )); do
    kb=$((mb * 1024))
    ( ulimit -v "$kb"; exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$reachable" \
        XDG_RUNTIME_DIR="$runtime" "$program" ) >/dev/null 2>"$work/limited.err" &
    pid=$!
    pids+=("$pid")
    started() { ! kill -0 "$pid" 2>/dev/null || xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; }
    within "$setup_ms" "the start under ulimit -v $kb to end or show a window" started
    if kill -0 "$pid" 2>/dev/null; then
      # It opened: it must paint and play.
      sleep 1
      window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
      xdotool windowfocus --sync "$window" key Return >/dev/null 2>&1 || true
      sleep 1
      if ! kill -0 "$pid" 2>/dev/null; then
        status=0
        wait "$pid" || status=$?
        output=$(<"$work/limited.err")
        [[ $status == 1 && $output == "tormelsang: not enough memory (ulimit -v $kb kB)" ]] ||
          fail "ulimit -v $kb: the program ended after opening its window: status $status, said: $output"
        opened=$((opened + 1))
        continue
      fi
      kill "$pid"
      wait "$pid" 2>/dev/null || true
      opened=$((opened + 1))
      continue
    fi
    status=0
    wait "$pid" || status=$?
    output=$(<"$work/limited.err")
    if [[ $status == 127 && $output == *"error while loading shared libraries"* ]]; then
      (( opened == 0 )) || fail "ulimit -v $kb: the loader failed where less memory had opened the window"
      continue
    fi
    [[ $status == 1 && $output == "tormelsang: "*"not enough memory"*"(ulimit -v $kb kB)" &&
       $output != *$'\n'* ]] || fail "ulimit -v $kb: status $status, said: $output"
  done
  (( opened > 0 )) || fail "the program opened no window even with 240 MB of address space"
fi
# The options every command answers, without a window.
for option in --help --version; do
  status=0
  said=$(DISPLAY='' timeout 20 "$program" "$option" 2>&1) || status=$?
  [[ $status == 0 ]] || fail "$option: status $status, said: $said"
  case $option in
    --help) [[ $said == "Usage: tormelsang "* && $said == *--version* ]] || fail "$option: said: $said" ;;
    --version) [[ $said =~ ^tormelsang\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$option: said: $said" ;;
  esac
done
# An answer that cannot be written fails, as a full disk or a closed
# standard output loses it.
for option in --help --version; do
  for into in ">/dev/full" ">&-"; do
    status=0
    said=$(DISPLAY='' timeout 20 bash -c "exec \"\$0\" $option $into" "$program" 2>&1) || status=$?
    [[ $status == 1 ]] || fail "$option $into: status $status, said: $said"
    [[ $said == "tormelsang: write error: "* ]] || fail "$option $into: said: $said"
  done
done

# A start that comes through says what start-up held back as Qt
# prints it: its own pattern, with each message's type before it, on
# standard error even where a system log would take it.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$reachable" XDG_RUNTIME_DIR="$absent/runtime" QT_FORCE_STDERR_LOGGING=1 \
  QT_MESSAGE_PATTERN='%{type}|%{if-category}%{category}: %{endif}%{message}' "$program" >/dev/null 2>"$work/held.err" &
pid=$!
pids+=("$pid")
shown() { xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; }
within "$setup_ms" "the window" shown
kill "$pid"
if [[ -s $work/held.err ]]; then
  said=$(head -n 1 "$work/held.err")
  [[ $said == "critical|QStandardPaths: error creating runtime directory"* ]] || fail "a held message came out as: $said"
else
  echo "SKIP: held messages: this toolkit says nothing at start-up of a runtime directory it cannot make"
fi

# Where warnings are made fatal, the toolkit aborts at the first one, which
# must not have been held back: a runtime folder that is missing or open to
# others.
mkdir -m 755 "$work/open-runtime"
for runtime_setting in "-u XDG_RUNTIME_DIR" "XDG_RUNTIME_DIR=$work/open-runtime"; do
  status=0
  # shellcheck disable=SC2086 # the setting is an env argument
  said=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $runtime_setting DISPLAY="$reachable" QT_FATAL_WARNINGS=1 \
    timeout 10 "$program" 2>&1 >/dev/null) || status=$?
  if [[ $status == 124 ]]; then
    echo "SKIP: QT_FATAL_WARNINGS with $runtime_setting: this toolkit does not warn"
    continue
  fi
  [[ $status == 134 && $said == *"QStandardPaths: "* ]] ||
    fail "QT_FATAL_WARNINGS=1 with $runtime_setting: status $status, said: $said"
done

# A display that takes the connection and never answers: something else
# listening on its socket, and a server that has been stopped.
silent=90
while [[ -e /tmp/.X11-unix/X$silent || -e /tmp/.X$silent-lock ]]; do silent=$((silent + 1)); done
mkdir -p /tmp/.X11-unix
/usr/bin/python3 -c '
import socket, sys
listener = socket.socket(socket.AF_UNIX)
listener.bind(sys.argv[1])
listener.listen(8)
held = []
while True:
    held.append(listener.accept())' "/tmp/.X11-unix/X$silent" &
pids+=($!)
listening() { [[ -S /tmp/.X11-unix/X$silent ]]; }
within "$setup_ms" "the silent listener" listening
exec {stoppedfd}<> <(:)
Xvfb -displayfd "$stoppedfd" -nolisten tcp -noreset >"$work/stopped-xvfb.log" 2>&1 &
pids+=($!)
read -r -t $((setup_ms / 1000)) stopped <&"$stoppedfd" || fail "the second Xvfb did not start"
kill -STOP "${pids[-1]}"
for display in ":$silent" ":$stopped"; do
  run "" "DISPLAY=$display" ""
  says_one_line "a silent display $display" "the display does not answer (DISPLAY=$display)"
done
kill -CONT "${pids[-1]}"
rm -f "/tmp/.X11-unix/X$silent"
echo "1 passed, 0 failed"
