#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks what
# it holds and what it depends on. $1: the build folder; $2: the file check.
set -euo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || fail "cpack failed: $(cat "$out/cpack.log")"
package=$(ls "$out"/tormelsang_*.deb)

depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libstdc++6 libc6; do
  [[ $depends == *"$library"* ]] || fail "the package does not depend on $library: $depends"
done
[[ $(dpkg-deb -f "$package" Package) == tormelsang ]] || fail "the package has another name"

dpkg-deb -x "$package" "$out/root"
bash "$2" "$out/root"
