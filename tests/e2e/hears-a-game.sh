#!/usr/bin/env bash
# A screen reader's user starts a game with Space and hears the first round
# child by child and word by word, and the child who leaves; Start keeps the
# keyboard focus. A game started inside it hears its first word, though the
# rhyme already shows it. Arguments: the program, the version of the Qt it was built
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
listening() { [[ -e $1.ready ]]; }
within "$setup_ms" "the listener on the accessibility bus" listening "$heard"

# The press is timed before it is sent, never after: the program may have
# answered it by the time xdotool returns.
xdotool windowactivate --sync "$window"
pressed=$(now_ms)
xdotool key space
wait "$listener" || fail "the listener failed"
/usr/bin/python3 "$here/announcements.py" check "$heard" "$pressed" "$2" "$clock_rate" ||
  fail "assistive technology did not hear the first round"

# Start pressed as the rhyme says "ein": the new game's first word is "ein"
# again, which Qt alone would not tell, as the label's name does not change.
nested=$work/nested
/usr/bin/python3 "$here/announcements.py" listen "$nested" "$(deadline_ms 5000)" ein &
listener=$!
pids+=("$listener")
within "$setup_ms" "the second listener on the accessibility bus" listening "$nested"
wait "$listener" || fail "the second listener failed"
words=$(awk -F '\t' '$2 == "pressed" { pressed = 1 }
  pressed && $2 == "renamed" && $3 ~ /^(ein|Blatt|fällt|ab)$/ { print $3 }' "$nested" | head -n 2 | paste -sd ' ')
[[ $words == "ein Blatt" ]] || fail "the game started as the rhyme said \"ein\" began with \"${words}\":
$(cat "$nested")"
echo "1 passed, 0 failed"
