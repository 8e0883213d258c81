#!/usr/bin/env bash
# The full soak: every reaction at 81 and 400 particles on the three screen
# profiles, BRENOVA_SOAK_TICKS ticks each (100000 unless set), built with
# AddressSanitizer (with its leak check) and UndefinedBehaviorSanitizer, the
# runs spread over the machine's cores. Usage: tools/soak.sh [TICKS]
set -euo pipefail
cd "$(dirname "$0")/.."
ticks=${1:-${BRENOVA_SOAK_TICKS:-100000}}
build=build/soak
jobs=$(nproc)
mkdir -p "$build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRENOVA_SANITIZE=ON \
  -DBRENOVA_ASSETS=OFF > "$build.configure.log"
cmake --build "$build" -j"$jobs" --target brenova_tests
export QT_QPA_PLATFORM=offscreen BRENOVA_SOAK_TICKS=$ticks
# Leaks are checked at the end of every shard; tools/lsan.supp names the few
# that system libraries leak, each with why it is theirs.
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=1
logs=$build/soak-logs
rm -rf "$logs" && mkdir -p "$logs"
shards=$(( jobs < 48 ? jobs : 48 ))
echo "Soak: $ticks ticks a run, 48 runs in $shards shards; logs in $logs"
start=$(date +%s)
pids=()
for ((i = 0; i < shards; i++)); do
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i \
    "$build/tests/brenova_tests" --gtest_filter='Reactions/Soak.*' > "$logs/shard-$i.log" 2>&1 &
  pids+=($!)
done
failed=0
for ((i = 0; i < shards; i++)); do
  if ! wait "${pids[$i]}"; then failed=1; echo "shard $i failed: $logs/shard-$i.log"; fi
done
grep -h -E '^\[ +(OK|FAILED|SKIPPED) +\] Reactions' "$logs"/shard-*.log | sort
passed=$(cat "$logs"/shard-*.log | grep -c -E '^\[ +OK +\] Reactions' || true)
failures=$(cat "$logs"/shard-*.log | grep -c -E '^\[ +FAILED +\] Reactions' || true)
skipped=$(cat "$logs"/shard-*.log | grep -c -E '^\[ +SKIPPED +\] Reactions' || true)
echo "Soak: $passed passed, $failures failed, $skipped skipped in $(( $(date +%s) - start )) s"
# The chart panel over the form on every screen, language, reaction and
# count (the suite runs the worst of them).
if ! "$build/tests/brenova_tests" --gtest_filter='ChartPanel.CoversNoControlOfTheForm' \
  > "$logs/panel.log" 2>&1; then failed=1; echo "the panel check failed: $logs/panel.log"; fi
exit $failed
