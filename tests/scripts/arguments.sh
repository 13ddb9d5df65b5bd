#!/usr/bin/env bash
# The project's scripts and the test scripts refuse an option or argument
# they do not know with their usage and status 2, before they do anything;
# the package list takes its options in any order. Each runs with nothing
# on its PATH but dirname, so that one that went on could start nothing.
#   tests/scripts/arguments.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/support/script.sh
takes "" "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
ln -s "$(command -v dirname)" "$work/bin/dirname"

# Sets status, output (standard output) and said (standard error).
run() {
  status=0
  PATH=$work/bin /bin/bash "$@" >"$work/out" 2>"$work/err" || status=$?
  output=$(<"$work/out") said=$(<"$work/err")
}

# the script and what it is given | the usage it must print
refused=(
  "scripts/install-packages --bogus --list | usage: scripts/install-packages [--quick] [--windows] [--tests] [--emulated] [--web]"
  "scripts/install-packages --list extra   | usage: scripts/install-packages [--quick] [--windows] [--tests] [--emulated] [--web]"
  "scripts/bench --bogus                   | usage: scripts/bench [--linux | --screen]"
  "scripts/bench --linux extra             | usage: scripts/bench [--linux | --screen]"
  "scripts/check-style --bogus             | usage: scripts/check-style"
  "scripts/package --bogus                 | usage: scripts/package [--install | --source]"
  "scripts/package --source extra          | usage: scripts/package [--install | --source]"
  "scripts/reproducible --bogus            | usage: scripts/reproducible [--windows]"
  "scripts/screenshot --help               | usage: scripts/screenshot OUTPUT.png [MS]"
  "scripts/screenshot out.png 100 extra    | usage: scripts/screenshot OUTPUT.png [MS]"
  "scripts/windows --bogus                 | usage: scripts/windows"
  "scripts/windows-env --bogus             | usage: scripts/windows-env COMMAND [ARGUMENT...]"
  "scripts/windows-qt --bogus              | usage: scripts/windows-qt [--check | --source]"
  "scripts/windows-tests --bogus           | usage: scripts/windows-tests [--other-wine]"
  "scripts/web --bogus                     | usage: scripts/web [--serve | --release]"
  "scripts/web --serve extra               | usage: scripts/web [--serve | --release]"
  "scripts/web-env --bogus                 | usage: scripts/web-env COMMAND [ARGUMENT...]"
  "scripts/web-qt --bogus                  | usage: scripts/web-qt"
  "scripts/quick --bogus                   | usage: scripts/quick"
  "scripts/render-icons --bogus            | usage: scripts/render-icons"
  "scripts/measurements                    | usage: scripts/measurements package | bench [--linux] | stages LOG"
  "scripts/measurements bench --bogus      | usage: scripts/measurements package | bench [--linux] | stages LOG"
  "scripts/measurements stages             | usage: scripts/measurements package | bench [--linux] | stages LOG"
  "scripts/measurements package extra      | usage: scripts/measurements package | bench [--linux] | stages LOG"
  "scripts/test --bogus                    | usage: scripts/test [--this-release-only | --with-emulation]"
  "scripts/test --with-emulation extra     | usage: scripts/test [--this-release-only | --with-emulation]"
  "scripts/other-release --bogus           | usage: scripts/other-release [--release 12|13|unstable[,...]] [--arch ARCH]"
  "scripts/other-release --release 11 true | usage: scripts/other-release [--release 12|13|unstable[,...]] [--arch ARCH]"
  "scripts/other-release --release 13,11 true | usage: scripts/other-release [--release 12|13|unstable[,...]] [--arch ARCH]"
  "scripts/other-release --release 13, true | usage: scripts/other-release [--release 12|13|unstable[,...]] [--arch ARCH]"
  "tests/install/installed-program-starts.sh -x | usage: tests/install/installed-program-starts.sh"
  "tests/install/install.sh --bogus        | usage: tests/install/install.sh BUILD ROOT FILE_CHECK VERSION"
  "tests/install/installed-files.sh root   | usage: tests/install/installed-files.sh ROOT VERSION"
  "tests/install/package.sh a b c d        | usage: tests/install/package.sh BUILD FILE_CHECK VERSION"
  "tests/install/manual-pages.sh a b       | usage: tests/install/manual-pages.sh PROGRAM PAGE GERMAN_PAGE"
  "tests/release/distribution-build.sh -x  | usage: tests/release/distribution-build.sh"
  "tests/stress/repeat-the-suite.sh --bogus | usage: tests/stress/repeat-the-suite.sh [RUNS]"
  "tests/web/run.sh game                   | usage: tests/web/run.sh TEST SITE FOLDER [ARGUMENT...]"
  "tests/e2e/play-a-game.sh                | usage: tests/e2e/play-a-game.sh PROGRAM"
  "tests/e2e/hears-a-game.sh program       | usage: tests/e2e/hears-a-game.sh PROGRAM QT_VERSION"
  "tests/e2e/on-a-screen.sh --bogus        | usage: tests/e2e/on-a-screen.sh COMMAND [ARGUMENT...]"
  "tests/e2e/missing-tools.sh extra        | usage: tests/e2e/missing-tools.sh"
  "tests/e2e/desktop-x11.sh kwin           | usage: tests/e2e/desktop-x11.sh mutter|kwin PROGRAM"
  "tests/e2e/desktop-wayland.sh a b c      | usage: tests/e2e/desktop-wayland.sh mutter|kwin PROGRAM"
  "bench/screen-delay.sh                   | usage: bench/screen-delay.sh PROGRAM"
)
for case in "${refused[@]}"; do
  IFS='|' read -r command usage <<<"$case"
  read -ra command <<<"$command"
  run "${command[@]}"
  [[ $status == 2 ]] || fail "${command[*]}: status $status, said: $said"
  [[ $said == "${usage# }"* ]] || fail "${command[*]}: said: $said"
done

# The list for testing holds the Windows build's and the fast loop's,
# whatever the order; the fast loop's holds neither Wine nor a desktop nor
# an emulator.
run scripts/install-packages --tests --list
[[ $status == 0 ]] || fail "--tests --list: status $status, said: $said"
tests=$output
run scripts/install-packages --list --tests
[[ $status == 0 && $output == "$tests" ]] || fail "--list --tests: status $status, listed: $output"
for option in --windows --quick; do
  run scripts/install-packages "$option" --list
  [[ $status == 0 ]] || fail "$option --list: status $status, said: $said"
  while read -r package; do
    grep -qxF "$package" <<<"$tests" || fail "the list for testing lacks $package of $option"
  done <<<"$output"
done
run scripts/install-packages --list --quick
[[ $status == 0 ]] || fail "--list --quick: status $status, said: $said"
for package in wine mutter kwin-x11 qemu-user-static; do
  ! grep -qxF "$package" <<<"$output" || fail "the fast loop's list holds $package"
done
echo "1 passed, 0 failed"
