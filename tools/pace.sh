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
#
# tools/pace.sh --slow TICKRATE OUT_DIR CORE:DISPLAY [BASELINE_TICKRATE]
#   e.g. tools/pace.sh --slow build/ci/bin/brenova-tickrate /tmp/slow 12:23 /tmp/main/brenova-tickrate
# The slow machine: the program's real loop at the fastest speed (1 ms) held
# to a share of one core by a CPU quota of a cgroup this script makes (as
# root; cgroup v2's cpu.max, else v1's cpu.cfs_quota_us), in periods of 10 ms
# so that the share comes in slices short beside the animation's 50 ms
# batches, as a slower core's would. Xvfb shares the core, outside the quota.
# Every reaction at SLOW_SCREENS ("1366x768 3840x2160") with SHARES ("25 10",
# per cent of a core), SLOW_SECONDS (4) each; with BASELINE_TICKRATE (another
# build's, e.g. an older main's) each case is measured with both, one after
# the other in the same run. Prints ticks and frames a second per reaction,
# and when the speed warning showed (ms after the reaction was chosen) with
# the rate it gave beside the rate measured. NICE as above.
set -euo pipefail

# A cgroup with a quota of `share` per cent of one core; prints its folder.
# Periods of 10 ms, longer where the quota would be under the kernel's least
# (1 ms).
make_quota() {
  local share=$1 name="brenova-pace.$$.$1" period=10000 quota
  quota=$((period * share / 100))
  if [ "$quota" -lt 1000 ]; then
    quota=1000
    period=$((100000 / share))
  fi
  if grep -qw cpu /sys/fs/cgroup/cgroup.controllers 2> /dev/null; then
    grep -qw cpu /sys/fs/cgroup/cgroup.subtree_control ||
      echo +cpu > /sys/fs/cgroup/cgroup.subtree_control || return 1
    mkdir "/sys/fs/cgroup/$name" || return 1
    echo "$quota $period" > "/sys/fs/cgroup/$name/cpu.max" || return 1
    echo "/sys/fs/cgroup/$name"
  elif [ -d /sys/fs/cgroup/cpu ]; then
    mkdir "/sys/fs/cgroup/cpu/$name" || return 1
    echo "$period" > "/sys/fs/cgroup/cpu/$name/cpu.cfs_period_us" || return 1
    echo "$quota" > "/sys/fs/cgroup/cpu/$name/cpu.cfs_quota_us" || return 1
    echo "/sys/fs/cgroup/cpu/$name"
  else
    echo "no cgroup with a cpu controller to hold the program to a share of a core" >&2
    return 1
  fi
}

slow() {
  local tickrate out slot core display baseline
  tickrate=$(realpath "$1")
  out=$2
  slot=$3
  baseline=${4:+$(realpath "$4")}
  core=${slot%%:*}
  display=${slot##*:}
  local shares=${SHARES:-"25 10"} screens=${SLOW_SCREENS:-"1366x768 3840x2160"}
  mkdir -p "$out"
  # Globals, for the clean-up at the end.
  slow_runtime=$(mktemp -d)
  chmod 700 "$slow_runtime"
  local runtime=$slow_runtime
  printf ' .07\r\n %s\r\n' "${COUNT:-400}" > "$runtime/Optim_boles.txt"
  slow_groups=()
  trap 'for g in "${slow_groups[@]}"; do rmdir "$g" 2> /dev/null || true; done; rm -rf "$slow_runtime"' EXIT
  cat /proc/loadavg > "$out/loadavg.before"
  local share size which program group xvfb
  local priority=()
  [ -n "${NICE:-}" ] && priority=(nice -n "$NICE")
  for share in $shares; do
    group=$(make_quota "$share") || { echo "cannot make a quota of $share % of a core" >&2; exit 1; }
    slow_groups+=("$group")
    for size in $screens; do
      "${priority[@]}" taskset -c "$core" Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp \
        2> /dev/null &
      xvfb=$!
      sleep 0.5
      for which in new ${baseline:+main}; do
        program=$tickrate
        [ "$which" = main ] && program=$baseline
        DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" \
          "${priority[@]}" taskset -c "$core" sh -c 'echo $$ > "$1/cgroup.procs" && shift && exec "$@"' sh \
          "$group" "$program" --loop --interval 1 --seconds "${SLOW_SECONDS:-4}" --size "$size" \
          > "$out/slow_${share}_${size}_${which}.txt" 2>&1 ||
          echo "failed" >> "$out/slow_${share}_${size}_${which}.txt"
      done
      kill "$xvfb"
      wait "$xvfb" 2> /dev/null || true
    done
  done
  cat /proc/loadavg > "$out/loadavg.after"

  printf '%-6s %-10s %-13s %10s %10s %9s %9s %8s %6s %7s\n' share screen reaction ticks/s \
    "main" frames/s "main" warned says "off%"
  for share in $shares; do
    for size in $screens; do
      awk -v share="$share%" -v size="$size" '
        FNR == 1 { which = FILENAME ~ /_main[.]txt$/ ? "main" : "new" }
        / ms / && $1 != "reaction" {
          r = $1
          if (!(r in seen)) { seen[r] = 1; order[n++] = r }
          ticks[which, r] = $5; frames[which, r] = $7
          if (which == "new") { warned[r] = $9; says[r] = $10 }
        }
        END {
          for (k = 0; k < n; k++) {
            r = order[k]
            off = "-"
            if (says[r] ~ /^[0-9]+$/ && ticks["new", r] > 0)
              off = sprintf("%+.1f", (says[r] - ticks["new", r]) * 100 / ticks["new", r])
            printf "%-6s %-10s %-13s %10s %10s %9s %9s %8s %6s %7s\n", share, size, r,
              ticks["new", r], (("main", r) in ticks) ? ticks["main", r] : "-",
              frames["new", r], (("main", r) in frames) ? frames["main", r] : "-",
              warned[r], says[r], off
          }
        }' "$out/slow_${share}_${size}_new.txt" \
        $( [ -n "$baseline" ] && echo "$out/slow_${share}_${size}_main.txt")
    done
  done
  echo "ticks/s and frames/s of this build, then of the baseline (main); warned: ms after the"
  echo "reaction was chosen until the speed warning showed; says: the rate it gave; off%: that"
  echo "rate against the measured one"
  [ -n "${NICE:-}" ] && echo "niceness of Xvfb and the program: $NICE"
  echo "load average before: $(cat "$out/loadavg.before")"
  echo "load average after:  $(cat "$out/loadavg.after")"
}

if [ "${1:-}" = --slow ]; then
  [ $# -ge 4 ] || { sed -n 15,28p "$0"; exit 1; }
  shift
  slow "$@"
  exit
fi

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
          # As numbers: sub() leaves text, which would be compared as text ("9" > "31").
          t = $5; o = $6; sub("%", "", o); o += 0; f = $7; u = $8; sub("%", "", u); u += 0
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
