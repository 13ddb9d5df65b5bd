#!/usr/bin/env bash
# Runs a command on a virtual screen of its own, in the end-to-end tests'
# namespaces: for Windows test programs under Wine, which wants a display
# even for windows that never show. Ends with the command's status.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "COMMAND [ARGUMENT...]" "$@"
source "$(dirname "$0")/session.sh"

start_screen
# A Windows test program gets its prefix made as the Windows end-to-end
# tests do, where CTest names one that is not there yet.
if [[ -n ${WINEPREFIX:-} && ! -e $WINEPREFIX/system.reg ]]; then
  needs wineboot wineserver
  source "$here/wine-prefix.sh"
  start_wine
fi
status=0
"$@" || status=$?
exit "$status"
