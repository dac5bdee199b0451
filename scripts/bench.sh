#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all against their floors:
#   scripts/bench.sh [options of scripts/bench.py]
# Build directory: $MIRONG_BUILD_DIR, else build-bench/. Results go to
# <build>/bench-results/summary.md (tables) and <build>/bench-results/raw/.
# Takes about half an hour on two cores; --no-counts skips callgrind.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/packages.sh"
# Only the benchmarks need these: callgrind for instruction counts, an X
# server for start-up on xcb.
MIRONG_BENCH_PACKAGES=(valgrind xvfb xauth)
"$top/scripts/deps.sh" "${MIRONG_BUILD_PACKAGES[@]}" "${MIRONG_BENCH_PACKAGES[@]}"

build=${MIRONG_BUILD_DIR:-$top/build-bench}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRONG_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target mirong bench_startup bench_edit bench_print
python3 "$top/scripts/bench.py" "$build" "$build/bench-results" "$@"
