#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with CTest.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/packages.sh"
"$top/scripts/deps.sh" "${MIRONG_BUILD_PACKAGES[@]}" "${MIRONG_TEST_PACKAGES[@]}"
# A new build folder gets CMake's default generator (Unix Makefiles), the
# one README's own cmake commands use, so that CI builds and installs what a
# user's cmake does.
"$top/scripts/build.sh"
cd "${MIRONG_BUILD_DIR:-$top/build}"
ctest --output-on-failure -j "$(nproc)"
