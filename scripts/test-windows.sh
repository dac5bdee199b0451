#!/usr/bin/env bash
# Cross-builds the Windows program and the core's tests into build-windows/
# (or $MIRONG_WINDOWS_BUILD_DIR) with MinGW-w64, and runs their tests there:
# the core's under Wine. One Wine prefix in the build folder serves the whole
# run; its wineserver is stopped at the end.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/packages.sh"
"$top/scripts/deps.sh" "${MIRONG_WINDOWS_PACKAGES[@]}"
build=${MIRONG_WINDOWS_BUILD_DIR:-$top/build-windows}
generator=()
if [ ! -f "$build/CMakeCache.txt" ]; then
  generator=(-G Ninja)
fi
cmake -S "$top" -B "$build" "${generator[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"

export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || wineserver=wineserver
trap '"$wineserver" -k 2>/dev/null || true' EXIT
# Made once here rather than by the first test, whose time it would take.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1 || wine wineboot --init >/dev/null 2>&1
  "$wineserver" -w
fi
cd "$build"
ctest --output-on-failure -j "$(nproc)"
