#!/usr/bin/env bash
# The Fcitx 5 input method for real: on an X server (Xvfb) and a D-Bus
# session of the test's own, the fcitx5 daemon loads our addon from the build
# tree, a small Qt window of another program is its client through Debian's
# Qt 6 input context (QT_IM_MODULE=fcitx), and xdotool types "horas mangan"
# and Return. The window's text must be the Toba letters, in standard
# Unicode. Every daemon is stopped by its process id.
#
# Usage: xvfb_fcitx5.sh PATH/TO/imclient ADDON_DIR DATA_DIR SYSTEM_ADDON_DIR
set -euo pipefail

client=${1:?usage: xvfb_fcitx5.sh CLIENT ADDON_DIR DATA_DIR SYSTEM_ADDON_DIR}
addons=${2:?}
data=${3:?}
system_addons=${4:?}
for tool in Xvfb xdotool fcitx5 dbus-daemon od timeout; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/test.sh installs it)" >&2; exit 1; }
done

source "$(dirname "$0")/xvfb_common.sh"
dbus_pid=
fcitx_pid=
client_pid=
cleanup() {
  stop "$client_pid"
  stop "$fcitx_pid"
  stop "$dbus_pid"
  stop_all
}

start_xvfb
echo "Xvfb on $DISPLAY"

# A session bus of the test's own, stopped by its process id at the end.
dbus-daemon --session --nofork --print-address=3 --print-pid=4 \
  3>"$work/dbus-address" 4>"$work/dbus-pid" >"$work/dbus.log" 2>&1 &
dbus_pid=$!
wait_until 10 test -s "$work/dbus-address" || { cat "$work/dbus.log" >&2; echo "no D-Bus session" >&2; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/dbus-address")
export DBUS_SESSION_BUS_ADDRESS

# Fcitx's profile: the US keyboard, then Batak Toba, active in every new field.
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/fcitx5"
cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<'PROFILE'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mirong-phonetic-toba

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mirong-phonetic-toba
Layout=

[GroupOrder]
0=Default
PROFILE
cat >"$XDG_CONFIG_HOME/fcitx5/config" <<'CONFIG'
[Behavior]
ActiveByDefault=True
ShareInputState=No
CONFIG

export FCITX_ADDON_DIRS="$addons:$system_addons"
export FCITX_DATA_DIRS="$data:/usr/share/fcitx5"
timeout 120 fcitx5 --disable=all --enable=dbus,dbusfrontend,keyboard,xcb,mirong >"$work/fcitx5.log" 2>&1 &
fcitx_pid=$!
fcitx_on_bus() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.fcitx.Fcitx5 2>/dev/null | grep -q 'boolean true'
}
wait_until 30 fcitx_on_bus || { cat "$work/fcitx5.log" >&2; echo "fcitx5 did not start" >&2; exit 1; }

export QT_IM_MODULE=fcitx
start_im_client
# U+1BC2 U+1BEC U+1BD2 U+1BD8 U+1BF2, a space, U+1BD4 U+1BDD U+1BC9 U+1BF2, in UTF-8.
expected="e1 af 82 e1 af ac e1 af 92 e1 af 98 e1 af b2 20 e1 af 94 e1 af 9d e1 af 89 e1 af b2"
text_is_expected() { [ "$(text_hex)" = "$expected" ]; }

# The first word is committed by the space; the second waits in the preedit
# until Return commits it. MIRONG_FCITX5_SCREENSHOT names a PNG of the window
# taken in between (scripts/screenshots.sh).
first_word_is_in() { [ "$(text_hex)" = "e1 af 82 e1 af ac e1 af 92 e1 af 98 e1 af b2 20" ]; }
xdotool type --delay 60 "horas mang"
if [ -n "${MIRONG_FCITX5_SCREENSHOT:-}" ]; then
  wait_until 20 first_word_is_in && sleep 1
  import -window "$window" "$MIRONG_FCITX5_SCREENSHOT"
fi
xdotool type --delay 60 "an"
xdotool key --delay 60 Return
if wait_until 20 text_is_expected; then
  echo "PASS horas mangan typed through Fcitx 5"
else
  echo "FAIL horas mangan: got '$(text_hex)', expected '$expected'" >&2
  echo "--- fcitx5 log" >&2; cat "$work/fcitx5.log" >&2
  echo "--- client log" >&2; cat "$work/client.log" >&2
  exit 1
fi
