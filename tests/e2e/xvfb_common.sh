# Sourced by the end-to-end scripts that drive the real program on an X
# server of their own: a scratch folder, the process ids to stop, the pass
# and fail counts, and the Xvfb start. A script that must undo more on exit
# defines its own cleanup after sourcing this and calls stop_all from it.

work=$(mktemp -d)
# Recovery copies of the run's own: a program stopped with unsaved text
# leaves one, which must not be offered to the next script, nor the user.
export XDG_STATE_HOME="$work/state"
xvfb_pid=
mirong_pid=
passed=0
failed=0

stop() { # pid: ends it and waits for it
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
stop_all() {
  stop "$mirong_pid"
  stop "$xvfb_pid"
  rm -rf "$work"
}
cleanup() { stop_all; }
trap cleanup EXIT

wait_until() { # seconds, command...
  local limit=$1; shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# A check that the program's log and a screenshot explain when it fails:
# the name, then a command that must succeed within 15 seconds. The
# screenshot is named after the script.
check_soon() {
  local name=$1; shift
  if wait_until 15 "$@"; then
    echo "ok - $name"
    passed=$((passed + 1))
  else
    echo "not ok - $name"
    failed=$((failed + 1))
    cat "$work/mirong.log" >&2 || true
    echo "  windows shown: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')" >&2
    echo "  in $work: $(ls "$work" | tr '\n' ' ')" >&2
    local shot
    shot="$PWD/$(basename "$0" .sh)-failure-$failed.png"
    if command -v import >/dev/null; then
      import -window root "$shot" 2>/dev/null && echo "  screen: $shot"
    fi
  fi
}

# The input method tests' Qt client ($client), which writes what it holds to
# $work/text, shown and focused; text_hex reads that text back as UTF-8 bytes.
start_im_client() {
  timeout 120 "$client" "$work/text" >"$work/client.log" 2>&1 &
  client_pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$client_pid" --name '^Input method client$' | head -n1) || true
  [ -n "$window" ] || { cat "$work/client.log" >&2; echo "the client window did not show" >&2; exit 1; }
  xdotool windowfocus --sync "$window"
  sleep 1
}
text_hex() { [ -f "$work/text" ] && od -An -tx1 -v "$work/text" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

# Xvfb on a free display, the program's platform set to it, and a runtime
# folder of the run's own. The screen is 1280x1024 unless given as WxH.
# Two servers started at once by parallel tests can both name the same free
# display, and the loser's clean-up can leave the winner unreachable; the
# display counts only once a client has connected to it, else another start.
# With -noreset the server does not reset when that client leaves, which
# would turn away the next one (the window manager, the program) meanwhile.
start_xvfb() {
  local attempt
  for attempt in 1 2 3; do
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    if wait_until 20 test -s "$work/display" &&
       DISPLAY=":$(head -n1 "$work/display")" wait_until 10 xdotool getdisplaygeometry >/dev/null 2>&1; then
      break
    fi
    echo "Xvfb on :$(head -n1 "$work/display" 2>/dev/null) took no client (start $attempt)" >&2
    cat "$work/xvfb.log" >&2
    stop "$xvfb_pid"
    xvfb_pid=
  done
  [ -n "$xvfb_pid" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# Openbox on the X server started above; its process id in wm_pid. It owns
# the screen once it has set its properties on the root window.
start_openbox() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wait_until 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' || {
    cat "$work/openbox.log" >&2; echo "Openbox did not start" >&2; exit 1; }
}

# A D-Bus session bus of the run's own; its process id in dbus_pid.
start_dbus_session() {
  dbus-daemon --session --nofork --print-address=3 3>"$work/dbus-address" >"$work/dbus.log" 2>&1 &
  dbus_pid=$!
  wait_until 10 test -s "$work/dbus-address" || { cat "$work/dbus.log" >&2; echo "no D-Bus session" >&2; exit 1; }
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/dbus-address")
  export DBUS_SESSION_BUS_ADDRESS
}
