#!/usr/bin/env bash
# Checks that the English and the German manual page both document every
# option the program's --help names and every status the program ends with.
# $1: the program; $2: the English page; $3: the German page (as configured,
# before compression).
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "PROGRAM PAGE GERMAN_PAGE" "$@"
program=$1

# How the program ends: "what | environment | arguments | status".
endings=(
  "asked for help          |                                                   | --help    | 0"
  "asked for its version   |                                                   | --version | 0"
  "no display              | -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb |           | 1"
  "a scale it cannot draw  | QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=0.25    |           | 1"
  "an unknown option       | QT_QPA_PLATFORM=offscreen                         | --bogus   | 2"
)
statuses=()
for ending in "${endings[@]}"; do
  IFS='|' read -r what settings arguments expected <<<"$ending"
  read -ra settings <<<"$settings"
  read -ra arguments <<<"$arguments"
  status=0
  said=$(timeout 20 env "${settings[@]}" "$program" "${arguments[@]}" 2>&1) || status=$?
  [[ $status == "${expected// /}" ]] || fail "${what% }: status $status, said: $said"
  statuses+=("$status")
done
# An answer that cannot be written, to a standard output that is closed.
status=0
said=$(timeout 20 "$program" --version 2>&1 >&-) || status=$?
[[ $status == 1 ]] || fail "--version with standard output closed: status $status, said: $said"
statuses+=("$status")

help=$("$program" --help)
mapfile -t options < <(grep -oE '(^|[[:space:]])--?[a-z][a-z-]*' <<<"$help" | sed 's/^[[:space:]]*//' | sort -u)
[[ ${#options[@]} -ge 2 ]] || fail "--help names no options: $help"

# A section of a rendered page: from its heading to the next one.
section() {
  awk -v heading="$2" '/^[^[:space:]]/ { inside = ($0 == heading); next } inside' <<<"$1"
}

# "page | its options' heading | its exit statuses' heading"
pages=(
  "$2 | OPTIONS  | EXIT STATUS"
  "$3 | OPTIONEN | EXIT-STATUS"
)
for entry in "${pages[@]}"; do
  IFS='|' read -r page options_heading status_heading <<<"$entry"
  page=${page% } options_heading=$(xargs <<<"$options_heading") status_heading=$(xargs <<<"$status_heading")
  rendered=$(MANWIDTH=80 man --no-hyphenation --no-justification -l "$page" 2>&1) ||
    fail "$page does not render: $rendered"
  documented=$(section "$rendered" "$options_heading")
  for option in "${options[@]}"; do
    grep -qwe "$option" <<<"$documented" || fail "$page does not document $option under $options_heading"
  done
  documented=$(section "$rendered" "$status_heading")
  for status in "${statuses[@]}"; do
    grep -qw "$status" <<<"$documented" || fail "$page does not document status $status under $status_heading"
  done
done
echo "1 passed, 0 failed"
