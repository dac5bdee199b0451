#!/usr/bin/env bash
# The input method in real programs, under a real window manager: on an X
# server (Xvfb) with Openbox and a D-Bus session of the test's own, one
# framework's daemon (Fcitx 5 or IBus) runs our input method, and four small
# windows of other programs are its clients through the framework's own
# Debian modules: a Qt 6 QLineEdit and QPlainTextEdit, a GTK 3 GtkEntry and
# GtkTextView. In each, "horas dolok" is typed under Batak Toba, "dolok" the
# word being typed (typed straight into a field that offers its text, as all
# four do, else still in the preedit), then one action: a click behind the
# text, a click inside "horas", the focus to another window and back, a switch
# to another input method, Escape, Backspace, Enter. The field's text, read
# code point by code point, must hold "dolok" exactly once, where it was typed
# (Escape drops only a word still in the preedit), and nothing else changed.
# Then words begun, interrupted and continued ("hor", an interruption, "as";
# "bat" + "ak"; Karo "tan" + "ah"; Mandailing "bag" + "as"): the focus away
# and back with and without a click, a switch of input method and back, a
# click at the caret, a click elsewhere and back; each whole word must come
# out as typed in one go. Last, the same words typed
# through a French keyboard layout give the same letters. One daemon and one
# window per client serve all actions; the text is emptied between them.
# Every process is stopped by its process id.
#
# Usage: xvfb_im_matrix.sh fcitx5 QT_CLIENT GTK_CLIENT ADDON_DIR DATA_DIR SYSTEM_ADDON_DIR
#        xvfb_im_matrix.sh ibus QT_CLIENT GTK_CLIENT COMPONENT_DIR
set -euo pipefail

framework=${1:?usage: xvfb_im_matrix.sh fcitx5|ibus QT_CLIENT GTK_CLIENT ...}
qt_client=${2:?}
gtk_client=${3:?}
shift 3
case $framework in
  fcitx5) addons=${1:?}; data=${2:?}; system_addons=${3:?}; daemon=fcitx5 ;;
  ibus) components=${1:?}; daemon=ibus-daemon ;;
  *) echo "unknown framework $framework" >&2; exit 2 ;;
esac
for tool in Xvfb xdotool openbox xprop setxkbmap dbus-daemon "$daemon" python3 od timeout; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/test.sh installs it)" >&2; exit 1; }
done

source "$(dirname "$0")/xvfb_common.sh"
wm_pid=
dbus_pid=
daemon_pid=
client_pid=
other_pid=
cleanup() {
  exec 5>&- 2>/dev/null || true
  stop "$other_pid"
  stop "$client_pid"
  stop "$daemon_pid"
  stop "$dbus_pid"
  stop "$wm_pid"
  stop_all
}

start_xvfb
echo "Xvfb on $DISPLAY"
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
start_openbox

start_dbus_session

start_fcitx5() {
  # Two groups: the US keyboard and a French one, each with Batak Toba,
  # active in every new field. Fcitx sets the group's layout itself.
  mkdir -p "$XDG_CONFIG_HOME/fcitx5"
  cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<'PROFILE'
[Groups/0]
Name=US
Default Layout=us
DefaultIM=mirong-phonetic-toba

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mirong-phonetic-toba
Layout=

[Groups/0/Items/2]
Name=mirong-phonetic-karo
Layout=

[Groups/0/Items/3]
Name=mirong-phonetic-mandailing
Layout=

[Groups/1]
Name=French
Default Layout=fr
DefaultIM=mirong-phonetic-toba

[Groups/1/Items/0]
Name=keyboard-fr
Layout=

[Groups/1/Items/1]
Name=mirong-phonetic-toba
Layout=

[GroupOrder]
0=US
1=French
PROFILE
  cat >"$XDG_CONFIG_HOME/fcitx5/config" <<'CONFIG'
[Behavior]
ActiveByDefault=True
ShareInputState=No
CONFIG
  export FCITX_ADDON_DIRS="$addons:$system_addons"
  export FCITX_DATA_DIRS="$data:/usr/share/fcitx5"
  timeout 600 fcitx5 ${MIRONG_FCITX5_VERBOSE:+--verbose=$MIRONG_FCITX5_VERBOSE} --disable=all --enable=dbus,dbusfrontend,keyboard,xcb,mirong >"$work/daemon.log" 2>&1 &
  daemon_pid=$!
  fcitx_on_bus() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
      string:org.fcitx.Fcitx5 2>/dev/null | grep -q 'boolean true'
  }
  wait_until 30 fcitx_on_bus || { cat "$work/daemon.log" >&2; echo "fcitx5 did not start" >&2; exit 1; }
  export QT_IM_MODULE=fcitx GTK_IM_MODULE=fcitx XMODIFIERS=@im=fcitx
}
fcitx_call() { # method, then its arguments
  local method=$1; shift
  dbus-send --session --print-reply --dest=org.fcitx.Fcitx5 /controller "org.fcitx.Fcitx.Controller1.$method" "$@" \
    >/dev/null
}

