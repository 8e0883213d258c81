#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, ASan, UBSan) and runs each fuzz
# target for SECONDS seconds (60 unless given), starting from the seeds in
# fuzz/corpus/. Inputs that crash land in build/fuzz/artifacts/.
# Usage: tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
mkdir -p build
cmake --preset fuzz > build/fuzz.configure.log 2>&1 || { cat build/fuzz.configure.log; exit 1; }
cmake --build --preset fuzz -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
mkdir -p build/fuzz/artifacts
# A temporary folder of the run's own: a target must leave nothing in it.
export TMPDIR=$(mktemp -d "$PWD/build/fuzz/tmp.XXXXXX")
trap 'rm -rf "$TMPDIR"' EXIT
status=0
for target in count_file_fuzzer activation_request_fuzzer; do
  corpus=build/fuzz/corpus-${target%_fuzzer}
  mkdir -p "$corpus"
  echo "== $target for $seconds s"
  # The count file reader looks at 64 KiB: inputs may be longer than that.
  max_len=4096
  [ "$target" = count_file_fuzzer ] && max_len=81920
  if ! build/fuzz/fuzz/$target "$corpus" "fuzz/corpus/${target%_fuzzer}" \
      -max_total_time="$seconds" -max_len=$max_len -print_final_stats=1 \
      -artifact_prefix=build/fuzz/artifacts/$target- 2> "build/fuzz/$target.log"; then
    status=1
    echo "$target found a failing input:"; tail -40 "build/fuzz/$target.log"
  fi
  grep -E "^stat::(number_of_executed_units|peak_rss_mb)|^Done" "build/fuzz/$target.log" || true
  if [ -n "$(ls -A "$TMPDIR")" ]; then
    status=1
    echo "$target left files behind:"; ls -A "$TMPDIR"; rm -rf "${TMPDIR:?}"/*
  fi
done
exit $status
