#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Save and Open against their bare SQLite floors, as ratios; Save also against the floor of the
# same durable work (the bare transaction and a clue file put in place and synced). On a shared machine single timings
# drift by half their size between runs, so each run interleaves the command's repetitions with
# its floor's at random, pinned to one core, and the script prints the median of RUNS runs'
# ratios (default 9) beside their spread, in wall time and in CPU time, and the medians of the
# runs' own medians in microseconds.
#   bash perf/floor-ratios.sh [RUNS] [CORE]
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
RUNS="${1:-9}"
CORE="${2:-1}"
BENCH="$ROOT/build/bench"

# One run of a benchmark program: prints the wall and CPU ratios of the command to its floor,
# then the command's and the floor's wall medians.
ratio_once() {
  local program="$1" command="$2" floor="$3"
  taskset -c "$CORE" "$BENCH/$program" --benchmark_filter="^($command|$floor)\$" --benchmark_repetitions=10 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true --benchmark_color=false \
    2>/dev/null |
    awk -v command="${command}_median" -v floor="${floor}_median" '
      $1 == command { wall = $2; cpu = $4 }
      $1 == floor { floorWall = $2; floorCpu = $4 }
      END { if (!wall || !floorWall) exit 1; printf "%.3f %.3f %s %s\n", wall / floorWall, cpu / floorCpu, wall, floorWall }' ||
    { echo "$program gave no median for $command or $floor" >&2; return 1; }
}

# Median of the numbers on standard input, and with "spread" their lowest and highest.
summary() {
  sort -g | awk -v spread="${1:-}" '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
    if (spread) printf "%.2f× (%.2f–%.2f)", m, v[1], v[NR]; else printf "%.1f µs", m }'
}

for program in bench_open bench_save; do
  [[ -x "$BENCH/$program" ]] || { echo "$BENCH/$program is not built: run bash scripts/test.sh first" >&2; exit 1; }
done

report() {
  local name="$1" program="$2" command="$3" floor="$4" results
  results=$(for _ in $(seq "$RUNS"); do ratio_once "$program" "$command" "$floor"; done)
  echo "$name: wall $(cut -d' ' -f1 <<<"$results" | summary spread), CPU $(cut -d' ' -f2 <<<"$results" | summary spread);" \
    "$(cut -d' ' -f3 <<<"$results" | summary) against $(cut -d' ' -f4 <<<"$results" | summary)"
}

report Open bench_open BM_Open BM_BareSqliteRead
report Save bench_save BM_Save BM_BareSqliteReplace
report "Save, durable floor" bench_save BM_Save BM_BareSqliteReplaceAndDurableClueFile
