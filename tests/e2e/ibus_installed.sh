#!/usr/bin/env bash
# The IBus engine as README installs it, under a prefix chosen only at
# install time: `cmake --install BUILD --prefix PREFIX` into a scratch
# folder, then IBus given that prefix's component folder before its own
# (IBUS_COMPONENT_PATH, as README says). The component file must start the
# engine and show the icon installed under PREFIX, not under the prefix
# configured; then xvfb_ibus.sh types through it.
#
# Usage: ibus_installed.sh BUILD_DIR PREFIX PATH/TO/imclient
set -euo pipefail

build=${1:?usage: ibus_installed.sh BUILD_DIR PREFIX CLIENT}
prefix=${2:?}
client=${3:?}

rm -rf "$prefix"
if ! log=$(cmake --install "$build" --prefix "$prefix" 2>&1); then
  printf '%s\n' "$log" >&2
  echo "FAIL cmake --install --prefix $prefix" >&2
  exit 1
fi
component=$(find "$prefix" -path '*/ibus/component/mirong.xml')
[ -n "$component" ] || { echo "FAIL no IBus component file under $prefix" >&2; exit 1; }

# Every path the component names lies under the prefix and exists there.
exec_line=$(sed -n 's:.*<exec>\(.*\)</exec>.*:\1:p' "$component")
engine=${exec_line%% *}
faults=0
for path in "$engine" $(sed -n 's:.*<icon>\(.*\)</icon>.*:\1:p' "$component" | sort -u); do
  case $path in
    "$prefix"/*) [ -e "$path" ] || { echo "FAIL $component names $path, which is not installed" >&2; faults=1; } ;;
    *) echo "FAIL $component names $path, outside the prefix $prefix" >&2; faults=1 ;;
  esac
done
[ -x "$engine" ] || { echo "FAIL the engine $engine is not executable" >&2; faults=1; }
if [ "$faults" -ne 0 ]; then
  cat "$component" >&2
  exit 1
fi
echo "ok - the component starts $exec_line"

bash "$(dirname "$0")/xvfb_ibus.sh" "$client" "$(dirname "$component"):/usr/share/ibus/component"
