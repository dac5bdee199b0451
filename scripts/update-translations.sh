#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts in the sources (new texts
# come in unfinished, removed ones go), with the options the build uses.
# Then translate the unfinished entries, e.g. in linguist-qt6; the test
# translations_complete fails while any is left.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${MIRONG_BUILD_DIR:-$top/build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  "$top/scripts/build.sh"
fi
cmake --build "$build" --target update_translations
