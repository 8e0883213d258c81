#!/usr/bin/env bash
# Builds the bench preset (the shipped build's flags: -O2 and the package's
# hardening) and runs the benchmarks from the ready folder (so
# the pictures load as in the running program), then the test that a tick
# allocates nothing. The benchmark ends with a table of every figure (the
# median of five repetitions) beside its budget; extra arguments go to Google
# Benchmark (for example --benchmark_filter=Tick). Exit status 0 when every
# figure is within budget.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
mkdir -p build
cmake --preset bench > build/bench.configure.log 2>&1 || { cat build/bench.configure.log; exit 1; }
cmake --build --preset bench -j"$(nproc)" > build/bench.build.log 2>&1 ||
  { tail -40 build/bench.build.log; exit 1; }
export QT_QPA_PLATFORM=offscreen
cd build/bench/app
status=0
"$root/build/bench/bench/brenova_bench" --benchmark_color=false --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true "$@" || status=$?
echo
"$root/build/bench/bench/brenova_no_alloc_test" --gtest_brief=1 || status=$?
exit $status
