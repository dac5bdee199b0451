#!/usr/bin/env bash
# Configures and builds into build/ (or $MIRONG_BUILD_DIR) with any extra
# CMake arguments given. A new build folder gets Ninja; an existing one keeps
# the generator it was made with.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${MIRONG_BUILD_DIR:-$top/build}
generator=()
if [ ! -f "$build/CMakeCache.txt" ]; then
  generator=(-G Ninja)
fi
# Configure quietly, but show everything when it fails.
if ! log=$(cmake -S "$top" -B "$build" "${generator[@]}" "$@" 2>&1); then
  printf '%s\n' "$log" >&2
  exit 1
fi
cmake --build "$build" -j "$(nproc)"
