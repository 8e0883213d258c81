#!/usr/bin/env bash
# tools/soak.sh in a fresh clone, where nothing is built yet: cmake and the
# test program are stood in for, so only the script's own steps run. It must
# make its folders itself and report the runs it started.
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/clone/tools" "$work/bin"
cp "$src/tools/soak.sh" "$work/clone/tools/"
cat > "$work/bin/cmake" <<'STUB'
#!/usr/bin/env bash
# Configuring does nothing; building leaves a test program that passes one run.
if [ "$1" = "--build" ]; then
  mkdir -p "$2/tests"
  printf '#!/bin/sh\necho "[       OK ] Reactions/Soak.Run/$GTEST_SHARD_INDEX (1 ms)"\n' > "$2/tests/brenova_tests"
  chmod +x "$2/tests/brenova_tests"
fi
STUB
chmod +x "$work/bin/cmake"
out=$(PATH="$work/bin:$PATH" bash "$work/clone/tools/soak.sh" 10 2>&1) || {
  echo "$out"
  echo "FAIL: tools/soak.sh failed in a fresh clone"
  exit 1
}
shards=$(( $(nproc) < 48 ? $(nproc) : 48 ))
grep -q "^Soak: $shards passed, 0 failed, 0 skipped" <<< "$out" || {
  echo "$out"
  echo "FAIL: expected $shards passed runs"
  exit 1
}
