#!/usr/bin/env bash
# Typing and the editing commands end to end: the real program on a real X
# server (Xvfb), driven by XTEST key and mouse events from xdotool, with the
# clipboard read by xclip from another process. Starts its own Xvfb on a free
# display and stops it and the program by process id when done.
#
# Usage: xvfb_typing.sh PATH/TO/mirong
set -euo pipefail

mirong=${1:?usage: xvfb_typing.sh PATH/TO/mirong}
for tool in Xvfb xdotool xclip od timeout; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/test.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
mirong_pid=
caps_on=0
passed=0
failed=0

stop() { # pid: ends it and waits for it
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
cleanup() {
  # Caps Lock is the server's; leave it as found even though the server goes.
  if [ "$caps_on" = 1 ]; then xdotool key Caps_Lock 2>/dev/null || true; fi
  stop "$mirong_pid"
  stop "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT

# Polls a command for up to $1 seconds.
wait_until() {
  local limit=$1; shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# ---- the X server and the program ------------------------------------------

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
if ! wait_until 20 test -s "$work/display"; then
  cat "$work/xvfb.log" >&2
  echo "Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A configuration of its own: the keys style, whatever the user chose.
export XDG_CONFIG_HOME="$work/config"
echo "Xvfb on $DISPLAY"

"$mirong" >"$work/mirong.log" 2>&1 &
mirong_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Mirong Editor' | head -n1) || true
if [ -z "$window" ]; then
  cat "$work/mirong.log" >&2
  echo "the window did not show" >&2
  exit 1
fi

# No window manager: we hand the window the keyboard focus ourselves.
focus_window() { xdotool windowfocus --sync "$window"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
key() { xdotool key --delay 20 "$@"; }

# Centres of the controls, in client coordinates.
mode_button=(38 301)
agree_button=(843 301)
enter_button=(915 467)
klip_button=(1073 409)
text_area_below_text=(360 250)

clipboard_hex() {
  timeout 5 xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null | od -An -tx1 -v | tr -s ' \n' ' ' \
    | sed 's/^ //; s/ $//'
}
clipboard_is() { [ "$(clipboard_hex)" = "$1" ]; }
clipboard_matches() { [[ "$(clipboard_hex)" =~ $1 ]]; }

# name, expected clipboard bytes in hex (or, with check_pattern, a regular
# expression over them)
check() { check_with clipboard_is "$@"; }
check_pattern() { check_with clipboard_matches "$@"; }
check_with() {
  local test=$1; shift
  if wait_until 15 "$test" "$2"; then
    echo "ok - $1"
    passed=$((passed + 1))
  else
    echo "not ok - $1"
    echo "  expected: $2"
    echo "  actual:   $(clipboard_hex)"
    failed=$((failed + 1))
    if command -v import >/dev/null; then
      import -window root "$PWD/xvfb_typing-failure-$failed.png" 2>/dev/null && \
        echo "  screen: $PWD/xvfb_typing-failure-$failed.png"
    fi
  fi
}

message_box() { xdotool search --onlyvisible --name '^Mirong$' 2>/dev/null | head -n1; }
has_message_box() { [ -n "$(message_box)" ]; }
no_message_box() { [ -z "$(message_box)" ]; }

# Klip! lies right of the designed client area: widen the window first. The
# confirmation box then takes the focus; Return closes it.
click_klip() {
  xdotool windowsize --sync "$window" 1130 576
  click "${klip_button[@]}"
  local box
  wait_until 10 has_message_box || { echo "no confirmation box" >&2; return 1; }
  box=$(message_box)
  xdotool windowfocus --sync "$box"
  key Return
  wait_until 10 no_message_box || { echo "the confirmation box stayed" >&2; return 1; }
  focus_window
}

# Byte spellings of the characters the checks expect.
KA_U="e1 b0 80"  # U+1C00, KA with vowel sign U
KA="e1 af b4"    # U+1BF4, KA under the composing font
NGA="e1 af 9d"   # U+1BDD
NDA="e1 af a2"   # U+1BE2
EH="e1 af b2"    # U+1BF2
CRLF="0d 0a"

# ---- the checks -------------------------------------------------------------

focus_window

# The focus starts on AGREE: the space bar presses it and the text empties.
key space
# The road of one key press: Mode to Batak (focus to the text), K, then U
# joining it. Only what was typed is left, so AGREE did clear the text.
click "${mode_button[@]}"
key k u
click_klip
check "space presses AGREE; Mode, K, U write KA with U; Klip! copies it" "$KA_U"

# Klip! left the whole text selected and the focus on itself: put the caret
# at the end of the text, in the text area.
click "${text_area_below_text[@]}"
key ctrl+End
# Caps Lock on, Shift off: the upper map, and the character still arrives
# when it is not a Latin one; with Shift too, the lower map.
key Caps_Lock
caps_on=1
key comma period 1 shift+k shift+comma
key Caps_Lock
caps_on=0
# Caps Lock off again: Shift+comma writes NGA alone, Shift+1 is a "!",
# grave is EH, Shift+grave a "~", A nothing, the space bar two spaces,
# Ctrl+Space nothing.
key shift+comma shift+1 grave shift+grave a space ctrl+space
# Ctrl+A and Ctrl+C are the text area's own even in Batak mode.
key ctrl+a ctrl+c
check "Caps Lock, Shift and the space bar in Batak mode; Ctrl+A, Ctrl+C" \
  "$KA_U $NGA 2c $NDA 2e $KA $NGA 21 $EH 7e 20 20"

# ENTER adds CR LF at the very end; back in Latin mode keys type themselves.
click "${enter_button[@]}"
click "${mode_button[@]}"
key k shift+a space
click_klip
check "ENTER appends CR LF; Latin mode types kA; Klip! keeps CR LF" \
  "$KA_U $NGA 2c $NDA 2e $KA $NGA 21 $EH 7e 20 20 $CRLF 6b 41 20"

# Holding a key down repeats its click with every repeated key-down.
click "${agree_button[@]}"
click "${mode_button[@]}"
xdotool keydown k
sleep 1.2
xdotool keyup k
key ctrl+a ctrl+c
check_pattern "holding K writes KA again and again" "^$KA( $KA)+\$"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
