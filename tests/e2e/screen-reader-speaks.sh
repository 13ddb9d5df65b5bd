#!/usr/bin/env bash
# A screen reader's user starts a game with Space and hears the first round
# child by child and word by word, and the child who leaves: Orca itself,
# headless, with what it says written to its debug log. Skipped where Orca
# is not installed. Argument: the program.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "PROGRAM" "$@"
command -v orca >/dev/null || { echo "skipped: Orca is not installed (Debian package orca)"; exit 77; }
source "$(dirname "$0")/session.sh"
# Orca starts once for each user, and only its --replace, which ends the
# others, would start another: outside namespaces of the test's own it
# meets the user's Orca.
if [[ $isolated != yes ]] && pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "skipped: an Orca of this user runs, and this test has no namespaces of its own"
  exit 77
fi

# A screen reader speaks in real time: a faster game would cut its words off.
use_clock real
start_display
start_program "$1"
# Orca's settings are the test's own, and it speaks English. It spawns no
# speech server, which would outlive the test: what it says is in its log.
# Orca writes its log in blocks, but line by line to a terminal: it is given
# one (script's), which copies the log to a file as it comes.
spoken=$work/orca.log
HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data LANG=C.UTF-8 \
  SPEECHD_CMD=$(type -P false) SHELL=/bin/sh script -qfec "orca --debug-file=/dev/tty" /dev/null >"$spoken" 2>&1 </dev/null &
pids+=($!)
said() { grep -aq "SPEECH OUTPUT: '$1" "$spoken"; }
xdotool windowactivate --sync "$window"
within "$setup_ms" "Orca telling Start" said "Start"

xdotool key space
# The first round and the first beat of the second take 3.3 s; the check
# tells what was said, Ubek or not.
deadline=$(( $(now_ms) + 10000 ))
until said ".*Ubek" || (( $(now_ms) > deadline )); do sleep 0.1; done
/usr/bin/python3 "$here/announcements.py" spoken "$spoken" || fail "the screen reader did not say the first round"
echo "1 passed, 0 failed"
