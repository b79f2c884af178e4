#!/usr/bin/env bash
# Launch figures a learner feels, in a real X server without a window
# manager: the trainer against a bare Qt window, taking turns, measured
# through X events by build/bin/lexomire_launch_probe.
# Usage: bench/launch-into-x.sh [runs] [build-dir]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-21}"
build="${2:-$here/build}"
for tool in "$build/bin/lexomire_launch_probe" "$build/bin/lexomire_bare_window" "$build/bin/LEXOM00"; do
  [ -x "$tool" ] || { echo "missing $tool: build first (cmake --build $build)" >&2; exit 1; }
done

# The server picks a free display and writes its number once it is ready.
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>/dev/null)
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT INT TERM
read -r -t 10 display <&3
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
unset XDG_SESSION_TYPE
"$build/bin/lexomire_launch_probe" "$runs" "$build/bin/LEXOM00" "$build/bin/lexomire_bare_window" \
  "$here/trainer/resources/icons/level0.png"
