#!/usr/bin/env bash
# Configures and builds into build/ (or $MIRONG_BUILD_DIR) with any extra
# CMake arguments given.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${MIRONG_BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" -G Ninja "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
