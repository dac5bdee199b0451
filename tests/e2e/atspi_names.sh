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

# shellcheck source=xvfb_common.sh
. "$here/xvfb_common.sh"
start_xvfb
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# Qt speaks to AT-SPI only when asked to or when a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
if [ "$language" = id ]; then
  export LANG=id_ID.UTF-8
  unset LC_ALL LC_MESSAGES LANGUAGE
fi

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
