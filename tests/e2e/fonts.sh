#!/usr/bin/env bash
# With a private font configuration that offers only some faces: where the
# one found does not fit the window's text in its boxes, the program takes
# one that does, or says which faces are missing; where no face can draw
# the text at all, it says so.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "PROGRAM" "$@"
source "$(dirname "$0")/session.sh"

dejavu=/usr/share/fonts/truetype/dejavu
symbols=/usr/share/fonts/opentype/urw-base35/StandardSymbolsPS.otf
needs "$symbols"
# Sets FONTCONFIG_FILE to a configuration that finds only the named faces:
# DejaVu's by name, others by their file.
only_faces() {
  local folder
  folder=$(mktemp -d "$work/faces.XXXX")
  for face in "$@"; do
    [[ $face == /* ]] || face=$dejavu/$face.ttf
    ln -s "$face" "$folder/"
  done
  cat >"$folder/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>$folder</dir><cachedir>$folder/cache</cachedir></fontconfig>
CONF
  export FONTCONFIG_FILE=$folder/fonts.conf
}
stop_program() {
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
}
said() { grep '^tormelsang: ' "$work/program.log" || true; }

use_clock real
start_display 1024x768

# A monospaced face alone is too wide for the rhyme's box.
only_faces DejaVuSansMono
start_program "$1"
within 5000 "a line that names the missing faces" grep -q "^tormelsang: .*does not fit.*install MS Sans Serif" \
  "$work/program.log"
[[ $(said | wc -l) == 1 ]] || fail "more than one line: $(said)"
stop_program

# Beside it a face that fits: taken, the rhyme whole inside its box, and
# nothing to say.
only_faces DejaVuSansMono DejaVuSerif
start_program "$1"
read -r box_left _ box_width _ <<<"${control[box]}"
read -r label_left _ label_width _ <<<"${control[label]}"
(( label_left + label_width < box_left + box_width )) ||
  fail "the rhyme reaches past its box: label ${control[label]}, box ${control[box]}"
[[ -z $(said) ]] || fail "said: $(said)"
stop_program

# No face at all: every caption would be boxes. A symbol face alone draws a
# glyph for every letter, a Greek one: no better.
for faces in "" "$symbols"; do
  # shellcheck disable=SC2086 # none or one face
  only_faces $faces
  start_program "$1"
  within 5000 "a line that says no face can draw the text (faces: ${faces:-none})" \
    grep -q "^tormelsang: no installed font face can draw" "$work/program.log"
  [[ $(said | wc -l) == 1 ]] || fail "more than one line: $(said)"
  stop_program
done
echo "1 passed, 0 failed"
