#!/usr/bin/env bash
# Installs the build into a scratch root as `cmake --install` does and checks
# it. $1: the build folder; $2: the scratch root; $3: the file check; $4: the
# version built.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "BUILD ROOT FILE_CHECK VERSION" "$@"
build=$1 root=$2

rm -rf "$root"
# The program's own component only: its install manifest is not the one a
# user's `cmake --install` keeps in the build folder.
DESTDIR=$root cmake --install "$build" --prefix /usr --component tormelsang >/dev/null
bash "$3" "$root" "$4"
