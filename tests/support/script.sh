# shellcheck shell=bash
# What the test scripts share: how a check fails and how a script takes its
# arguments. Sourced, not run.

# Ends the test as failed, saying why. A session (tests/e2e/session.sh) puts
# its own in its place, which adds its servers' last words.
fail() { echo "FAIL: $*" >&2; exit 1; }

# Ends the script with its usage and status 2 unless the arguments fit
# USAGE: a name for each, in brackets where it may be left out, and last
# [ARGUMENT...] for any number more, handed on as they are. A named argument
# that looks like an option is one the script does not know.
#   takes "PROGRAM [RUNS]" "$@"
takes() {
  local usage=$1 names name named=0 needed=0 more=no argument
  shift
  read -ra names <<<"$usage"
  for name in "${names[@]}"; do
    case $name in
      *...*) more=yes ;;
      \[*) named=$((named + 1)) ;;
      *) named=$((named + 1)) needed=$((needed + 1)) ;;
    esac
  done
  local fits=yes
  (( $# >= needed )) || fits=no
  [[ $more == yes ]] || (( $# <= named )) || fits=no
  for argument in "${@:1:named}"; do
    [[ $argument != -* ]] || fits=no
  done
  [[ $fits == yes ]] || { echo "usage: $0${usage:+ $usage}" >&2; exit 2; }
}
