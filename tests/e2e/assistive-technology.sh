#!/usr/bin/env bash
# A screen reader's user meets the window as a frame with its places, the
# rhyme and Start; pressing Start through its action starts a game, and the
# places' names change to the children's.
set -euo pipefail
source "$(dirname "$0")/session.sh"

start_display
start_program "$1"
tree=$(/usr/bin/python3 "$here/controls.py" tree)
expected="0 frame 'kolvan 12 ; Tormelsang'
1 label 'Panel1'
1 label 'Panel2'
1 label 'Panel3'
1 label 'Panel4'
1 label 'Panel5'
1 label 'Panel6'
1 label 'Panel7'
1 label 'Panel8'
1 push button 'Start'
1 panel ''
2 label 'ein Blatt fällt ab'"
[[ $tree == "$expected" ]] || fail "the accessible tree is:
$tree"

/usr/bin/python3 "$here/controls.py" press Start
clicked=$(now_ms)
# Panel1 is lit for half a second only: it is looked for before the names,
# whose reading may take longer on a loaded machine.
await 1500 "Panel1 lit" lit 1
children() { [[ $(/usr/bin/python3 "$here/controls.py" names | paste -sd ' ') == "Ovra Tavoran Rivu Mibo Falto Ubek Hovi Ezu" ]]; }
within 5000 "the children's names read out" children
echo "1 passed, 0 failed"
