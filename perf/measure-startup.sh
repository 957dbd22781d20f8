#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the program against a bare Qt program, each launched RUNS times (default 20) on
# its own Xvfb: the time from just before the launch to the first top-level window mapped, and
# the peak resident memory (VmHWM) at that moment. Prints the medians.
#   bash perf/measure-startup.sh [RUNS]
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
RUNS="${1:-20}"
bash "$ROOT/scripts/setup.sh" --perf
BIN="$ROOT/build/bin"
HELPERS="$ROOT/build/perf"

# shellcheck source=perf/xvfb.sh
source "$ROOT/perf/xvfb.sh"

# One launch: prints "milliseconds-to-first-window peak-rss-kib".
measure_once() {
  coproc WAITER { exec "$HELPERS/mapwait"; }
  local waiter_pid=$WAITER_PID ready mapped start pid rss
  read -r ready <&"${WAITER[0]}"
  [[ "$ready" == ready ]] || { echo "mapwait did not start" >&2; return 1; }

  start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 &
  pid=$!
  if ! read -r -t 30 mapped <&"${WAITER[0]}"; then
    echo "no window from: $*" >&2
    kill "$pid" "$waiter_pid" 2>/dev/null || true
    return 1
  fi
  rss=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  wait "$waiter_pid" 2>/dev/null || true
  awk -v start="$start" -v mapped="$mapped" -v rss="$rss" \
    'BEGIN { printf "%.1f %d\n", (mapped - start) * 1000, rss }'
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

report() {
  local label=$1
  shift
  local results="$WORK/results"
  : >"$results"
  for _ in $(seq "$RUNS"); do
    measure_once "$@" >>"$results"
  done
  printf '%-22s %10s ms %10s KiB\n' "$label" \
    "$(cut -d' ' -f1 "$results" | median)" "$(cut -d' ' -f2 "$results" | median)"
}

echo "Medians of $RUNS launches each: time to the first window mapped, peak RSS at that moment"
report "krossvord (notice)" "$BIN/krossvord"
report "bare-window --notice" "$HELPERS/bare-window" --notice
report "bare-window" "$HELPERS/bare-window"
