#!/usr/bin/env bash
# The IBus engine for real: on an X server (Xvfb) and a D-Bus session of the
# test's own, ibus-daemon (no panel, the in-memory configuration) reads our
# component from the folders given (IBUS_COMPONENT_PATH: the build tree's,
# or an installed prefix's before IBus's own); a small Qt window of another
# program is its client through Qt's IBus input context (QT_IM_MODULE=ibus). xdotool types
# "horas" and a space under Batak Toba, then "horas" and Return under Batak
# Mandailing; the window's text must be both words in their letters, in
# standard Unicode. Every daemon is stopped by its process id.
#
# Usage: xvfb_ibus.sh PATH/TO/imclient COMPONENT_DIR[:COMPONENT_DIR...]
set -euo pipefail

client=${1:?usage: xvfb_ibus.sh CLIENT COMPONENT_DIR}
components=${2:?}
for tool in Xvfb xdotool ibus-daemon ibus dbus-daemon od timeout; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/test.sh installs it)" >&2; exit 1; }
done

source "$(dirname "$0")/xvfb_common.sh"
dbus_pid=
ibus_pid=
client_pid=
cleanup() {
  stop "$client_pid"
  stop "$ibus_pid"
  stop "$dbus_pid"
  stop_all
}

# IBus names its address file after the machine id; a fresh container may
# have none.
if [ ! -s /etc/machine-id ] && [ ! -s /var/lib/dbus/machine-id ]; then
  if [ "$(id -u)" -eq 0 ]; then
    dbus-uuidgen --ensure=/etc/machine-id
  else
    echo "no /etc/machine-id, and only root may make one" >&2
    exit 1
  fi
fi

start_xvfb
echo "Xvfb on $DISPLAY"

start_dbus_session

export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" IBUS_COMPONENT_PATH="$components"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
timeout 120 ibus-daemon --panel=disable --emoji-extension=disable --config=/usr/libexec/ibus-memconf \
  --cache=none --verbose >"$work/ibus.log" 2>&1 &
ibus_pid=$!
ibus_ready() { ibus engine >/dev/null 2>&1 || ibus list-engine 2>/dev/null | grep -q mirong-phonetic-toba; }
wait_until 30 ibus_ready || { cat "$work/ibus.log" >&2; echo "ibus-daemon did not start" >&2; exit 1; }
# The engines keep the layout in force ("default"): ibus engine sets the
# engine, then fails to apply a layout of that name, so the engine in force
# is what tells.
use_engine() { ibus engine "$1" >/dev/null 2>&1; [ "$(ibus engine 2>/dev/null)" = "$1" ]; }
wait_until 20 use_engine mirong-phonetic-toba || { cat "$work/ibus.log" >&2; echo "no Toba engine" >&2; exit 1; }

export QT_IM_MODULE=ibus
start_im_client
toba="e1 af 82 e1 af ac e1 af 92 e1 af 98 e1 af b2"
mandailing="e1 af 84 e1 af ac e1 af 92 e1 af 9a e1 af b2"
text_is() { [ "$(text_hex)" = "$1" ]; }

xdotool type --delay 60 "horas "
if ! wait_until 20 text_is "$toba 20"; then
  echo "FAIL Toba horas: got '$(text_hex)', expected '$toba 20'" >&2
  cat "$work/ibus.log" "$work/client.log" >&2
  exit 1
fi
wait_until 20 use_engine mirong-phonetic-mandailing || { echo "no Mandailing engine" >&2; exit 1; }
# The daemon names the new engine before it has attached it to the field;
# until then a key goes through as a Latin letter. "h" is typed (and a Latin
# h taken back) until Mandailing's HA and killer answer it.
mandailing_h="$toba 20 e1 af 84 e1 af b2"
latin_h="$toba 20 68"
mandailing_answers() {
  xdotool type --delay 60 "h"
  wait_until 3 text_is "$mandailing_h" && return 0
  if wait_until 3 text_is "$latin_h"; then
    xdotool key BackSpace
    wait_until 3 text_is "$toba 20"
  fi
  return 1
}
attempt=0
until mandailing_answers; do
  attempt=$((attempt + 1))
  if [ "$attempt" -ge 10 ]; then
    echo "FAIL the Mandailing engine never answered: got '$(text_hex)'" >&2
    cat "$work/ibus.log" "$work/client.log" >&2
    exit 1
  fi
done
xdotool type --delay 60 "oras"
# MIRONG_IBUS_SCREENSHOT names a PNG of the window with the second word still
# in the preedit (scripts/screenshots.sh).
if [ -n "${MIRONG_IBUS_SCREENSHOT:-}" ]; then
  sleep 1
  import -window "$window" "$MIRONG_IBUS_SCREENSHOT"
fi
xdotool key --delay 60 Return
if wait_until 20 text_is "$toba 20 $mandailing"; then
  echo "PASS horas in Toba and in Mandailing typed through IBus"
else
  echo "FAIL Mandailing horas: got '$(text_hex)', expected '$toba 20 $mandailing'" >&2
  cat "$work/ibus.log" "$work/client.log" >&2
  exit 1
fi
