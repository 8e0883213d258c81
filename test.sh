#!/usr/bin/env bash
# Sets up what is missing, builds everything with warnings as errors and runs
# every test headless; then does the same under AddressSanitizer and
# UndefinedBehaviorSanitizer. --quick skips the sanitizer pass.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
cmake --preset ci
cmake --build --preset ci -j"$jobs"
ctest --preset ci
if [ "${1:-}" != "--quick" ]; then
  cmake --preset asan
  cmake --build --preset asan -j"$jobs"
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan
fi
