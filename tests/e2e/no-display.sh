#!/usr/bin/env bash
# Started with no display to reach, the program says so in one line and fails.
set -euo pipefail

for display in unset ":65000"; do
  if [[ $display == unset ]]; then
    run=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1")
  else
    run=(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$1")
  fi
  status=0
  output=$("${run[@]}" 2>&1 >/dev/null) || status=$?
  [[ $status == 1 ]] || { echo "FAIL: DISPLAY $display: status $status"; exit 1; }
  [[ $(printf '%s\n' "$output" | wc -l) == 1 && $output == *"no display"* ]] ||
    { echo "FAIL: DISPLAY $display: said: $output"; exit 1; }
done
echo "1 passed, 0 failed"
