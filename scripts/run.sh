#!/usr/bin/env bash
# Installs what is missing, builds what the window needs (the mirong_window
# target: not the tests, benchmarks or input methods), and starts the editor.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${MIRONG_BUILD_DIR:-$top/build}
source "$top/scripts/packages.sh"
"$top/scripts/deps.sh" "${MIRONG_BUILD_PACKAGES[@]}"
# Measured as docs/performance.md tells ("The first start").
if [ ! -x "$build/mirong" ]; then
  echo "First start: building the editor into $build (about 80 steps, 2 to 3 minutes" \
    "on two cores); later starts build only what changed."
fi
# A new build folder gets Ninja: with a Makefile build, Qt's moc step of
# each target runs at every start, even with nothing changed.
"$top/scripts/build.sh" --generator Ninja --target mirong_window
exec "$build/mirong"
