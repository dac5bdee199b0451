#!/usr/bin/env bash
# Phonetic Batak typing end to end: for each typing style the configuration
# file is written into a private XDG_CONFIG_HOME before the real program
# starts on an X server of the test's own (Xvfb); a click on the Mode button
# switches to Batak mode, xdotool types a word key by key, and Klip! puts the
# text on the clipboard, read back by xclip from another process. Stops Xvfb
# and the program by process id when done.
#
# Usage: xvfb_phonetic.sh PATH/TO/mirong
set -euo pipefail

mirong=${1:?usage: xvfb_phonetic.sh PATH/TO/mirong}
for tool in Xvfb xdotool xclip od timeout; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/test.sh installs it)" >&2; exit 1; }
done

source "$(dirname "$0")/xvfb_common.sh"

start_xvfb
echo "Xvfb on $DISPLAY"

# Centres of the controls, in client coordinates.
mode_button=(38 301)
klip_button=(1073 409)

window=
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
key() { xdotool key --delay 20 "$@"; }
message_box() { xdotool search --onlyvisible --name '^Mirong$' 2>/dev/null | head -n1; }
has_message_box() { [ -n "$(message_box)" ]; }
no_message_box() { [ -z "$(message_box)" ]; }
clipboard_hex() {
  timeout 5 xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null | od -An -tx1 -v | tr -s ' \n' ' ' \
    | sed 's/^ //; s/ $//'
}
clipboard_is() { [ "$(clipboard_hex)" = "$1" ]; }

# Starts the program with this configuration file content ("-" for none).
start_with_config() {
  local config_home="$work/config-$RANDOM$RANDOM"
  mkdir -p "$config_home/mirong"
  [ "$1" = "-" ] || printf '%s\n' "$1" >"$config_home/mirong/mirong.conf"
  # Each program is stopped with its text unsaved, and so leaves a recovery
  # copy: the next one starts with a state folder of its own.
  XDG_CONFIG_HOME="$config_home" XDG_STATE_HOME="$config_home/state" "$mirong" >"$work/mirong.log" 2>&1 &
  mirong_pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$mirong_pid" --name '^Mirong Editor' | head -n1) || true
  if [ -z "$window" ]; then
    cat "$work/mirong.log" >&2
    echo "the window did not show" >&2
    return 1
  fi
  xdotool windowfocus --sync "$window"
}

# Klip! lies right of the designed client area: widen the window first; the
# confirmation box then takes the focus and Return closes it.
click_klip() {
  xdotool windowsize --sync "$window" 1130 576
  click "${klip_button[@]}"
  wait_until 10 has_message_box || { echo "no confirmation box" >&2; return 1; }
  xdotool windowfocus --sync "$(message_box)"
  key Return
  wait_until 10 no_message_box || { echo "the confirmation box stayed" >&2; return 1; }
}

# name, configuration, keys to type, expected clipboard bytes in hex
check_word() {
  local name=$1 config=$2 keys=$3 expected=$4
  start_with_config "$config"
  # The focus starts on AGREE: the space bar clears the start-up text. Then
  # Mode to Batak mode, which puts the focus in the text.
  key space
  click "${mode_button[@]}"
  # shellcheck disable=SC2086 # one xdotool key name per word
  key $keys
  click_klip
  if wait_until 15 clipboard_is "$expected"; then
    echo "ok - $name"
    passed=$((passed + 1))
  else
    echo "not ok - $name"
    echo "  expected: $expected"
    echo "  actual:   $(clipboard_hex)"
    failed=$((failed + 1))
  fi
  stop "$mirong_pid"
  mirong_pid=
}

HA="e1 af 82" HA_MANDAILING="e1 af 84" BA="e1 af 85" RA="e1 af 92" SA="e1 af 98" SA_MANDAILING="e1 af 9a"
NGA="e1 af 9d" NA="e1 af 89" TA="e1 af 96"
TOMPI="e1 af a6" SIGN_O="e1 af ac" SIGN_U="e1 af ae" SIGN_EE="e1 af a9" PANGOLAT="e1 af b2"
PA="e1 af 87" PA_SIMALUNGUN="e1 af 88" DA="e1 af 91" SIGN_E="e1 af a7" SIGN_E_PAKPAK="e1 af a8" SIGN_H="e1 af b1"

check_word "Toba: horas" $'[typing]\nstyle=phonetic-toba' "h o r a s" \
  "$HA $SIGN_O $RA $SA $PANGOLAT"
# One space per press of the space bar between the words spelled.
check_word "Toba: tangan, one space, Shift+E and an escaped digit" $'[typing]\nstyle=phonetic-toba' \
  "t a n g a n space b shift+e backslash 1" \
  "$TA $NGA $NA $PANGOLAT 20 $BA $SIGN_EE 31"
check_word "Mandailing: buku, horas with Caps Lock" $'[typing]\nstyle=phonetic-mandailing' \
  "b u k u Caps_Lock h o r a s Caps_Lock" \
  "$BA $SIGN_U $HA_MANDAILING $TOMPI $SIGN_U $HA_MANDAILING $SIGN_O $RA $SA_MANDAILING $PANGOLAT"
check_word "Karo: pedah" $'[typing]\nstyle=phonetic-karo' "p e d a h" "$PA $SIGN_E $DA $SIGN_H"
check_word "Simalungun: podah" $'[typing]\nstyle=phonetic-simalungun' "p o d a h" \
  "$PA_SIMALUNGUN $SIGN_O $DA $SIGN_H"
check_word "Pakpak: pedah with Shift" $'[typing]\nstyle=phonetic-pakpak' "P E D A H" \
  "$PA $SIGN_E_PAKPAK $DA $SIGN_H"
check_word "an unknown style is the keys style" $'[typing]\nstyle=phonetic-angkola' "h o r a s" \
  "$HA $SIGN_O $RA $SA"
check_word "no configuration file is the keys style" - "h o r a s" "$HA $SIGN_O $RA $SA"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
