#!/usr/bin/env bash
# Where no window can be opened, the program says why in one line, naming
# the real cause, and fails with status 1.
set -euo pipefail
source "$(dirname "$0")/session.sh"

start_display
reachable=$DISPLAY
runtime=$work/runtime
mkdir -m 700 "$runtime"

# what the environment sets | what the line must say
cases=(
  "DISPLAY=             | no display could be reached (DISPLAY=unset)"
  "DISPLAY=:65000       | no display could be reached (DISPLAY=:65000)"
  "QT_QPA_PLATFORM=bogus | Could not find the Qt platform plugin \"bogus\""
  "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere | no Wayland compositor could be reached (WAYLAND_DISPLAY=nowhere)"
  "QT_QPA_PLATFORM=linuxfb QT_QPA_FB_DISABLE_INPUT=1 QT_QPA_PLATFORM_FBDEV=/nonexistent | no screens available"
)
for case in "${cases[@]}"; do
  settings=${case%%|*}
  said=${case#*| }
  read -ra assignments <<<"$settings"
  status=0
  output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$reachable" XDG_RUNTIME_DIR="$runtime" \
    "${assignments[@]}" "$1" 2>&1 >/dev/null) || status=$?
  [[ $status == 1 ]] || fail "$settings: status $status, said: $output"
  [[ $(printf '%s\n' "$output" | wc -l) == 1 ]] || fail "$settings: more than one line: $output"
  [[ $output == "tormelsang: cannot open a window: "*"$said"* ]] || fail "$settings: said: $output"
done
echo "1 passed, 0 failed"
