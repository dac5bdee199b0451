#!/usr/bin/env bash
# What a screen reader gets through the AT-SPI bus from the real program on
# a private Xvfb, inside a D-Bus session of the test's own: the window's role,
# the text area's name and the keys' descriptions (tests/e2e/atspi_tree.py).
# Stops Xvfb and the program by process id when done.
#
# With "id" as the second argument the program starts with LANG=id_ID.UTF-8
# and the script also brings up the question before changed text is lost,
# with xdotool, and reads it in Indonesian.
#
# Usage: atspi_names.sh PATH/TO/mirong [id]
set -euo pipefail

mirong=${1:?usage: atspi_names.sh PATH/TO/mirong [id]}
language=${2:-en}
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb dbus-run-session timeout xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/test.sh installs it)" >&2; exit 1; }
done
# Debian's pyatspi is for the system Python, whatever python3 comes first.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "missing python3-pyatspi (scripts/test.sh installs it)" >&2; exit 1; }
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "missing at-spi2-core" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0
# Qt speaks to AT-SPI only when asked to or when a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_RUNTIME_DIR="$work/runtime"
if [ "$language" = id ]; then
  export LANG=id_ID.UTF-8
  unset LC_ALL LC_MESSAGES LANGUAGE
fi
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Recovery copies of the run's own, none left from another to be offered.
export XDG_STATE_HOME="$work/state"

# The session bus (and the accessibility bus it starts) ends with the shell
# it runs; the program inside it is stopped by its process id.
status=0
timeout 120 dbus-run-session -- bash -c '
  "$1" >"$2/mirong.log" 2>&1 &
  app=$!
  "$3" "$4" "$5"
  status=$?
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  exit $status
' atspi "$mirong" "$work" "$python" "$here/atspi_tree.py" "$language" 2>"$work/dbus.log" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- program log" >&2; cat "$work/mirong.log" >&2 || true
  echo "--- bus log" >&2; cat "$work/dbus.log" >&2 || true
fi
exit "$status"
