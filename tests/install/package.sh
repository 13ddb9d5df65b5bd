#!/usr/bin/env bash
# Builds the Debian package, has lintian judge it, unpacks it into a scratch
# root and checks what it holds and what it depends on. $1: the build folder;
# $2: the file check; $3: the version built.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "BUILD FILE_CHECK VERSION" "$@"
build=$1 version=$3

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
manifest=$build/install_manifest.txt
before=$(cat "$manifest" 2>/dev/null || echo none)
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || fail "cpack failed: $(cat "$out/cpack.log")"
[[ $(cat "$manifest" 2>/dev/null || echo none) == "$before" ]] || fail "packaging overwrote $manifest"
package=$(ls "$out"/tormelsang_*.deb)

# Every tag, infos and pedantic ones included; overrides say why they stay.
status=0
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$package" >"$out/lintian.log" 2>&1 || status=$?
# The project has no homepage to name, and AppStream from 1.2 fails the
# metainfo for it, which lintian passes on as a failed validation: that tag
# is let through where it is the only thing AppStream says.
validation='^W: tormelsang: appstream-metadata-validation-failed '
if grep -Eq "$validation" "$out/lintian.log"; then
  dpkg-deb -x "$package" "$out/tree"
  appstreamcli validate-tree --no-net "$out/tree" >"$out/appstream.log" 2>&1 || true
  if [[ $(grep -E '^ *[EWIP]:' "$out/appstream.log") =~ ^\ *W:\ [^\ ]+:\ url-homepage-missing$ ]]; then
    sed -Ei "/$validation/d" "$out/lintian.log"
    status=0
  fi
fi
grep -Eq '^[EWIPX]:' "$out/lintian.log" && fail "lintian: $(cat "$out/lintian.log")"
(( status == 0 )) || fail "lintian: $(cat "$out/lintian.log")"

depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-dejavu-core libstdc++6 libc6; do
  [[ $depends == *"$library"* ]] || fail "the package does not depend on $library: $depends"
done
[[ $depends =~ qt6-base(-private)?-abi\ \(=\ [0-9.]+\) ]] || fail "the package does not depend on its Qt version: $depends"
twice=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//' | sort | uniq -d)
[[ -z $twice ]] || fail "the package names a dependency twice: $twice"
[[ $(dpkg-deb -f "$package" Recommends) == *qt6-wayland* ]] || fail "the package does not recommend qt6-wayland"
[[ $(dpkg-deb -f "$package" Package) == tormelsang ]] || fail "the package has another name"
# The package's version is the program's, with the Debian release it was built for.
[[ $(dpkg-deb -f "$package" Version) =~ ^"$version"(\+deb[0-9]+)?$ ]] ||
  fail "the package is version $(dpkg-deb -f "$package" Version), not $version"
[[ $(dpkg-deb -f "$package" Maintainer) == *"<"*"@"*">" ]] || fail "the maintainer has no address"

dpkg-deb -x "$package" "$out/root"
bash "$2" "$out/root" "$version"
