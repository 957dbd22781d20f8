#!/usr/bin/env bash
# Save and Open against their bare SQLite floors, as ratios. On a shared machine single timings
# drift by half their size between runs, so each run interleaves the command's repetitions with
# its floor's at random, pinned to one core, and the script prints the median of RUNS runs'
# ratios (default 9) beside their spread, in wall time and in CPU time.
#   bash perf/floor-ratios.sh [RUNS] [CORE]
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
RUNS="${1:-9}"
CORE="${2:-1}"
BENCH="$ROOT/build/bench"

# One run of a benchmark program: prints "wall-ratio cpu-ratio" of the command to its floor.
ratio_once() {
  local program="$1" command="$2" floor="$3"
  taskset -c "$CORE" "$BENCH/$program" --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_color=false 2>/dev/null |
    awk -v command="${command}_median" -v floor="${floor}_median" '
      $1 == command { wall = $2; cpu = $4 }
      $1 == floor { floorWall = $2; floorCpu = $4 }
      END { if (!wall || !floorWall) exit 1; printf "%.3f %.3f\n", wall / floorWall, cpu / floorCpu }' ||
    { echo "$program gave no median for $command or $floor" >&2; return 1; }
}

# Median, lowest and highest of the numbers on standard input.
summary() {
  sort -g | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
    printf "%.2f× (%.2f–%.2f)", m, v[1], v[NR] }'
}

for program in bench_open bench_save; do
  [[ -x "$BENCH/$program" ]] || { echo "$BENCH/$program is not built: run bash scripts/test.sh first" >&2; exit 1; }
done

report() {
  local name="$1" program="$2" command="$3" floor="$4" results
  results=$(for _ in $(seq "$RUNS"); do ratio_once "$program" "$command" "$floor"; done)
  echo "$name: wall $(cut -d' ' -f1 <<<"$results" | summary), CPU $(cut -d' ' -f2 <<<"$results" | summary)"
}

report Open bench_open BM_Open BM_BareSqliteRead
report Save bench_save BM_Save BM_BareSqliteReplace
