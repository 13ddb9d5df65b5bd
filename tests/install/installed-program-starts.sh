#!/usr/bin/env bash
# Installs the Debian package that scripts/package builds, as a user would,
# and starts the installed program on a virtual screen: its window has to
# open. It changes the machine it runs on: scripts/test runs it only in a
# root whose changes vanish with the run (scripts/other-release).
#   tests/install/installed-program-starts.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/support/script.sh
# It runs itself on the virtual screen, with --on-screen.
case "$#:${1:-}" in
  0:) scripts/package --install >/dev/null
      exec xvfb-run --auto-servernum "$0" --on-screen ;;
  1:--on-screen) ;;
  *) echo "usage: tests/install/installed-program-starts.sh" >&2; exit 2 ;;
esac

tormelsang &
program=$!
# xdotool gives up on a window that vanishes while it looks: asked again.
for _ in $(seq 60); do
  if xdotool search --name "kolvan 12 ; Tormelsang" >/dev/null 2>&1; then
    kill "$program"
    echo "the installed program opened its window"
    exit 0
  fi
  sleep 0.5
done
kill "$program"
fail "the installed program opened no window within 30 s"
