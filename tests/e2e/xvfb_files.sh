#!/usr/bin/env bash
# Files end to end: the real program started with a file on a real X server
# (Xvfb), an edit typed with xdotool, Ctrl+S and the bytes on disk; then
# closes asked for the way a window manager asks (a WM_DELETE_WINDOW message):
# with changed text the question comes, Cancel keeps the window and Discard
# ends the program without writing; unchanged text closes at once; Ctrl+N
# leaves an untitled text whose Ctrl+S asks for a new file. Starts its
# own Xvfb and stops it and the program by process id.
#
# Usage: xvfb_files.sh PATH/TO/mirong PATH/TO/wm_delete_window
set -euo pipefail

mirong=${1:?usage: xvfb_files.sh PATH/TO/mirong PATH/TO/wm_delete_window}
wm_delete=${2:?usage: xvfb_files.sh PATH/TO/mirong PATH/TO/wm_delete_window}
for tool in Xvfb xdotool od timeout; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/test.sh installs it)" >&2; exit 1; }
done

source "$(dirname "$0")/xvfb_common.sh"

check() { check_soon "$@"; }

start_xvfb
echo "Xvfb on $DISPLAY"

window=
# Starts the program on the file and waits for its window, titled by the file.
# It runs in the work folder, where the save dialog of an untitled text opens.
start() { # file
  (cd "$work" && exec "$mirong" "$1") >"$work/mirong.log" 2>&1 &
  mirong_pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$(basename "$1") " | head -n1) || true
  if [ -z "$window" ]; then
    cat "$work/mirong.log" >&2
    echo "the window did not show" >&2
    exit 1
  fi
  xdotool windowfocus --sync "$window"
}
key() { xdotool key --delay 20 "$@"; }
type_text() { xdotool type --delay 20 "$@"; }
# The text area, below its text: a click there puts the caret in it.
click_text_area() { xdotool mousemove --window "$window" 360 250 click 1; }

file_hex() { od -An -tx1 -v "$1" 2>/dev/null | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
file_is() { [ "$(file_hex "$1")" = "$2" ]; }
title_is() { [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ]; }
title_starts() { [[ "$(xdotool getwindowname "$window" 2>/dev/null)" == "$1"* ]]; }
question() { xdotool search --onlyvisible --name '^Mirong$' 2>/dev/null | head -n1; }
has_question() { [ -n "$(question)" ]; }
no_question() { [ -z "$(question)" ]; }
running() { kill -0 "$mirong_pid" 2>/dev/null; }
ended() { ! running; }
window_shown() { xdotool search --onlyvisible --name "^$1 " >/dev/null 2>&1; }
title_is_untitled() { title_starts "Untitled — "; }
save_dialog() { xdotool search --onlyvisible --name '^Save the text as$' 2>/dev/null | head -n1; }
save_dialog_shown() { [ -n "$(save_dialog)" ]; }
save_dialog_gone() { [ -z "$(save_dialog)" ]; }
# Types a name into the save dialog and accepts it. A dialog just shown may
# not have given its name field the focus yet (slow under the sanitizers, on
# a first start): if the dialog is still open, the name goes in once more
# over the whole field, and the output says so.
name_in_save_dialog() { # name
  local dialog
  dialog=$(save_dialog)
  xdotool windowfocus --sync "$dialog"
  type_text "$1"
  key Return
  wait_until 10 save_dialog_gone && return
  echo "# the save dialog stayed open: the name typed again" >&2
  xdotool windowfocus --sync "$dialog"
  key ctrl+a
  type_text "$1"
  key Return
}
# Answers the question with a key once it shows.
answer() {
  wait_until 15 has_question || { echo "no question came" >&2; return 1; }
  xdotool windowfocus --sync "$(question)"
  key "$1"
}

# ---- open, edit, save ----------------------------------------------------------

notes="$work/notes.txt"
printf 'ab\r\ncd\r\n' >"$notes"
start "$notes"
check "mirong FILE shows the file, named in the title" title_starts "notes.txt — "

click_text_area
key ctrl+End
type_text "xy"
check "an edit marks the title" title_starts "*notes.txt — "
key ctrl+s
check "Ctrl+S writes the text with the file's CR LF" file_is "$notes" "61 62 0d 0a 63 64 0d 0a 78 79"
check "the saved title has no mark" title_starts "notes.txt — "

# ---- closing ------------------------------------------------------------------

# Unsaved changes: Cancel keeps the window and the file as they are.
type_text "z"
"$wm_delete" "$window"
answer Escape
check "Cancel: the question goes" no_question
check "Cancel: the program goes on" running
check "Cancel: the window stays" window_shown "\\*notes.txt"
check "Cancel: nothing was written" file_is "$notes" "61 62 0d 0a 63 64 0d 0a 78 79"

# Discard ends the program without writing.
"$wm_delete" "$window"
answer alt+d
check "Discard: the program ends" ended
check "Discard: nothing was written" file_is "$notes" "61 62 0d 0a 63 64 0d 0a 78 79"
wait "$mirong_pid" 2>/dev/null || true
mirong_pid=

# Save from the question writes the file, then the program ends.
start "$notes"
click_text_area
key ctrl+End
type_text "!"
"$wm_delete" "$window"
answer alt+s
check "Save: the program ends" ended
check "Save: the file holds the change" file_is "$notes" "61 62 0d 0a 63 64 0d 0a 78 79 21"
wait "$mirong_pid" 2>/dev/null || true
mirong_pid=

# ---- New ---------------------------------------------------------------------

# Ctrl+N asks about the change, then an untitled empty text whose Ctrl+S asks
# for a name and leaves the old file alone.
start "$notes"
click_text_area
type_text "?"
key ctrl+n
answer alt+d
check "New: the title reads Untitled" title_is_untitled
# No window manager gives the window back its focus after the question.
click_text_area
type_text "neu"
check "New: typing marks the new text" title_starts "*Untitled — "
key ctrl+s
check "New, Ctrl+S: the save dialog asks for a name" save_dialog_shown
name_in_save_dialog neu.txt
check "New, Ctrl+S: the new text goes to the new file" file_is "$work/neu.txt" "6e 65 75"
check "New, Ctrl+S: the old file stays" file_is "$notes" "61 62 0d 0a 63 64 0d 0a 78 79 21"
check "New, Ctrl+S: the title names the new file" title_starts "neu.txt — "
"$wm_delete" "$window"
check "New, saved: the program ends at once" ended
wait "$mirong_pid" 2>/dev/null || true
mirong_pid=

# Unchanged text closes without a question.
start "$notes"
"$wm_delete" "$window"
check "unchanged text: the program ends at once" ended
wait "$mirong_pid" 2>/dev/null || true
mirong_pid=

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
