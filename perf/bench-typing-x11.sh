#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The typing benchmark on a real X server (Xvfb), where every repaint goes to the X server as
# on a desktop; build/bench/bench_typing alone draws offscreen. Options go to the benchmark.
#   bash perf/bench-typing-x11.sh [--benchmark_repetitions=10 ...]
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/setup.sh" --perf
BENCH="$ROOT/build/bench/bench_typing"
[[ -x "$BENCH" ]] || { echo "$BENCH is not built: run bash scripts/test.sh first" >&2; exit 1; }

# shellcheck source=perf/xvfb.sh
source "$ROOT/perf/xvfb.sh"

"$BENCH" "$@"
