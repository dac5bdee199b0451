#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (or $MIRONG_SANITIZE_BUILD_DIR) and runs every test there; any
# report fails the test that caused it. Installs what is missing, like
# scripts/test.sh.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/packages.sh"
"$top/scripts/deps.sh" "${MIRONG_BUILD_PACKAGES[@]}" "${MIRONG_TEST_PACKAGES[@]}"
build=${MIRONG_SANITIZE_BUILD_DIR:-$top/build-asan}
# Ninja for a new folder: the test command's build has CMake's default
# generator, so CI builds the whole tree with both.
MIRONG_BUILD_DIR=$build "$top/scripts/build.sh" --generator Ninja -DMIRONG_SANITIZE=ON

# Stop at the first report, with its stack. Qt and the system libraries are not
# instrumented; tests/lsan.supp names the leaks that lie wholly inside them.
# AddressSanitizer and LeakSanitizer write their reports to files, so that one
# from a process whose exit a test does not look at (the program under an
# end-to-end test) still fails the run; UndefinedBehaviorSanitizer aborts the
# process with its report on the test's output.
reports=$build/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS=halt_on_error=1:print_stacktrace=1:detect_leaks=1:log_path=$reports/asan
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$top/tests/lsan.supp:print_suppressions=0
cd "$build"
status=0
ctest --output-on-failure -j "$(nproc)" || status=$?
for report in "$reports"/*; do
  [ -e "$report" ] || continue
  echo "==== sanitizer report $report" >&2
  cat "$report" >&2
  status=1
done
exit $status
