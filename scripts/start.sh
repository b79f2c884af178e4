#!/usr/bin/env bash
# Builds Lexomire and starts it in the learner's data folder, where it keeps
# its profile files. Arguments are handed to the program (for example /UAlice).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build"
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target LEXOM00
data="${XDG_DATA_HOME:-$HOME/.local/share}/lexomire"
mkdir -p "$data"
cd "$data"
exec "$build/bin/LEXOM00" "$@"
