# shellcheck shell=bash
# Debian 13's Qt 6.8 (long-term support), pinned with its files' checksums,
# which the Qt for Windows and the Qt for the browser are built from: the
# debian tarball holds the patch series, so a key over these covers every
# patch. A newer Debian revision means a new pin, and with it new builds.
# Sourced, not run; fetch_debian_qt_source needs `logged` and `here` (the
# source folder) from the script that sources it.
qt_package=qt6-base
qt_version=6.8.2+dfsg-9+deb13u2
qt_files=(
  "e0dddfea4dabb8ae4ad9224d674bef21cd101a6a5126fe988e3af69b251260b8  qt6-base_6.8.2+dfsg.orig.tar.xz"
  "d06a727b594206cbc5f0447fb202c64c9d190cf03032bf9618c46f8bd4fd9506  qt6-base_6.8.2+dfsg-9+deb13u2.debian.tar.xz"
)

# Fetches the pinned source into WORK and unpacks it into WORK/source as
# Debian does, with every patch in its series applied. A private apt
# configuration for Debian 13's source packages, from the archives this
# machine's own apt sources name: the machine's configuration stays
# untouched. Security fixes come through the security archive.
fetch_debian_qt_source() {
  local work=$1 apt
  mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
  source "${here:?}/scripts/lib/debian-archives.sh"
  debian_archives
  printf '%s\n' "Types: deb-src" "URIs: $debian_archive" "Suites: trixie trixie-updates" "Components: main" \
    "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" >"$work/apt/debian-sources.sources"
  if [[ -n $security_archive ]]; then
    printf '%s\n' "" "Types: deb-src" "URIs: $security_archive" "Suites: trixie-security" "Components: main" \
      "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" >>"$work/apt/debian-sources.sources"
  fi
  apt=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/apt" -o "Dir::State::Lists=$work/apt/lists"
       -o "Dir::Cache=$work/apt/cache")
  echo "Fetching Debian's Qt source ($qt_package $qt_version)" >&2
  logged "$work/apt.log" apt-get "${apt[@]}" update
  (cd "$work" && apt-get "${apt[@]}" source --download-only "$qt_package=$qt_version" >>"$work/apt.log" 2>&1) || {
    tail -n 5 "$work/apt.log" >&2
    echo "Debian no longer serves $qt_package $qt_version: pin its newest revision in scripts/lib/debian-qt-source.sh" >&2
    exit 1
  }
  (cd "$work" && printf '%s\n' "${qt_files[@]}" | sha256sum --check --quiet) ||
    { echo "Debian's $qt_package $qt_version is not the one pinned in scripts/lib/debian-qt-source.sh" >&2; exit 1; }

  # apt has checked the files against the archive's signed index already.
  logged "$work/unpack.log" dpkg-source -x "$work/${qt_package}_$qt_version.dsc" "$work/source"
  if ! cmp -s <(grep -v -e '^#' -e '^$' "$work/source/debian/patches/series") "$work/source/.pc/applied-patches"; then
    echo "Not every patch in Debian's series was applied:" >&2
    diff <(grep -v -e '^#' -e '^$' "$work/source/debian/patches/series") "$work/source/.pc/applied-patches" >&2
    exit 1
  fi
  echo "Debian's patches, all applied:" >&2
  sed 's/^/  /' "$work/source/.pc/applied-patches" >&2
}
