#!/usr/bin/env bash
# Nothing lost, end to end: the real program on Xvfb under a real window
# manager (Openbox). `mirong FILE` takes typing at the start of the text at
# once; Klip! keeps nothing, so closing after it still asks; a program
# killed with SIGKILL once its recovery copy is written offers the text at
# the next start, and Enter brings it back (read through Klip! and xclip);
# caret keys in the restored text keep its copy, so a second kill offers
# it again.
# Starts its own Xvfb and window manager and stops them by process id.
#
# Usage: xvfb_recovery.sh PATH/TO/mirong PATH/TO/wm_delete_window
set -euo pipefail

mirong=${1:?usage: xvfb_recovery.sh PATH/TO/mirong PATH/TO/wm_delete_window}
wm_delete=${2:?usage: xvfb_recovery.sh PATH/TO/mirong PATH/TO/wm_delete_window}
for tool in Xvfb xdotool xclip openbox od timeout; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/test.sh installs it)" >&2; exit 1; }
done

source "$(dirname "$0")/xvfb_common.sh"
wm_pid=
cleanup() { stop "$wm_pid"; stop_all; }
trap cleanup EXIT

check() { check_soon "$@"; }

start_xvfb
echo "Xvfb on $DISPLAY"
export XDG_CONFIG_HOME="$work/config"
start_openbox

window=
start() { # title pattern, then the program's arguments
  local title=$1; shift
  "$mirong" "$@" >"$work/mirong.log" 2>&1 &
  mirong_pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "$title" | head -n1) || true
  [ -n "$window" ] || { cat "$work/mirong.log" >&2; echo "the window did not show" >&2; exit 1; }
}
key() { xdotool key --delay 20 "$@"; }
type_text() { xdotool type --delay 30 "$@"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
click_klip() { click 1073 409; }
click_text_area() { click 360 250; }
title_starts() { [[ "$(xdotool getwindowname "$window" 2>/dev/null)" == "$1"* ]]; }
box() { xdotool search --onlyvisible --name '^Mirong$' 2>/dev/null | head -n1; }
has_box() { [ -n "$(box)" ]; }
no_box() { [ -z "$(box)" ]; }
ended() { ! kill -0 "$mirong_pid" 2>/dev/null; }
file_is() { [ "$(cat "$1")" = "$2" ]; }
clipboard_is() { [ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
copy_written() { compgen -G "$XDG_STATE_HOME/mirong/*.recovery" >/dev/null; }
no_copy() { ! copy_written; }
finish() { wait "$mirong_pid" 2>/dev/null || true; mirong_pid=; }

# Starts the program after a kill, answers its question with Restore, and
# checks the restored text "horas": unsaved, and whole on the clipboard.
restart_and_restore() { # the question's check, the title's check, the text's check
  "$mirong" >"$work/mirong.log" 2>&1 &
  mirong_pid=$!
  check "$1" has_box
  xdotool windowfocus --sync "$(box)"
  key Return
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^\*Untitled' | head -n1) || true
  check "$2" title_starts "*Untitled — "
  click_klip
  check "$3" clipboard_is "horas"
}


# ---- mirong FILE: the letters go into the text ------------------------------------

printf 'ab\n' >"$work/f.txt"
start '^f.txt ' "$work/f.txt"
type_text "horas"
check "mirong FILE: typed letters are in the text, marked" title_starts "*f.txt — "
key ctrl+s
check "mirong FILE: they went to the start of the text" file_is "$work/f.txt" "horasab"
"$wm_delete" "$window"
check "saved: the window closes without a question" ended
finish

# ---- Klip! keeps nothing ----------------------------------------------------------

start '^Mirong Editor'
key Return # AGREE has the focus
click_text_area
type_text "abc"
check "a new text, typed: the mark shows" title_starts "*Untitled — "
click_klip
check "Klip!: its message shows" has_box
key Return
check "Klip!: the message goes" no_box
check "after Klip! the mark stays" title_starts "*Untitled — "
"$wm_delete" "$window"
check "after Klip! closing asks" has_box
xdotool windowfocus --sync "$(box)"
key alt+d
check "Discard: the program ends" ended
finish
check "Discard: no recovery copy stays" no_copy

# ---- killed: the text comes back -----------------------------------------------------

start '^Mirong Editor'
key Return
click_text_area
type_text "horas"
check "the recovery copy is written" copy_written
kill -9 "$mirong_pid"
finish

restart_and_restore "restarted: the question comes first" "Restore: the window shows the text as unsaved" \
  "Restore: the text is back"
key Return

# ---- restored, the caret moved, killed again: offered again -------------------------

click_text_area
key End Left ctrl+End shift+Left ctrl+c
sleep 2 # past the time a changed text's copy is written
check "Restore, caret moved: the copy stays" copy_written
kill -9 "$mirong_pid"
finish

restart_and_restore "killed again: the question comes again" \
  "restored again: the window shows the text as unsaved" "restored again: the same text"
key Return
"$wm_delete" "$window"
check "restored text: closing asks" has_box
xdotool windowfocus --sync "$(box)"
key alt+d
check "Discard: the program ends" ended
finish
check "Discard: no recovery copy stays" no_copy

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
