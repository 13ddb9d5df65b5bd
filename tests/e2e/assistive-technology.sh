#!/usr/bin/env bash
# A screen reader's user meets the window as a frame with its places, the
# rhyme and Start; pressing Start through its action starts a game, and the
# places' names change to the children's while the count goes round. Each
# press starts a game at once, however close they come.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "PROGRAM" "$@"
source "$(dirname "$0")/session.sh"

use_clock real
start_display
start_program "$1"
tree=$(controls tree)
# What a user reaches: the frame, the eight places under it in their order,
# Start and the rhyme, and nothing else with a name. Whether the rhyme sits
# in a group of its own is Qt's choice.
window="0 frame 'kolvan 12 ; Tormelsang'"
places=$(printf "1 label 'Panel%d'\n" {1..8})
named=$(grep -v " ''$" <<<"$tree")
if ! [[ $(head -n 1 <<<"$named") == "$window" && $(grep '^1 label ' <<<"$named" | head -n 8) == "$places" &&
        $(wc -l <<<"$named") -eq 11 ]] ||
   ! grep -qx "1 push button 'Start'" <<<"$named" ||
   ! grep -Eqx "[1-9][0-9]* label 'ein Blatt fällt ab'" <<<"$named"; then
  fail "the accessible tree is:
$tree"
fi

controls press Start
clicked=$(now_ms)
# Panel1 is lit for half a second only: it is looked for before the names,
# whose reading may take longer on a loaded machine.
await "$(deadline_ms 1500)" "Panel1 lit" lit 1
children() { [[ $(controls names | paste -sd ' ') == "Ovra Tavoran Rivu Mibo Falto Ubek Hovi Ezu" ]]; }
within 5000 "the children's names read out" children

# Five presses a twentieth of a second apart start five games, each inside
# the one before, and each lights Ovra's place as it starts; no game of one
# press lights it again within a second. The first lights well before the
# tenth of a second by which a click put off would come.
heard=$work/heard
/usr/bin/python3 "$here/announcements.py" listen "$heard" 6000 &
listener=$!
pids+=("$listener")
listening() { [[ -e $heard.ready ]]; }
within "$setup_ms" "the listener on the accessibility bus" listening
pressed=$(controls press Start 5 50)
wait "$listener" || fail "the listener failed"
lit=$(awk -F '\t' -v from="$pressed" '$2 == "selected" && $3 == "Ovra" && $1 >= from && $1 < from + 1000 {
  print $1 - from }' "$heard")
if [[ $(grep -c . <<<"$lit") != 5 || $(head -n 1 <<<"$lit") -ge 100 ]]; then
  fail "five presses from $pressed lit Ovra's place at (ms after the first):
${lit:-never}
what was heard:
$(cat "$heard")"
fi
echo "1 passed, 0 failed"
