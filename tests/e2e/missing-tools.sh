#!/usr/bin/env bash
# An end-to-end test that lacks a tool it runs ends at once, with status 1
# and one line that names the tool and the command that installs it, rather
# than waiting for a server that never comes. Each case runs a test with one
# tool gone from its PATH; the other tools of the table are there, as stand-ins
# that never run where this machine lacks them. Every package the table names
# is one that scripts/install-packages --tests installs.
#   tests/e2e/missing-tools.sh
set -euo pipefail
# Its files in the folder it runs in, not in /tmp: a test's namespaces have
# a /tmp of their own.
runs_in=$PWD
cd "$(dirname "$0")/../.."
source tests/support/script.sh
takes "" "$@"
work=$(mktemp -d "$runs_in/missing-tools.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Sets status, said (standard error) and took (milliseconds) for a test run
# with every command of the PATH but TOOL.
run_without() {
  local tool=$1 bin folder folders other start i
  shift
  bin=$(mktemp -d "$work/bin.XXXXXX")
  IFS=: read -ra folders <<<"$PATH"
  # The first folder on the PATH that has a command wins: linked last.
  for (( i = ${#folders[@]} - 1; i >= 0; i-- )); do
    folder=${folders[i]}
    [[ -d $folder ]] && find "$folder" -maxdepth 1 \( -type f -o -type l \) -perm -u+x -exec ln -sf -t "$bin" {} +
  done
  for other in "${!package_of[@]}"; do
    [[ $other == /* || $other == *:* || -e $bin/$other ]] || ln -s "$(command -v true)" "$bin/$other"
  done
  rm -f "$bin/$tool"
  status=0
  start=$(date +%s%N)
  said=$(PATH=$bin bash "$@" 2>&1 >/dev/null) || status=$?
  # A test without namespaces of its own (its program under /tmp, as in a
  # distribution's build) says so first, in a note.
  said=$(grep -v '^note: ' <<<"$said" || true)
  took=$(( ($(date +%s%N) - start) / 1000000 ))
}

# the tool gone | the test and its arguments
for case in "openbox | tests/e2e/held-keys.sh /bin/false" \
            "weston  | tests/e2e/wayland-play-a-game.sh /bin/false" \
            "mutter  | tests/e2e/desktop-x11.sh mutter /bin/false" \
            "convert | tests/e2e/small-stack.sh /bin/false" \
            "wine    | tests/e2e/windows-play-a-game.sh /bin/false"; do
  IFS='|' read -r tool command <<<"$case"
  read -r tool <<<"$tool"
  read -ra command <<<"$command"
  run_without "$tool" "${command[@]}"
  expected="missing: $tool (apt-get install ${package_of[$tool]})"
  [[ $status == 1 && $said == "$expected" ]] ||
    fail "${command[0]} without $tool: status $status, said: $said"
  (( took < 5000 )) || fail "${command[0]} without $tool: ended after $took ms"
done

# Each package the table names, installed for the tests.
listed=$(scripts/install-packages --tests --list)
for package in "${package_of[@]}"; do
  grep -qxF "$package" <<<"$listed" || fail "scripts/install-packages --tests does not install $package"
done
echo "1 passed, 0 failed"
