#!/usr/bin/env bash
# Runs a command on a virtual screen of its own, in the end-to-end tests'
# namespaces: for Windows test programs under Wine, which wants a display
# even for windows that never show. Ends with the command's status.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "COMMAND [ARGUMENT...]" "$@"
source "$(dirname "$0")/session.sh"

start_screen
status=0
"$@" || status=$?
exit "$status"
