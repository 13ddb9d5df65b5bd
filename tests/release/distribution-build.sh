#!/usr/bin/env bash
# Builds the source release as a distribution does: unpacked in a folder of
# its own, configured by plain CMake with the distribution's own flags
# (Debian's, from dpkg-buildflags) and none of the project's presets, every
# test run that needs no display, and everything installed into a scratch
# root and checked.
#   tests/release/distribution-build.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/support/script.sh
takes "" "$@"

release=$(scripts/package --source)
version=$(basename "$release" .tar.xz)
version=${version#tormelsang-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -xJf "$release" -C "$work"
source=$work/tormelsang-$version
for unwanted in .ci .git .gitattributes .gitignore build; do
  [[ ! -e $source/$unwanted ]] || fail "the source release holds $unwanted"
done

# As debhelper builds with CMake: the preprocessor's flags go with the
# compiler's.
eval "$(dpkg-buildflags --export=sh)"
export CXXFLAGS="$CXXFLAGS ${CPPFLAGS:-}"
cmake -S "$source" -B "$work/build" -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$work/configure.log" ||
  fail "configuring failed: $(cat "$work/configure.log")"
cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" || fail "building failed: $(tail -50 "$work/build.log")"
ctest --test-dir "$work/build" --label-exclude display --output-on-failure --parallel "$(nproc)"
DESTDIR=$work/root cmake --install "$work/build" >/dev/null
bash "$source/tests/install/installed-files.sh" "$work/root" "$version"
