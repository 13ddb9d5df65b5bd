#!/usr/bin/env bash
# Checks what an installation puts in place, in a root of its own: the
# program where Debian puts games, hardened; its desktop entry, metainfo,
# icon, manual pages, changelog and copyright, in English and German, all of
# one release. $1 is a folder that holds the installed tree (as
# `cmake --install` or an unpacked package leaves it); $2 the version built.
set -euo pipefail
here=$(dirname "$0")
source "$here/../support/script.sh"
takes "ROOT VERSION" "$@"
root=$1 version=$2

id=org.tormelsang.tormelsang
program=$root/usr/games/tormelsang
entry=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
icon=$root/usr/share/icons/hicolor/scalable/apps/$id.svg
manual=$root/usr/share/man/man6/tormelsang.6.gz
manual_de=$root/usr/share/man/de/man6/tormelsang.6.gz
doc=$root/usr/share/doc/tormelsang

[[ -x $program ]] || fail "no program at $program"
[[ $(file "$program") == *ELF* ]] || fail "$program is not a program"

# Debian's hardening, on the binary itself.
# Each listing is read whole: grep -q stops at the first match, and the
# listing's writer, cut off, would fail the pipeline under pipefail.
[[ $(readelf -h "$program") == *'Position-Independent Executable'* ]] || fail "the program is not position-independent"
[[ $(readelf -lW "$program") == *GNU_RELRO* ]] || fail "the program has no RELRO segment"
[[ $(readelf -d "$program") == *BIND_NOW* ]] || fail "the program does not bind immediately"
symbols=$(nm -D "$program")
[[ $symbols == *__stack_chk_fail* ]] || fail "the program has no stack protector"
[[ $symbols == *_chk@* ]] || fail "the program uses no fortified functions"

[[ -f $entry ]] || fail "no desktop entry at $entry"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[[ -x $root/usr/games/${exec_line%% *} ]] || fail "the desktop entry starts $exec_line, which is not installed"
[[ $(sed -n 's/^StartupWMClass=//p' "$entry") == tormelsang ]] || fail "the desktop entry names another window class"
# The toolkit ends the launch feedback once the window shows, on X11 and on
# Wayland alike.
[[ $(sed -n 's/^StartupNotify=//p' "$entry") == true ]] || fail "the desktop entry asks for no launch feedback"
[[ $(sed -n 's/^Icon=//p' "$entry").svg == "$(basename "$icon")" ]] || fail "the desktop entry names another icon"
grep -q '<svg' "$icon" || fail "no icon at $icon"
# Beside the scalable icon, a picture for each size a panel or a menu asks for.
for size in 16 22 24 32 48 64 128 256; do
  picture=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
  [[ $(file -b "$picture") == "PNG image data, $size x $size, "* ]] || fail "no $size-pixel icon at $picture"
done

[[ -f $metainfo ]] || fail "no metainfo at $metainfo"
# As a software centre reads it: every address it names must lead somewhere.
status=0
appstreamcli validate --pedantic "$metainfo" >"$root.appstream" 2>&1 || status=$?
# The project has no homepage to name, and AppStream from 1.0 says so (from
# 1.2 with the place, "~", and as a failure).
homepage_missing="^W: $id(:~)?: url-homepage-missing\$"
if ! grep -q '<url type="homepage">' "$metainfo" && grep -Eq "$homepage_missing" "$root.appstream"; then
  sed -Ei "/$homepage_missing/d" "$root.appstream"
  status=0
fi
(( status == 0 )) || fail "$(cat "$root.appstream")"
# AppStream before 1.0 does not know the developer element yet, which 1.0
# asks for in place of the name alone; it only says so, as an info.
if [[ $(appstreamcli --version) == *" 0."* ]]; then
  sed -i '/^I: [^ ]*:[0-9]*: unknown-tag developer$/d' "$root.appstream"
fi
grep -Eq '^[EWIP]:' "$root.appstream" && fail "appstreamcli: $(cat "$root.appstream")"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo launches another entry"

[[ -f $manual ]] || fail "no manual page at $manual"
rendered=$(MANWIDTH=80 man -l "$manual" 2>&1) || fail "the manual page does not render: $rendered"
[[ $rendered == *"tormelsang - a counting-out rhyme"* ]] || fail "the manual page says: $rendered"
[[ -f $manual_de ]] || fail "no German manual page at $manual_de"
rendered=$(MANWIDTH=80 man -l "$manual_de" 2>&1) || fail "the German manual page does not render: $rendered"
[[ $rendered == *"tormelsang - ein Abzählreim"* ]] || fail "the German manual page says: $rendered"
found=$(MANPATH=$root/usr/share/man man -L de -w tormelsang 2>&1) || fail "man finds no page: $found"
[[ $(realpath "$found") == $(realpath "$manual_de") ]] || fail "a German reader gets $found"

# The desktop resolves the entry's program through PATH.
PATH=$root/usr/games:$PATH /usr/bin/python3 "$here/german.py" "$entry" "$metainfo" || fail "not all is German"

gzip -t "$doc/changelog.gz" || fail "no changelog"

# One release: the newest changelog entry, the metainfo's newest release and
# both manual pages name the version built, and the same day.
changelog=$(zcat "$doc/changelog.gz")
[[ $(head -1 <<<"$changelog") == "tormelsang ($version) "* ]] ||
  fail "the changelog's newest entry is not $version: $(head -1 <<<"$changelog")"
day=$(date -u -d "$(sed -n '0,/^ -- .*>  /s///p' <<<"$changelog")" +%F)
release=$(grep -m1 -o '<release [^>]*>' "$metainfo")
[[ $release == *"version=\"$version\""* && $release == *"date=\"$day\""* ]] ||
  fail "the metainfo's newest release is $release, the changelog's $version of $day"
for page in "$manual" "$manual_de"; do
  heading=$(grep -m1 '^\.TH' <<<"$(zcat "$page")")
  [[ $heading == *" $day \"tormelsang $version\""* ]] || fail "$page is headed $heading, not $version of $day"
done
grep -q '^License: Expat' "$doc/copyright" || fail "the copyright file names no licence"
echo "1 passed, 0 failed"