# Our engines keep the layout in force ("default"): ibus engine sets the
# engine, then fails to apply a layout of that name, so the engine in force
# is what tells.
use_ibus_engine() { ibus engine "$1" >/dev/null 2>&1; [ "$(ibus engine 2>/dev/null)" = "$1" ]; }
start_ibus() {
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
  # Ours, and IBus's own keyboard engines to switch to.
  export IBUS_COMPONENT_PATH="$components:/usr/share/ibus/component"
  timeout 600 ibus-daemon --panel=disable --emoji-extension=disable --config=/usr/libexec/ibus-memconf \
    --cache=none --verbose >"$work/daemon.log" 2>&1 &
  daemon_pid=$!
  ibus_ready() { ibus engine >/dev/null 2>&1 || ibus list-engine 2>/dev/null | grep -q mirong-phonetic-toba; }
  wait_until 30 ibus_ready || { cat "$work/daemon.log" >&2; echo "ibus-daemon did not start" >&2; exit 1; }
  wait_until 20 use_ibus_engine mirong-phonetic-toba || { cat "$work/daemon.log" >&2; echo "no Toba engine" >&2; exit 1; }
  export QT_IM_MODULE=ibus GTK_IM_MODULE=ibus XMODIFIERS=@im=ibus
}

# The input method of the focused field: ours (Batak Toba unless another
# variety is named) or another one.
use_batak() { # [input method]
  local im=${1:-mirong-phonetic-toba}
  case $framework in
    fcitx5) fcitx_call SetCurrentIM "string:$im" ;;
    ibus) wait_until 10 use_ibus_engine "$im" ;;
  esac
}
use_other_input_method() {
  case $framework in
    fcitx5) fcitx_call SetCurrentIM "string:$keyboard_im" ;;
    ibus) wait_until 10 use_ibus_engine xkb:us::eng ;;
  esac
}
keyboard_im=keyboard-us

"start_$framework"

# The words, in UTF-8: "horas" (U+1BC2 U+1BEC U+1BD2 U+1BD8 U+1BF2) and
# "dolok" (U+1BD1 U+1BEC U+1BDE U+1BEC U+1BC2 U+1BF2).
horas="e1 af 82 e1 af ac e1 af 92 e1 af 98 e1 af b2"
dolok="e1 af 91 e1 af ac e1 af 9e e1 af ac e1 af 82 e1 af b2"
dolok_less_one="${dolok% e1 af b2}"

preedit_hex() { [ -f "$work/text.preedit" ] && od -An -tx1 -v "$work/text.preedit" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
text_is() { [ "$(text_hex)" = "$1" ]; }
preedit_is() { [ "$(preedit_hex)" = "$1" ]; }
code_points() { # UTF-8 as hex bytes, shown as code points
  python3 -c 'import sys; print(" ".join("U+%04X" % ord(c) for c in bytes.fromhex(sys.argv[1]).decode("utf-8", "replace")) or "(nothing)")' "${1// /}"
}

# One window of the client under test and one other window to take the
# focus; the test's commands reach the first one on descriptor 5.
column=
multi_line=false
start_column() { # name, program, field kind
  column=$1
  case $3 in plain|textview) multi_line=true ;; *) multi_line=false ;; esac
  rm -f "$work/text" "$work/text.preedit" "$work/commands"
  mkfifo "$work/commands"
  timeout 600 "$2" "$work/text" "$3" >"$work/client.log" 2>&1 <"$work/commands" &
  client_pid=$!
  exec 5>"$work/commands"
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$client_pid" --name '^Input method client$' | head -n1) || true
  [ -n "$window" ] || { cat "$work/client.log" >&2; echo "the $column window did not show" >&2; exit 1; }
  timeout 600 "$2" "$work/other" "$3" "Other window" >"$work/other.log" 2>&1 </dev/null &
  other_pid=$!
  other=$(timeout 30 xdotool search --sync --onlyvisible --pid "$other_pid" --name '^Other window$' | head -n1) || true
  [ -n "$other" ] || { cat "$work/other.log" >&2; echo "the other $column window did not show" >&2; exit 1; }
  xdotool windowactivate --sync "$window"
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  width=$WIDTH
  height=$HEIGHT
}
end_column() {
  [ -z "${MIRONG_IM_MATRIX_LOGS:-}" ] || cat "$work/client.log" "$work/daemon.log" >&2
  exec 5>&-
  stop "$other_pid"
  stop "$client_pid"
  other_pid=
  client_pid=
}

