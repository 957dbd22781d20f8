#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How soon the screen reader hears the grid: the program under Xvfb with a D-Bus session and the
# AT-SPI registry of its own (the set-up of the screen-reader test), keys sent through the
# registry and timed to the focus event that carries the cell's new name. A timing, not a test.
#   bash perf/reader-latency.sh [KEYS]     (400 keys unless given)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
[[ -x "$BUILD/bin/krossvord" ]] || { echo "$BUILD/bin/krossvord is not built: run bash scripts/test.sh first" >&2; exit 1; }

bash "$ROOT/tests/accessibility/screen_reader_test.sh" "$BUILD" "$ROOT/tests/sheet/fixtures/small_puzzle.ipuz" \
  "$ROOT/perf/reader_latency.py" "${1:-400}" 2> >(grep -v -e '^dbus-daemon' -e '^SpiRegistry' >&2)
