#!/usr/bin/env bash
# Configures and builds into build/ (or $MIRONG_BUILD_DIR):
#   scripts/build.sh [--generator NAME] [--target NAME]... [CMake arguments]
# Builds the targets named, or everything. A new build folder gets the
# generator named, else CMake's default (Unix Makefiles, or $CMAKE_GENERATOR);
# an existing one keeps the generator it was made with. An existing folder
# is configured again only when CMake arguments are given: otherwise the
# build itself configures again when a CMake file has changed, so that a
# build with nothing changed does no work.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${MIRONG_BUILD_DIR:-$top/build}
generator=()
targets=()
arguments=()
while [ $# -gt 0 ]; do
  case $1 in
    --generator) generator=(-G "${2:?--generator needs a name}"); shift 2 ;;
    --target) targets+=(--target "${2:?--target needs a name}"); shift 2 ;;
    *) arguments+=("$1"); shift ;;
  esac
done
if [ -f "$build/CMakeCache.txt" ]; then
  generator=()
fi
if [ ! -f "$build/CMakeCache.txt" ] || [ ${#arguments[@]} -gt 0 ]; then
  # Configure quietly, but show everything when it fails.
  if ! log=$(cmake -S "$top" -B "$build" "${generator[@]}" "${arguments[@]}" 2>&1); then
    printf '%s\n' "$log" >&2
    exit 1
  fi
fi
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
