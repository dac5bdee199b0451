#!/usr/bin/env bash
# The window under a real window manager (openbox) on screens of common
# sizes: its frame whole on the screen, every button whole, Klip! clickable
# (tests/e2e/placement_check.py, through AT-SPI in a D-Bus session of the
# test's own). Each size gets its own Xvfb, window manager and program,
# stopped by process id.
#
# Usage: xvfb_placement.sh PATH/TO/mirong
set -euo pipefail

mirong=${1:?usage: xvfb_placement.sh PATH/TO/mirong}
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb openbox xdotool xclip xprop xwininfo dbus-run-session timeout; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/test.sh installs it)" >&2; exit 1; }
done
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "missing python3-pyatspi (scripts/test.sh installs it)" >&2; exit 1; }

source "$here/xvfb_common.sh"
wm_pid=
cleanup() {
  stop "$wm_pid"
  stop_all
}

has_window_manager() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

status=0
for size in 1366x768 1024x768 1600x1000; do
  echo "# screen $size"
  start_xvfb "$size"
  unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_CONFIG_HOME="$work/config-$size"
  openbox --sm-disable >"$work/openbox-$size.log" 2>&1 &
  wm_pid=$!
  if ! wait_until 20 has_window_manager; then
    cat "$work/openbox-$size.log" >&2
    echo "openbox did not start" >&2
    exit 1
  fi
  run_status=0
  timeout 120 dbus-run-session -- bash -c '
    "$1" >"$2/mirong.log" 2>&1 &
    app=$!
    "$3" "$4" "$5" "$6"
    status=$?
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    exit $status
  ' placement "$mirong" "$work" "$python" "$here/placement_check.py" "${size%x*}" "${size#*x}" \
    2>"$work/dbus.log" || run_status=$?
  if [ "$run_status" -ne 0 ]; then
    status=1
    echo "--- program log" >&2; cat "$work/mirong.log" >&2 || true
    if command -v import >/dev/null; then
      import -window root "$PWD/xvfb_placement-$size.png" 2>/dev/null && echo "  screen: $PWD/xvfb_placement-$size.png"
    fi
  fi
  stop "$wm_pid"; wm_pid=
  stop "$xvfb_pid"; xvfb_pid=
  rm -rf "$XDG_RUNTIME_DIR"
done
exit "$status"
