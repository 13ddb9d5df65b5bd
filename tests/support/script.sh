# shellcheck shell=bash
# What the test scripts share: how a check fails, how a script takes its
# arguments and how it checks for the tools it runs. Sourced, not run.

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

# The Debian package of each tool the tests run that a system may lack: a
# command, a file by its path, or python3:MODULE.
declare -gA package_of=(
  [Xvfb]=xvfb [xdpyinfo]=x11-utils [xprop]=x11-utils [xwininfo]=x11-utils [xrandr]=x11-xserver-utils
  [xmessage]=x11-apps [openbox]=openbox [xdotool]=xdotool [wmctrl]=wmctrl [dbus-daemon]=dbus [dbus-send]=dbus
  [convert]=imagemagick
  [/usr/bin/python3]=python3 [python3:pyatspi]=python3-pyatspi [/usr/libexec/at-spi-bus-launcher]=at-spi2-core
  [weston]=weston [weston-screenshooter]=weston [mutter]=mutter [kwin_x11]=kwin-x11 [kwin_wayland]=kwin-wayland
  [wine]=wine [wineboot]=wine [wineserver]=wine
  [/usr/share/fonts/opentype/urw-base35/StandardSymbolsPS.otf]=fonts-urw-base35
)

# Ends the test at once, with status 1 and one line, where a tool it is about
# to run is missing: what is missing and the command that installs it. A
# server that never starts would otherwise show only as a wait that runs out.
#   needs Xvfb openbox
needs() {
  local tool missing=() packages=()
  for tool; do
    [[ -v package_of[$tool] ]] || { echo "needs: no Debian package known for $tool" >&2; exit 1; }
    case $tool in
      python3:*) /usr/bin/python3 -c "import ${tool#python3:}" 2>/dev/null && continue ;;
      /*) [[ -e $tool ]] && continue ;;
      *) command -v "$tool" >/dev/null && continue ;;
    esac
    missing+=("$tool")
    [[ " ${packages[*]} " == *" ${package_of[$tool]} "* ]] || packages+=("${package_of[$tool]}")
  done
  (( ${#missing[@]} == 0 )) || { echo "missing: ${missing[*]} (apt-get install ${packages[*]})" >&2; exit 1; }
}
