#!/usr/bin/env bash
# Fingerprints of the simulation: every reaction at 81 and 400 particles and
# a few fixed seeds, driven through the headless probe. Each run keeps the
# whole state (scalars, controls, every table) after 500 and 2000 ticks, the
# recorded series, the data file and a screenshot at 1366x768; a list of their
# checksums is written beside them. A change to the engine that is meant to
# leave the results alone must leave every file byte for byte as it was.
#
# tools/fingerprint.sh PROBE OUT_DIR [REFERENCE_DIR]
#   e.g. tools/fingerprint.sh build/ci/bin/brenova-probe /tmp/fp-main
#        tools/fingerprint.sh build/ci/bin/brenova-probe /tmp/fp-new /tmp/fp-main
# With REFERENCE_DIR, names every file that differs from the reference and
# exits 1 if any does. Environment: SEEDS ("1 4"), COUNTS ("81 400"),
# REACTIONS (the menu items), JOBS (4 runs at a time).
set -euo pipefail
[ $# -ge 2 ] || { sed -n 2,15p "$0"; exit 2; }
probe=$(realpath "$1")
out=$2
reference=${3:-}
seeds=${SEEDS:-"1 4"}
counts=${COUNTS:-"81 400"}
reactions=${REACTIONS:-"SintFeO SintNH3 DescomHI DescomHgO DesplaFeCuSO4 DesplaZnHCl DDesplaNaClAgNO3 DDesplaNa2SO4BaNO32"}
mkdir -p "$out"
out=$(realpath "$out")

# Every table the probe dumps, by name.
tables="posX posY posZ velX velY velZ dirCosX dirCosY dirCosZ axisAngle1 axisAngle2 molRadius
molDone isSolidBall atomAX atomAY atomAZ atomALeft atomATop radiusA atomBX atomBY atomBZ atomBLeft
atomBTop radiusB atomCX atomCY atomCZ atomCLeft atomCTop radiusC atomDX atomDY atomDZ atomDLeft
atomDTop radiusD circleLeft circleTop plateX plateY plateZ plateBallSize settledList partner
settled orderList shuffledList savedVelX savedVelY savedVelZ speedUrn plateCellList molTable
floorGrid"
tables=$(echo $tables)

run() {
  local item=$1 count=$2 seed=$3
  local name="${item}_${count}_${seed}"
  local dir
  dir=$(mktemp -d)
  printf ' .07\r\n %s\r\n' "$count" > "$dir/Optim_boles.txt"
  {
    echo "menu $item"
    echo "tick 500"
    echo "dump"
    echo "dump $tables"
    echo "tick 1500"
    echo "dump"
    echo "dump $tables"
    echo "dump series"
    echo "csv $out/$name.csv"
    echo "shot 1366 768 $out/$name.png"
  } | "$probe" --seed "$seed" --count-file "$dir/Optim_boles.txt" --lang ca \
      > "$out/$name.txt" 2> "$out/$name.err" || echo "the probe failed with status $?" >> "$out/$name.err"
  rm -rf "$dir"
}
export -f run
export probe out tables

for item in $reactions; do
  for count in $counts; do
    for seed in $seeds; do echo "$item $count $seed"; done
  done
done | xargs -P "${JOBS:-4}" -L 1 bash -c 'run "$@"' _

(cd "$out" && sha256sum -- *.txt *.csv *.png > SUMS)
echo "$(wc -l < "$out/SUMS") files in $out"
# The offscreen platform's notes on what it cannot do are no complaint.
for f in "$out"/*.err; do
  if grep -v "^This plugin does not support" "$f" > /dev/null; then
    echo "the probe complained in $(basename "$f"):"
    grep -v "^This plugin does not support" "$f"
  fi
done
if [ -n "$reference" ]; then
  if diff <(cd "$reference" && cat SUMS) "$out/SUMS" > /dev/null; then
    echo "identical to $reference"
  else
    echo "different from $reference:"
    join -j 2 -a 1 -a 2 -e missing -o 0,1.1,2.1 <(sort -k 2 "$reference/SUMS") <(sort -k 2 "$out/SUMS") |
      awk '$2 != $3 { print "  " $1 }'
    exit 1
  fi
fi
