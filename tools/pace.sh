#!/usr/bin/env bash
# The pace table: brenova-tickrate --loop for every reaction at every speed,
# on four screens, with and without the chart window, each run on one core
# shared with its own Xvfb. Up to one job per core at a time.
#
# tools/pace.sh TICKRATE OUT_DIR CORE:DISPLAY [CORE:DISPLAY ...]
#   e.g. tools/pace.sh build/ci/bin/brenova-tickrate /tmp/pace 12:23 13:33 14:43
# Environment: SECONDS_EACH (2), INTERVALS ("1 2 5 10 20 50 100"),
# SCREENS ("1366x768:1 1920x1080:1 3840x2160:1 1920x1080:2", size:ratio),
# COUNT (400 particles), NICE (a niceness for Xvfb and the measured program:
# -20 keeps a stray process on the same core to a sliver of it, so tables
# taken under different loads compare). Writes OUT_DIR/<screen>_<ratio>_<chart>_<interval>.txt
# and prints a summary: per row the range over the reactions.
set -euo pipefail
[ $# -ge 3 ] || { sed -n 2,13p "$0"; exit 1; }
tickrate=$(realpath "$1")
out=$2
shift 2
slots=("$@")
intervals=${INTERVALS:-"1 2 5 10 20 50 100"}
screens=${SCREENS:-"1366x768:1 1920x1080:1 3840x2160:1 1920x1080:2"}
mkdir -p "$out"
priority=()
[ -n "${NICE:-}" ] && priority=(nice -n "$NICE")
runtime=$(mktemp -d)
chmod 700 "$runtime"
printf ' .07\r\n %s\r\n' "${COUNT:-400}" > "$runtime/Optim_boles.txt"
cat /proc/loadavg > "$out/loadavg.before"

jobs=()
for s in $screens; do
  for chart in no chart; do
    for i in $intervals; do jobs+=("$s:$chart:$i"); done
  done
done

# One worker a core: its own Xvfb on its display, pinned to the same core.
worker() {
  local core=$1 display=$2 n=$3
  local k
  for ((k = n; k < ${#jobs[@]}; k += ${#slots[@]})); do
    IFS=: read -r size ratio chart interval <<< "${jobs[$k]}"
    local w=${size%x*} h=${size#*x}
    local file="$out/${size}_${ratio}_${chart}_${interval}.txt"
    "${priority[@]}" taskset -c "$core" Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp 2> /dev/null &
    local xvfb=$!
    sleep 0.5
    local args=(--loop --interval "$interval" --seconds "${SECONDS_EACH:-2}"
                --size "$((w / ratio))x$((h / ratio))")
    [ "$chart" = chart ] && args+=(--chart)
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$ratio" XDG_RUNTIME_DIR="$runtime" \
      "${priority[@]}" taskset -c "$core" "$tickrate" "${args[@]}" > "$file" 2>&1 || echo "failed" >> "$file"
    kill "$xvfb"
    wait "$xvfb" 2> /dev/null || true
  done
}

n=0
for slot in "${slots[@]}"; do
  worker "${slot%%:*}" "${slot##*:}" "$n" &
  n=$((n + 1))
done
wait
cat /proc/loadavg > "$out/loadavg.after"
rm -rf "$runtime"

printf '%-11s %-5s %-5s %8s  %-17s %-7s %-13s %s\n' screen ratio chart interval ticks/s \
  "worst%" frames/s cpu%
for s in $screens; do
  for chart in no chart; do
    for i in $intervals; do
      IFS=: read -r size ratio <<< "$s"
      awk -v s="$size" -v r="$ratio" -v c="$chart" -v i="$i" '
        / ms / && $1 != "reaction" {
          t = $5; o = $6; sub("%", "", o); f = $7; u = $8; sub("%", "", u)
          if (n == 0 || t < tmin) tmin = t; if (n == 0 || t > tmax) tmax = t
          if (n == 0 || (o < 0 ? -o : o) > worst) worst = (o < 0 ? -o : o)
          if (n == 0 || f < fmin) fmin = f; if (n == 0 || f > fmax) fmax = f
          if (n == 0 || u > umax) umax = u
          n++
        }
        END {
          if (n == 0) { printf "%-11s %-5s %-5s %5s ms  no result\n", s, r, c, i; exit }
          printf "%-11s %-5s %-5s %5s ms  %7.1f-%-7.1f  %5.2f   %5.1f-%-5.1f   %3.0f (%d reactions)\n",
            s, r, c, i, tmin, tmax, worst, fmin, fmax, umax, n
        }' "$out/${size}_${ratio}_${chart}_${i}.txt"
    done
  done
done
[ -n "${NICE:-}" ] && echo "niceness of Xvfb and the program: $NICE"
echo "load average before: $(cat "$out/loadavg.before")"
echo "load average after:  $(cat "$out/loadavg.after")"
