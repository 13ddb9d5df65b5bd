# shellcheck shell=bash
# Sets debian_archive and security_archive to the addresses this machine's
# apt sources name for Debian and for its security fixes, whichever mirror
# or proxy they are: a root or a source package fetched for the project comes
# from where the machine's own packages come from. security_archive is empty
# where the sources name none. Sourced, not run.
debian_archives() {
  local codename uri suite
  codename=$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release)
  debian_archive='' security_archive=''
  while read -r uri suite; do
    case $suite in
      "$codename") debian_archive=${debian_archive:-${uri%/}} ;;
      "$codename-security") security_archive=${security_archive:-${uri%/}} ;;
    esac
  done < <(apt-get indextargets --format "\$(REPO_URI) \$(RELEASE)" 'Identifier: Packages' | sort -u)
  [[ -n $debian_archive ]] ||
    { echo "This machine's apt sources name no archive for Debian '${codename:-?}'." >&2; return 1; }
}
