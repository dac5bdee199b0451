#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/packages.sh"
"$top/scripts/deps.sh" "${MIRONG_BUILD_PACKAGES[@]}"
"$top/scripts/build.sh"
exec "${MIRONG_BUILD_DIR:-$top/build}/mirong"
