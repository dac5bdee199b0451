#!/usr/bin/env bash
# Typing, the editing commands, undo, Klip! in both its forms and copy as
# standard Unicode end to end:
# the real program on a real X server (Xvfb), driven by XTEST key and mouse
# events from xdotool, with the clipboard read by xclip from another process.
# Starts its own Xvfb on a free display and stops it and the program by
# process id when done.
#
# Usage: xvfb_typing.sh PATH/TO/mirong
set -euo pipefail

mirong=${1:?usage: xvfb_typing.sh PATH/TO/mirong}
for tool in Xvfb xdotool xclip od timeout; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/test.sh installs it)" >&2; exit 1; }
done

source "$(dirname "$0")/xvfb_common.sh"
caps_on=0

cleanup() {
  # Caps Lock is the server's; leave it as found even though the server goes.
  if [ "$caps_on" = 1 ]; then xdotool key Caps_Lock 2>/dev/null || true; fi
  stop_all
}

# ---- the X server and the program ------------------------------------------

start_xvfb
# A configuration of its own: the keys style, whatever the user chose.
export XDG_CONFIG_HOME="$work/config"
echo "Xvfb on $DISPLAY"

start_mirong() {
  "$mirong" >"$work/mirong.log" 2>&1 &
  mirong_pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Mirong Editor' | head -n1) || true
  if [ -z "$window" ]; then
    cat "$work/mirong.log" >&2
    echo "the window did not show" >&2
    exit 1
  fi
}
start_mirong

