#!/usr/bin/env bash
# Builds the readers' libFuzzer targets (the text-file decoder, the recovery
# copy's reader, the settings file's reader) with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ (or $MIRONG_FUZZ_BUILD_DIR), no
# Qt needed, and runs each for $MIRONG_FUZZ_SECONDS seconds (60) from its
# corpus in fuzz/corpus/. Any crash, leak or sanitizer report fails; the
# input that caused it is kept in the build folder's fuzz-runs/<target>/.
# Extra arguments go to every target (e.g. -jobs=2).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/packages.sh"
"$top/scripts/deps.sh" "${MIRONG_FUZZ_PACKAGES[@]}"
build=${MIRONG_FUZZ_BUILD_DIR:-$top/build-fuzz}
seconds=${MIRONG_FUZZ_SECONDS:-60}

generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S "$top" -B "$build" "${generator[@]}" -DMIRONG_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
for target in textdecoder recoverycopy settingsfile; do
  runs=$build/fuzz-runs/$target
  # New inputs go to a folder of the run's own: the committed corpus stays small.
  rm -rf "$runs"
  mkdir -p "$runs/corpus"
  echo "==== fuzz_$target for ${seconds}s"
  if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$runs/" "$@" "$runs/corpus" "$top/fuzz/corpus/$target" >"$runs/log" 2>&1; then
    tail -n 60 "$runs/log" >&2
    echo "fuzz_$target failed; the input is in $runs/" >&2
    status=1
    continue
  fi
  # The last status line (executions, coverage) and the final statistics.
  grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$runs/log" | tail -n 1
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$runs/log"
done
exit $status
