# shellcheck shell=bash
# Sets up the Wine prefix WINEPREFIX names before the clock of any test
# starts. Wine has failed to set up a new prefix on a loaded machine, its
# log saying no more than "could not load kernel32.dll": a failed set-up is
# tried once more, in a fresh prefix. Sourced after session.sh, whose fail
# and work it uses.
start_wine() {
  local try
  # Wine makes the prefix, not the folder it is to be made in.
  mkdir -p "$(dirname "$WINEPREFIX")"
  for try in 1 2; do
    if wineboot --init >"${work:?}/wineboot-$try.log" 2>&1; then
      wineserver --wait
      return 0
    fi
    wineserver --kill 2>/dev/null || true
    rm -rf "$WINEPREFIX"
  done
  fail "Wine did not set up its prefix"
}
