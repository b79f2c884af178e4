#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs the tests with leak detection. Usage: scripts/test-sanitized.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-sanitized}"
"$here/scripts/install-deps.sh"
flags="-fsanitize=address,undefined -fno-omit-frame-pointer"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DLEXOMIRE_WERROR=ON -DLEXOMIRE_BUILD_BENCH=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j "$(nproc)"
cd "$build"
# The end-to-end test starts the installed program in an X server, the
# module's shape test reads its dynamic section and the private-header probes
# run the compiler: none is a memory check.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
LSAN_OPTIONS="suppressions=$here/tests/lsan.supp" QT_QPA_PLATFORM=offscreen \
  ctest --output-on-failure -j "$(nproc)" -E 'e2e|wordbase_module_shape|PrivateHeaderRefused'