# A cell: the field emptied, "horas dolok" typed ("dolok" in the text or in
# the preedit), then the action, then the check.
cell=
words_typed() {
  { text_is "$horas 20 $dolok" && preedit_is ""; } || { text_is "$horas 20" && preedit_is "$dolok"; }
}
fresh_words() {
  xdotool windowactivate --sync "$window"
  xdotool key Escape # drops what a failed cell may have left in the preedit
  echo clear >&5
  wait_until 5 text_is "" || return 1
  xdotool type --delay 40 "horas dolok"
  wait_until 10 words_typed
}
# Cells that do not hold yet, each as "framework column cell" with the
# reason (docs/input-methods.md): they are reported as TODO and do not fail
# the test; one that holds is reported too, so that it leaves this list.
known_gaps=()
todo=0
known_gap() { local gap; for gap in "${known_gaps[@]}"; do [ "$gap" = "$framework $column $cell" ] && return 0; done; return 1; }
pass() {
  if known_gap; then
    echo "ok - $framework $column $cell # holds now: take it off the known gaps"
  else
    echo "ok - $framework $column $cell"
  fi
  passed=$((passed + 1))
}
fail() { # what went wrong
  if known_gap; then
    echo "not ok - $framework $column $cell # TODO known gap: $1"
  else
    echo "not ok - $framework $column $cell: $1"
  fi
  echo "  text:    $(code_points "$(text_hex)")"
  echo "  preedit: $(code_points "$(preedit_hex)")"
  if known_gap; then
    todo=$((todo + 1))
    return 0
  fi
  failed=$((failed + 1))
  if command -v import >/dev/null; then
    local shot="$PWD/xvfb_im_matrix-$framework-$column-$cell.png"
    import -window root "$shot" 2>/dev/null && echo "  screen: $shot"
  fi
}
# The text must become the expected one and stay so: a second copy of a word
# would come a moment later.
expect_text() { # hex
  if wait_until 5 text_is "$1" && sleep 0.5 && text_is "$1"; then
    pass
  else
    fail "expected $(code_points "$1")"
  fi
}
start_cell() { # name
  cell=$1
  if ! fresh_words; then
    fail "\"horas dolok\" did not show"
    return 1
  fi
}

cell_click_behind_text() {
  start_cell click-behind-text || return 0
  # Empty space behind the last line: the caret goes to the end of the text.
  if $multi_line; then y=$((height - 15)); else y=$((height / 2)); fi
  xdotool mousemove --window "$window" $((width - 15)) "$y" click 1
  sleep 0.5
  xdotool type --delay 40 " "
  expect_text "$horas 20 $dolok 20"
}

cell_click_inside_word() {
  start_cell click-inside-word || return 0
  if $multi_line; then y=18; else y=$((height / 2)); fi
  xdotool mousemove --window "$window" 38 "$y" click 1
  sleep 0.5
  xdotool type --delay 40 "."
  # "." stands where the click put the caret, in or at "horas"; "dolok"
  # stays once, behind the space.
  local -a letters
  read -r -a letters <<<"$horas"
  local got split ok=false
  for split in 0 3 6 9 12 15; do
    local before="${letters[*]:0:split}" after="${letters[*]:split}"
    [ "$(text_hex)" = "$(echo $before 2e $after 20 $dolok)" ] && ok=true
  done
  if $ok && sleep 0.5 && [ "$(text_hex | grep -o 2e | wc -l)" -eq 1 ]; then
    pass
  else
    fail "expected a full stop in or at horas, then a space and dolok once"
  fi
}

# Committed when the focus leaves, or, where the program takes no text while
# its window is away (Qt), shown again in the preedit on the return.
word_committed_or_shown() { text_is "$horas 20 $dolok" || { text_is "$horas 20" && preedit_is "$dolok"; }; }
cell_focus_away_and_back() {
  start_cell focus-away-and-back || return 0
  xdotool windowactivate --sync "$other"
  wait_until 3 text_is "$horas 20 $dolok" || true
  xdotool windowactivate --sync "$window"
  if ! wait_until 5 word_committed_or_shown; then
    fail "dolok neither committed nor shown again after the return"
    return 0
  fi
  xdotool type --delay 40 " "
  expect_text "$horas 20 $dolok 20"
}

cell_switch_input_method() {
  start_cell switch-input-method || return 0
  use_other_input_method
  if ! wait_until 5 text_is "$horas 20 $dolok"; then
    fail "dolok not committed by the switch"
    use_batak
    return 0
  fi
  xdotool type --delay 40 " "
  expect_text "$horas 20 $dolok 20"
  use_batak
}

# Escape drops a word still in the preedit; typed into the text, the word
# stays, Escape being the program's key there.
cell_escape() {
  start_cell escape || return 0
  local expected="$horas 20 $dolok 20"
  preedit_is "$dolok" && expected="$horas 20 20"
  xdotool key Escape
  wait_until 5 preedit_is "" || true
  xdotool type --delay 40 " "
  expect_text "$expected"
}

