# shellcheck shell=bash
# Debian 13's Qt 6.8 (long-term support), pinned with its files' checksums,
# which the Qt for Windows and the Qt for the browser are built from: the
# debian tarball holds the patch series, so a key over these covers every
# patch. A newer Debian revision means a new pin, and with it new builds.
# Sourced, not run; the functions need `logged` and `here` (the source
# folder) from the script that sources them.
qt_package=qt6-base
qt_version=6.8.2+dfsg-9+deb13u2
qt_files=(
  "e0dddfea4dabb8ae4ad9224d674bef21cd101a6a5126fe988e3af69b251260b8  qt6-base_6.8.2+dfsg.orig.tar.xz"
  "d06a727b594206cbc5f0447fb202c64c9d190cf03032bf9618c46f8bd4fd9506  qt6-base_6.8.2+dfsg-9+deb13u2.debian.tar.xz"
)
# The description of the source package, which names those two files with
# their checksums: the packages offer all three beside them, for the LGPL.
# It is no input of a build, so it stays out of the builds' keys.
qt_description="fd3d4e1ad5bb96dbdaf212f9edabf4dfc08b4f39b321e9325e9b5ab83826f1f8  ${qt_package}_$qt_version.dsc"

# Makes SOURCES hold the pinned source package's three files as apt fetched
# them, checked against the pins; the folder appears whole or not at all.
# A private apt configuration for Debian 13's source packages, from the
# archives this machine's own apt sources name: the machine's configuration
# stays untouched. Security fixes come through the security archive.
fetch_debian_qt_source() {
  local sources=$1 fetch apt
  if (cd "$sources" 2>/dev/null && printf '%s\n' "$qt_description" "${qt_files[@]}" | sha256sum --check --status 2>/dev/null); then
    return 0
  fi
  fetch=$sources.fetch
  rm -rf "$fetch" "$sources"
  mkdir -p "$fetch/apt/lists/partial" "$fetch/apt/cache/archives/partial" "$fetch/files"
  source "${here:?}/scripts/lib/debian-archives.sh"
  debian_archives
  printf '%s\n' "Types: deb-src" "URIs: $debian_archive" "Suites: trixie trixie-updates" "Components: main" \
    "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" >"$fetch/apt/debian-sources.sources"
  if [[ -n $security_archive ]]; then
    printf '%s\n' "" "Types: deb-src" "URIs: $security_archive" "Suites: trixie-security" "Components: main" \
      "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" >>"$fetch/apt/debian-sources.sources"
  fi
  apt=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$fetch/apt" -o "Dir::State::Lists=$fetch/apt/lists"
       -o "Dir::Cache=$fetch/apt/cache")
  echo "Fetching Debian's Qt source ($qt_package $qt_version) into $sources" >&2
  logged "$fetch/apt.log" apt-get "${apt[@]}" update
  (cd "$fetch/files" && apt-get "${apt[@]}" source --download-only "$qt_package=$qt_version" >>"$fetch/apt.log" 2>&1) || {
    tail -n 5 "$fetch/apt.log" >&2
    echo "Debian no longer serves $qt_package $qt_version: pin its newest revision in scripts/lib/debian-qt-source.sh" >&2
    exit 1
  }
  (cd "$fetch/files" && printf '%s\n' "$qt_description" "${qt_files[@]}" | sha256sum --check --quiet) ||
    { echo "Debian's $qt_package $qt_version is not the one pinned in scripts/lib/debian-qt-source.sh" >&2; exit 1; }
  mv "$fetch/files" "$sources"
  rm -rf "$fetch"
}

# Unpacks the source package in SOURCES into WORK/source as Debian does,
# which applies every patch in its series, and checks that it did.
unpack_debian_qt_source() {
  local sources=$1 work=$2
  mkdir -p "$work"
  logged "$work/unpack.log" dpkg-source -x "$sources/${qt_package}_$qt_version.dsc" "$work/source"
  if ! cmp -s <(grep -v -e '^#' -e '^$' "$work/source/debian/patches/series") "$work/source/.pc/applied-patches"; then
    echo "Not every patch in Debian's series was applied:" >&2
    diff <(grep -v -e '^#' -e '^$' "$work/source/debian/patches/series") "$work/source/.pc/applied-patches" >&2
    exit 1
  fi
  echo "Debian's patches, all applied:" >&2
  sed 's/^/  /' "$work/source/.pc/applied-patches" >&2
}
