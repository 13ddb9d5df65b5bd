#!/usr/bin/env bash
# Checks what an installation puts in place, in a root of its own: the
# program, its desktop entry and its icon. $1 is a folder that holds the
# installed tree (as `cmake --install` or an unpacked package leaves it).
set -euo pipefail
root=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

program=$root/usr/bin/kolvan12_P_Tormelsang
entry=$root/usr/share/applications/tormelsang.desktop
icon=$root/usr/share/icons/hicolor/scalable/apps/tormelsang.svg

[[ -x $program ]] || fail "no program at $program"
file "$program" | grep -q ELF || fail "$program is not a program"
[[ -f $entry ]] || fail "no desktop entry at $entry"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[[ -x $root/usr/bin/${exec_line%% *} ]] || fail "the desktop entry starts $exec_line, which is not installed"
[[ $(sed -n 's/^Icon=//p' "$entry").svg == "$(basename "$icon")" ]] || fail "the desktop entry names another icon"
grep -q '<svg' "$icon" || fail "no icon at $icon"
echo "1 passed, 0 failed"