cell_backspace() {
  start_cell backspace || return 0
  xdotool key BackSpace
  wait_until 5 preedit_is "$dolok_less_one" || true
  xdotool type --delay 40 " "
  expect_text "$horas 20 $dolok_less_one 20"
}

cell_enter() {
  start_cell enter || return 0
  xdotool key Return
  if $multi_line; then expect_text "$horas 20 $dolok 0a"; else expect_text "$horas 20 $dolok"; fi
}

# Words begun, interrupted and continued, each as "name input-method begun
# continued hex-of-the-whole-word": the continued letters must join the
# word as if no interruption had come (a vowel takes the killer's place
# rather than standing as a letter of its own).
continued_words=(
  "hor+as mirong-phonetic-toba hor as $horas"
  "bat+ak mirong-phonetic-toba bat ak e1 af 85 e1 af 96 e1 af 82 e1 af b2"
  "karo-tan+ah mirong-phonetic-karo tan ah e1 af 97 e1 af 89 e1 af b1"
  "mandailing-bag+as mirong-phonetic-mandailing bag as e1 af 85 e1 af 8e e1 af 9a e1 af b2"
)
click_behind_text() {
  if $multi_line; then y=$((height - 15)); else y=$((height / 2)); fi
  xdotool mousemove --window "$window" $((width - 15)) "$y" click 1
  sleep 0.5
}
interrupt() { # kind, input method
  case $1 in
    focus-away-and-back)
      xdotool windowactivate --sync "$other"
      sleep 0.3
      xdotool windowactivate --sync "$window" ;;
    focus-away-click-back)
      xdotool windowactivate --sync "$other"
      sleep 0.3
      click_behind_text ;;
    switch-input-method)
      use_other_input_method
      sleep 0.3
      use_batak "$2" ;;
    click-at-caret)
      click_behind_text ;;
    click-elsewhere-and-back)
      xdotool mousemove --window "$window" 5 "$( $multi_line && echo 18 || echo $((height / 2)) )" click 1
      sleep 0.3
      click_behind_text ;;
  esac
  sleep 0.5
}
cell_continued_word() { # interruption, then a row of continued_words
  local interruption=$1 name im begun continued expected
  read -r name im begun continued expected <<<"$2"
  cell="$interruption-$name"
  xdotool windowactivate --sync "$window"
  use_batak "$im"
  echo clear >&5
  if ! wait_until 5 text_is ""; then
    fail "the field did not empty"
    use_batak
    return 0
  fi
  xdotool type --delay 40 "$begun"
  sleep 0.5
  interrupt "$interruption" "$im"
  xdotool type --delay 40 "$continued"
  expect_text "$expected"
  use_batak
}
# Each interruption with "hor" + "as", and with one more word in turn, a
# different one in each column.
continued_word_cells() { # column number
  local i=0 interruption
  for interruption in focus-away-and-back focus-away-click-back switch-input-method click-at-caret \
    click-elsewhere-and-back; do
    cell_continued_word "$interruption" "${continued_words[0]}"
    cell_continued_word "$interruption" "${continued_words[1 + (i + $1) % 3]}"
    i=$((i + 1))
  done
}

# MIRONG_IM_MATRIX_COLUMNS picks columns by name (a pattern) while one
# client is looked into; all of them run by default.
run_column() { # number, name, program, field kind
  local number=$1
  shift
  [[ $1 == ${MIRONG_IM_MATRIX_COLUMNS:-*} ]] || return 0
  start_column "$@"
  cell_click_behind_text
  cell_click_inside_word
  cell_focus_away_and_back
  cell_switch_input_method
  cell_escape
  cell_backspace
  cell_enter
  continued_word_cells "$number"
  end_column
}

run_column 0 qt-lineedit "$qt_client" line
run_column 1 qt-plaintextedit "$qt_client" plain
run_column 2 gtk-entry "$gtk_client" entry
run_column 3 gtk-textview "$gtk_client" textview

# A French keyboard: the phonetic style reads the typed letter, so the same
# keys by name give the same words as on the US keyboard.
[[ qt-lineedit-french == ${MIRONG_IM_MATRIX_COLUMNS:-*} ]] || { echo "$passed passed, $failed failed, $todo known gaps"; [ "$failed" -eq 0 ]; exit; }
setxkbmap fr
[ "$framework" = fcitx5 ] && fcitx_call SwitchInputMethodGroup string:French
start_column qt-lineedit-french "$qt_client" line
cell=typing
if fresh_words; then
  xdotool type --delay 40 " "
  expect_text "$horas 20 $dolok 20"
else
  fail "\"horas dolok\" did not show"
fi
end_column

echo "$passed passed, $failed failed, $todo known gaps"
[ "$failed" -eq 0 ]