# No window manager: we hand the window the keyboard focus ourselves.
focus_window() { xdotool windowfocus --sync "$window"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
key() { xdotool key --delay 20 "$@"; }

# Centres of the controls, in client coordinates.
mode_button=(38 301)
agree_button=(843 301)
enter_button=(915 467)
klip_button=(1073 409)
ra_button=(348 348)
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

# Klip! at its designed place in the window as it opened. The confirmation
# box then takes the focus; Return closes it.
click_klip() {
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
HA="e1 af 82"    # U+1BC2, how standard Unicode writes KA
KA="e1 af b4"    # U+1BF4, KA under the composing font
NGA="e1 af 9d"   # U+1BDD
NDA="e1 af a2"   # U+1BE2
EH="e1 af b2"    # U+1BF2
RA="e1 af 92"    # U+1BD2
LF="0a"
BU="e1 b0 93"       # U+1C13, BA with vowel sign U as the composing font writes it
BA="e1 af 85"       # U+1BC5
VOWEL_U="e1 af ae"  # U+1BEE

# ---- the checks -------------------------------------------------------------

# The window opens with every control whole: 8 px right of Klip! and Print.
eval "$(xdotool getwindowgeometry --shell "$window")"
if [ "$WIDTH" = 1126 ] && [ "$HEIGHT" = 576 ]; then
  echo "ok - the window opens at 1126 x 576"
  passed=$((passed + 1))
else
  echo "not ok - the window opens at 1126 x 576"
  echo "  actual: $WIDTH x $HEIGHT"
  failed=$((failed + 1))
fi

focus_window

# The focus starts on AGREE: the space bar presses it and the text empties.
key space
# The road of one key press: Mode to Batak (focus to the text), K, then U
# joining it. Only what was typed is left, so AGREE did clear the text.
click "${mode_button[@]}"
key k u
click_klip
check "space presses AGREE; Mode, K, U write KA with U; Klip! copies it as HA and U" "$HA $VOWEL_U"

# Klip! left the whole text selected: put the caret at the end of the text.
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
# Ctrl+A and Ctrl+C are the text area's own even in Batak mode; Ctrl+C
# copies standard Unicode, KA with U as HA and U.
key ctrl+a ctrl+c
check "Caps Lock, Shift and the space bar in Batak mode; Ctrl+A, Ctrl+C" \
  "$HA $VOWEL_U $NGA 2c $NDA 2e $HA $NGA 21 $EH 7e 20 20"

# ENTER adds CR LF at the very end; back in Latin mode keys type themselves.
click "${enter_button[@]}"
click "${mode_button[@]}"
key k shift+a space
click_klip
# The clipboard gets the break as LF, as Linux programs write it.
check "ENTER appends a line break; Latin mode types kA; Klip! gives the break as LF" \
  "$HA $VOWEL_U $NGA 2c $NDA 2e $HA $NGA 21 $EH 7e 20 20 $LF 6b 41 20"

# Holding a key down repeats its click with every repeated key-down.
click "${agree_button[@]}"
click "${mode_button[@]}"
xdotool keydown k
sleep 1.2
xdotool keyup k
key ctrl+a ctrl+c
check_pattern "holding K writes KA again and again (copied as HA)" "^$HA( $HA)+\$"

# Copy as standard Unicode: B then U compose BU (U+1C13) under the composing
# font; Ctrl+Shift+C puts BA and vowel sign U on the clipboard, tells nothing
# and leaves the text as it is.
click "${agree_button[@]}"
click "${text_area_below_text[@]}"
key b u
key ctrl+shift+c
check "Ctrl+Shift+C copies BU as BA and vowel sign U" "$BA $VOWEL_U"
if no_message_box; then
  echo "ok - no message for a text that has a standard form"
  passed=$((passed + 1))
else
  echo "not ok - a message box for a text that has a standard form"
  failed=$((failed + 1))
fi
key ctrl+a ctrl+c
check "Ctrl+C copies BU in standard Unicode too" "$BA $VOWEL_U"

# Nothing is lost by a click. A short text of our own first: CLEAR, then in
# Batak mode K, U and the space bar.
click "${agree_button[@]}"
click "${text_area_below_text[@]}"
key k u space
click_klip
check "the text to keep: KA with U and two spaces" "$HA $VOWEL_U 20 20"

# Another program's text on the clipboard, so that only a Klip! of the text
# brought back can put the text there again.
MARKER="6d 61 72 6b 65 72"
put_marker() {
  printf 'marker' | xclip -i -selection clipboard
  wait_until 10 clipboard_is "$MARKER" || { echo "the marker did not reach the clipboard" >&2; return 1; }
}

# Klip! leaves the whole text selected: K replaces all of it, and Ctrl+Z in
# the text area takes that back.
key k
put_marker
click "${text_area_below_text[@]}"
key ctrl+z
click_klip
check "Klip!, then K replaces the text; Ctrl+Z brings it back" "$HA $VOWEL_U 20 20"

# CLEAR empties the text; Ctrl+Z brings it back.
click "${agree_button[@]}"
put_marker
click "${text_area_below_text[@]}"
key ctrl+z
click_klip
check "CLEAR, then Ctrl+Z brings the text back" "$HA $VOWEL_U 20 20"

# A mouse click on a key leaves the keyboard in the text: in Latin mode the
# letters and the space bar type after the key's character, not into the key.
click "${agree_button[@]}"
click "${mode_button[@]}"
click "${ra_button[@]}"
key a b space space
click_klip
check "a clicked key keeps the typing in the text" "$RA 61 62 20 20"

# With [copy] form=composed Klip! and Ctrl+C copy the code units as they
# stand, for documents written for the composing font. The program reads the setting
# at each Klip!; a fresh start shows it holds from the start too.
stop "$mirong_pid"
mkdir -p "$XDG_CONFIG_HOME/mirong"
printf '[copy]\nform=composed\n' >"$XDG_CONFIG_HOME/mirong/mirong.conf"
# The program was stopped with its text unsaved and may have left a recovery
# copy: the next one starts with a state folder of its own, not the restore
# question.
export XDG_STATE_HOME="$work/state-second"
start_mirong
focus_window
key space
click "${mode_button[@]}"
key k u b u
click_klip
check "with form=composed Klip! copies KA and BU as composed" "$KA_U $BU"
key ctrl+a ctrl+c
check "the text itself holds the composed code points" "$KA_U $BU"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
