#!/usr/bin/env bash
# Runs a test of the page (tests/web/TEST.mjs) against the site in SITE
# (build/web, from scripts/web), with the test's own node modules, installed
# from tests/web's lock into FOLDER (build/web-tests) once; what follows is
# the test's own.
#   tests/web/run.sh TEST SITE FOLDER [ARGUMENT...]
set -euo pipefail
[[ $# -ge 3 && $1 != -* ]] || { echo "usage: tests/web/run.sh TEST SITE FOLDER [ARGUMENT...]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
test=$1 site=$(realpath "$2") folder=$3
shift 3
mkdir -p "$folder"
if ! cmp -s "$here/package-lock.json" "$folder/package-lock.json" || [[ ! -d $folder/node_modules ]]; then
  cp "$here/package.json" "$here/package-lock.json" "$folder/"
  (cd "$folder" && npm ci --ignore-scripts --no-audit --no-fund >/dev/null)
fi
cp "$here"/*.mjs "$folder/"
exec node "$folder/$test.mjs" "$site" "$@"
