#!/usr/bin/env bash
# Starts the installed program many times in a real X server, under openbox
# and without a window manager, and checks each time that the main window's
# whole frame covers the screen from its upper left corner. Too long for the
# test suite; run it after a change to the frame placement.
# Usage: scripts/stress-placement.sh [starts] [build-dir]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
starts="${1:-50}"
build="${2:-$here/build}"
LEXOMIRE_PLACEMENT_STARTS="$starts" "$build/bin/trainer_end_to_end_tests" \
  --gtest_filter='*MainWindowFrameCoversTheScreenFromItsUpperLeftCorner*' 2>&1 |
  grep -E 'misplaced|main window frame at|^\[ *(OK|FAILED|PASSED) '
