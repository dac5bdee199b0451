#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with CTest.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/packages.sh"
"$top/scripts/deps.sh" "${MIRONG_BUILD_PACKAGES[@]}" "${MIRONG_TEST_PACKAGES[@]}"
"$top/scripts/build.sh"
cd "${MIRONG_BUILD_DIR:-$top/build}"
ctest --output-on-failure -j "$(nproc)"
