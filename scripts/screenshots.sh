#!/usr/bin/env bash
# Remakes the screenshots in docs/ from the built program (build/ or
# $MIRONG_BUILD_DIR) under a private Xvfb: the window as it opens, at scale 1
# and at QT_SCALE_FACTOR=2; and, when the Fcitx 5 input method and the IBus
# engine were built, Batak typed through each into another program.
# Needs xvfb, xdotool and imagemagick.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${MIRONG_BUILD_DIR:-$top/build}
docs=$top/docs
mkdir -p "$docs"

xvfb_pid=
app_pid=
stop() {
  local pid
  for pid in $app_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  app_pid= xvfb_pid=
}
trap stop EXIT

# shoot SCALE FILE
shoot() {
  local scale=$1 file=$2 display=77
  while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 2600x1600x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$display"
  for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$build/mirong" >/dev/null 2>&1 &
  app_pid=$!
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" | head -1)
  # The pointer off the window: no hover highlight, no tooltip.
  xdotool mousemove 2599 1599
  sleep 2
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -strip "$file"
  echo "$file: ${WIDTH}x${HEIGHT}"
  stop
}

shoot 1 "$docs/window-scale1.png"
shoot 2 "$docs/window-scale2.png"

# Batak typed into another program through the Fcitx 5 input method, taken
# by its end-to-end test while the second word is still in the preedit.
if [ -x "$build/tests/imclient" ] && [ -d "$build/fcitx5/addons" ]; then
  MIRONG_FCITX5_SCREENSHOT="$docs/fcitx5-typing.png" bash "$top/tests/e2e/xvfb_fcitx5.sh" \
    "$build/tests/imclient" "$build/fcitx5/addons" "$build/fcitx5/data" /usr/lib/x86_64-linux-gnu/fcitx5
  echo "$docs/fcitx5-typing.png"
fi

# The same through the IBus engine: Toba, then Mandailing in the preedit.
if [ -x "$build/tests/imclient" ] && [ -d "$build/ibus/component" ]; then
  MIRONG_IBUS_SCREENSHOT="$docs/ibus-typing.png" bash "$top/tests/e2e/xvfb_ibus.sh" \
    "$build/tests/imclient" "$build/ibus/component"
  echo "$docs/ibus-typing.png"
fi
