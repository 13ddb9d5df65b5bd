#!/usr/bin/env bash
# A screen reader's user starts a game with Space and hears the first round
# child by child and word by word, and the child who leaves; Start keeps the
# keyboard focus. Arguments: the program, the version of the Qt it was built
# with (which decides whether announcements are due).
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "PROGRAM QT_VERSION" "$@"
source "$(dirname "$0")/session.sh"

use_clock 2 "$1"
start_display
start_program "$1"
heard=$work/heard
/usr/bin/python3 "$here/announcements.py" listen "$heard" "$(deadline_ms 6000)" &
listener=$!
pids+=("$listener")
listening() { [[ -e $heard.ready ]]; }
within "$setup_ms" "the listener on the accessibility bus" listening

# The press is timed before it is sent, never after: the program may have
# answered it by the time xdotool returns.
xdotool windowactivate --sync "$window"
pressed=$(now_ms)
xdotool key space
wait "$listener" || fail "the listener failed"
/usr/bin/python3 "$here/announcements.py" check "$heard" "$pressed" "$2" "$clock_rate" ||
  fail "assistive technology did not hear the first round"
echo "1 passed, 0 failed"
